#pragma once
// FormTimer: the time allowed per play, changed in steps of one second with a spin button.

#include "game/timer_dialog.h"
#include "ui/dialog_window.h"

class QLabel;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class FormTimer : public GameDialog {
    Q_OBJECT
public:
    FormTimer(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

    // Milliseconds between two steps while an arrow is held.
    static constexpr int kSpinRepeatInterval = 150;

private:
    void ShowValue();
    void Confirm();

    TimerDialog model_;
    QLabel* timerText_;
};

}  // namespace zendrix::ui
