/*
 * Loads the ranking, decides whether the player may enter initials, and turns the list into
 * positioned texts and grid lines for the window to draw. The constructor sets the mode in
 * Qualifies, which ButtonOK_Click reads and clears. PrintScores lays out List1 as it stands, so it
 * has to run again to show a new entry.
 */
#include "game/scores_dialog.h"

#include "game/game.h"
#include "storage/scores.h"

namespace zendrix {

namespace {

constexpr double kWhoLeft = 200;
constexpr double kSecondsRight = 1600;
constexpr double kShapesRight = 2500;
constexpr double kDateGap = 360;
constexpr double kGridAboveRow = 20;
// Each line falls between two columns: 1700 lies past the seconds, which end at 1600, and 2700
// lies before the dates, which start at 2500 + 360 = 2860.
constexpr double kColumnLines[] = {780, 1700, 2700};

}  // namespace

ScoresDialog::ScoresDialog(Game& game) : game_(game) {
    List1 = LoadScoreList(game_.profile);
    CentreButtonOK();
    const bool entry = game_.ScoreEntryPending && game_.ShapesMatched != 0;
    if (entry) {
        Qualifies = CheckQualifies(List1, game_.ElapsedSeconds, game_.ShapesMatched);
        // OK makes room for the initials box: 1935 + 855 + 200 = 2990, so its right edge is at
        // 3875, inside the width of 3996.
        if (Qualifies) ButtonOKLeft = kNameTextLeft + kNameTextWidth + 200;
    }
    if (Qualifies) {
        Label1.visible = true;
        NameText = {"", true};
    }
    if (game_.ScoreEntryPending && !Qualifies) SorryBox = {SorryText(game_.ElapsedSeconds, game_.ShapesMatched), true};
}

bool ScoresDialog::ButtonOK_Click() {
    if (!Qualifies) return true;
    // The list on screen is the one in memory, whether or not the file took it.
    const RecordResult result = RecordScore(game_.profile, List1, game_.ElapsedSeconds, game_.ShapesMatched,
                                            game_.host.Today(), NameText.text);
    if (result == RecordResult::NothingToRecord) return true;
    Label1.visible = false;
    NameText = {"", false};
    CentreButtonOK();
    // With this cleared, the next OK closes the window instead of recording again.
    Qualifies = false;
    return false;
}

ScoreTable ScoresDialog::PrintScores(double lineHeight, const TextWidth& width) {
    ScoreTable table;
    double y = lineHeight;  // an empty line first
    auto print = [&](std::string text, double left) { table.texts.push_back({std::move(text), left, y}); };
    auto printEndingAt = [&](std::string text, double right) {
        // Measured first, because print takes the text over.
        const double left = right - width(text);
        print(std::move(text), left);
    };

    printEndingAt("Seconds", kSecondsRight);
    printEndingAt("Shapes", kShapesRight);
    y += lineHeight;
    print("Who", kWhoLeft);
    printEndingAt("Elapsed", kSecondsRight);
    printEndingAt("Matched", kShapesRight);
    print("  Date  ", kShapesRight + kDateGap);
    y += 2 * lineHeight;  // the second heading line, then an empty line

    for (const ScoreRow& row : ScoreRows(List1)) {
        if (gridTop_ == 0) gridTop_ = y - kGridAboveRow;
        print(row.Initials, kWhoLeft);
        printEndingAt(row.Seconds, kSecondsRight);
        printEndingAt(row.Shapes, kShapesRight);
        print(row.Date, kShapesRight + kDateGap);
        y += lineHeight;
    }

    for (int k = 0; k < kTopTen; ++k) {
        const double lineY = gridTop_ + k * lineHeight;
        table.grid.push_back({0, lineY, static_cast<double>(kWidth), lineY});
    }
    for (double x : kColumnLines) table.grid.push_back({x, 0, x, static_cast<double>(kTableBottom)});
    return table;
}

}  // namespace zendrix
