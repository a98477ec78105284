#include "ui/dialogs.h"

#include "game/game.h"
#include "ui/about.h"
#include "ui/last_move_dialog.h"
#include "ui/qt_host.h"
#include "ui/scores_dialog.h"
#include "ui/timer_dialog.h"

namespace zendrix::ui {

void RegisterDialogs(QtHost& host, Game& game) {
    host.RegisterDialog(Dialog::About, [](QWidget* parent) { return std::make_unique<FormAbout>(parent); });
    host.RegisterDialog(Dialog::Timer, [&game](QWidget* parent) { return std::make_unique<FormTimer>(game, parent); });
    host.RegisterDialog(Dialog::LastMove,
                        [&game](QWidget* parent) { return std::make_unique<FormComputer>(game, parent); });
    host.RegisterDialog(Dialog::Scores,
                        [&game](QWidget* parent) { return std::make_unique<FormScores>(game, parent); });
}

}  // namespace zendrix::ui
