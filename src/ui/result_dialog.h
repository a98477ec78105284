// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Result dialog: how the game that just ended went and what the statistics now say, with Deal
// again (which closes it with kDialogGoesOn) and Close.

#include "ui/game_dialog.h"

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class ResultDialog : public GameDialog {
    Q_OBJECT
public:
    ResultDialog(const Game& game, QWidget* parent, const Twips& twips = Twips::Screen());
};

}  // namespace zendrix::ui
