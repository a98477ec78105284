// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-ten window without its window: what it shows on opening, the OK click that records
// the player's initials, and where the printed table's texts and grid lines go.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/present/screen.h"
#include "game/present/texts.h"

namespace zendrix {

class Game;

struct PrintedText {
    std::string text;
    double x = 0;  // twips from the window's left edge to the start of the text
    double y = 0;  // twips from the window's top edge to the top of the line
};

struct GridLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct ScoreTable {
    std::vector<PrintedText> texts;
    std::vector<GridLine> grid;  // drawn in dark grey
};

// The printed width of a text in the table's font, in twips.
using TextWidth = std::function<double(std::string_view)>;

class ScoresDialog {
public:
    static constexpr int kWidth = 3996;
    static constexpr int kHeight = 4416;
    static constexpr int kOkButtonWidth = 885;
    static constexpr int kInitialsLeft = 1935;
    static constexpr int kInitialsWidth = 855;
    static constexpr int kTableBottom = 2790;  // Line2, where the column lines end

    explicit ScoresDialog(Game& game);  // the opening, in entry mode while a score entry is pending

    std::vector<std::string> List;  // the ranking list, in list form and rank order
    bool Qualifies = false;
    Label Sorry{"", false};
    Label Prompt{std::string(text::kEnterInitials), false};
    Label Initials{"", false};
    int OkButtonLeft = 0;

    // True when the window closes; false when the initials were recorded and the new list is shown.
    bool Confirm();

    bool TableShown() const { return !List.empty(); }
    // The table for a font whose lines are lineHeight twips apart.
    ScoreTable PrintScores(double lineHeight, const TextWidth& width);

private:
    void CentreOkButton() { OkButtonLeft = (kWidth - kOkButtonWidth) / 2; }

    Game& game_;
    double gridTop_ = 0;  // found by the first printed row, then kept
};

}  // namespace zendrix
