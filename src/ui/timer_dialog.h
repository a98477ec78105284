// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Timer dialog: the time allowed per play, typed in seconds or changed with the spin arrows, Up,
// Down, Page Up and Page Down.

#include "game/present/timer_dialog.h"
#include "ui/game_dialog.h"

class QLineEdit;
class QToolButton;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class TimerDialog : public GameDialog {
    Q_OBJECT
public:
    TimerDialog(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Model = zendrix::TimerDialog;
    using Step = void (Model::*)();

    void RepeatWhileHeld(QToolButton& arrow, Step press, Step repeat);
    static Step KeyStep(int key);  // null for a key that is not a spin key
    void Spin(Step step);
    void ShowValue();
    void Confirm();

    Model model_;
    QLineEdit* secondsField_;
};

}  // namespace zendrix::ui
