#include "ui/dialogs.h"

#include "game/game.h"
#include "ui/about.h"
#include "ui/qt_host.h"

namespace zendrix::ui {

void RegisterDialogs(QtHost& host, Game& /*game*/) {
    host.RegisterDialog(Dialog::About, [](QWidget* parent) { return std::make_unique<FormAbout>(parent); });
}

}  // namespace zendrix::ui
