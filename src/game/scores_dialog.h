#pragma once
// The top-ten window without its window: what it shows on opening, the OK click that records
// the player's initials, and where the printed table's texts and grid lines go.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/controls.h"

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
    static constexpr int kButtonOKWidth = 885;
    static constexpr int kNameTextLeft = 1935;
    static constexpr int kNameTextWidth = 855;
    static constexpr int kTableBottom = 2790;  // Line2, where the column lines end

    explicit ScoresDialog(Game& game);  // the opening, in entry mode while ScoreEntryPending

    std::vector<std::string> List1;  // the ranking list, in list form and rank order
    bool Qualifies = false;
    Label SorryBox{"", false};
    Label Label1{"Enter your initials", false};
    Label NameText{"", false};
    int ButtonOKLeft = 0;

    // True when the window closes; false when the initials were recorded and the new list is shown.
    bool ButtonOK_Click();

    bool TableShown() const { return !List1.empty(); }
    // The table for a font whose lines are lineHeight twips apart.
    ScoreTable PrintScores(double lineHeight, const TextWidth& width);

private:
    void CentreButtonOK() { ButtonOKLeft = (kWidth - kButtonOKWidth) / 2; }

    Game& game_;
    double gridTop_ = 0;  // found by the first printed row, then kept
};

}  // namespace zendrix
