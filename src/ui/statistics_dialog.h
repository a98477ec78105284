// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Statistics dialog: the player's record against each computer and of today's deals, as the
// settings file holds it, with Reset (asked first) and Close.

#include <QLabel>
#include <vector>

#include "ui/game_dialog.h"

class QGridLayout;
class QPushButton;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class StatisticsDialog : public GameDialog {
    Q_OBJECT
public:
    StatisticsDialog(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

    // The cell of a row (0 for the first figure) and a level's column, in the order of the levels.
    QString Cell(int row, int column) const;

private:
    void BuildTable(QGridLayout& grid);
    void BuildDailyTable(QGridLayout& grid);
    void ShowFigures();
    void AskToReset();
    void Reset();

    Game& game_;
    std::vector<std::vector<QLabel*>> cells_;  // [row][level]
    std::vector<QLabel*> dailyCells_;          // today's deals' figures, by row
    QPushButton* resetButton_;
};

}  // namespace zendrix::ui
