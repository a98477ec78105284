// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Play Deal Number dialog: the number typed into a field, OK (which deals it once the dialog
// has closed, or refuses what is no deal number) and Cancel.

#include "game/present/deal_number_dialog.h"
#include "ui/game_dialog.h"

class QLineEdit;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class DealNumberDialog : public GameDialog {
    Q_OBJECT
public:
    DealNumberDialog(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

private:
    void Confirm();

    zendrix::DealNumberDialog model_;
    QLineEdit* numberField_;
};

}  // namespace zendrix::ui
