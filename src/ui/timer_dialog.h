// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormTimer: the time allowed per play, typed in seconds or changed with the spin arrows, Up,
// Down, Page Up and Page Down.

#include "game/timer_dialog.h"
#include "ui/dialog_window.h"

class QLineEdit;
class QToolButton;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class FormTimer : public GameDialog {
    Q_OBJECT
public:
    FormTimer(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Step = void (TimerDialog::*)();

    void RepeatWhileHeld(QToolButton& arrow, Step press, Step repeat);
    static Step KeyStep(int key);  // null for a key that is not a spin key
    void Spin(Step step);
    void ShowValue();
    void Confirm();

    TimerDialog model_;
    QLineEdit* timerText_;
};

}  // namespace zendrix::ui
