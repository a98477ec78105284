// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Result dialog: how the game that just ended went, the figure it ended on and the card that
// ended it, and what the statistics now say, with Deal again and Same deal (which close it with
// kDialogGoesOn, for a new deal or the game's own again) and Close.

#include "ui/game_dialog.h"

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class ResultDialog : public GameDialog {
    Q_OBJECT
public:
    ResultDialog(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

private:
    // The board and the card are drawn by the main window's own views, smaller and larger.
    const Twips boardTwips_;
    const Twips cardTwips_;
};

}  // namespace zendrix::ui
