// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/scores_dialog.h"

#include <utility>

#include "game/flows/game.h"
#include "game/present/texts.h"
#include "storage/scores.h"

namespace zendrix {

namespace {

// Shows the top ten, asks for initials when a result earns a place, and lays the list out as
// positioned texts and grid lines. The constructor loads the list and chooses between the prompt,
// an apology and the bare list. Qualifies links it to Confirm: while it is set, confirming records
// the entry, puts the new list on show and returns false, so that a second confirmation ends with
// true. PrintScores lays out whichever list is held when it is called.
constexpr double kWhoLeft = 200;
constexpr double kSecondsRight = 1600;
constexpr double kShapesRight = 2500;
constexpr double kDateGap = 360;
constexpr double kGridAboveRow = 20;
constexpr double kColumnLines[] = {780, 1700, 2700};

}  // namespace

ScoresDialog::ScoresDialog(Game& game) : game_(game) {
    List = LoadScoreList(game_.settings());
    CentreOkButton();
    const int32_t seconds = game_.clock().ElapsedSeconds();
    // A pending game without a matched shape is not tested for a place at all.
    const bool entry = game_.ScoreEntryPending() && game_.ShapesMatched() != 0;
    if (entry) {
        Qualifies = CheckQualifies(List, seconds, game_.ShapesMatched());
        // Makes room for the initials to the left of the button; Confirm centres it again once
        // they are gone.
        if (Qualifies) OkButtonLeft = kInitialsLeft + kInitialsWidth + 200;
    }
    if (Qualifies) {
        Prompt.visible = true;
        Initials = {"", true};
    }
    // Only a pending entry earns the apology; opened at another time, the dialog shows just the
    // list.
    if (game_.ScoreEntryPending() && !Qualifies) {
        Sorry = {text::ScoreDoesNotQualify(seconds, game_.ShapesMatched()), true};
    }
}

bool ScoresDialog::Confirm() {
    if (!Qualifies) return true;
    ScoreRecording recording = RecordScore(game_.settings(), game_.clock().ElapsedSeconds(), game_.ShapesMatched(),
                                           game_.host().Today(), Initials.text);
    if (recording.result == RecordResult::NothingToRecord) return true;
    // The list shown is the file's: with the new entry, or without it and a word why.
    List = std::move(recording.list);
    // Only the list was moved out of recording above; its result and write are still intact here.
    if (recording.result == RecordResult::WriteFailed) {
        game_.Tell(text::ScoreNotRecorded(recording.write.Message()), Icon::Exclamation);
    }
    Prompt.visible = false;
    Initials = {"", false};
    CentreOkButton();
    // Left set, the next confirmation would record the same game again.
    Qualifies = false;
    return false;
}

ScoreTable ScoresDialog::PrintScores(double lineHeight, const TextWidth& width) {
    ScoreTable table;
    double y = lineHeight;  // an empty line first
    // y is captured by reference, so each text lands on the line reached at the time of the call.
    auto print = [&](std::string_view shown, double left) { table.texts.push_back({std::string(shown), left, y}); };
    // A text 300 wide that ends at 1600 starts at 1300.
    auto printEndingAt = [&](std::string_view shown, double right) { print(shown, right - width(shown)); };

    printEndingAt(text::kSecondsHeading, kSecondsRight);
    printEndingAt(text::kShapesHeading, kShapesRight);
    y += lineHeight;
    print(text::kWhoHeading, kWhoLeft);
    printEndingAt(text::kElapsedHeading, kSecondsRight);
    printEndingAt(text::kMatchedHeading, kShapesRight);
    print(text::kDateHeading, kShapesRight + kDateGap);
    y += 2 * lineHeight;  // the second heading line, then an empty line

    for (const ScoreRow& row : ScoreRows(List)) {
        // 0 means not set yet, and the first row settles it. With a lineHeight of 240 that row
        // stands at 240 + 240 + 480 = 960, so the grid begins at 940.
        if (gridTop_ == 0) gridTop_ = y - kGridAboveRow;
        print(row.Initials, kWhoLeft);
        printEndingAt(text::ShownNumber(row.Seconds), kSecondsRight);
        printEndingAt(row.Shapes, kShapesRight);
        print(text::ShownDate(row.Date), kShapesRight + kDateGap);
        y += lineHeight;
    }

    for (int k = 0; k < kTopTen; ++k) {
        // Counted by kTopTen and not by the rows printed; with the same 240 the lines lie at 940,
        // 1180 and so on, each just above its row.
        const double lineY = gridTop_ + k * lineHeight;
        table.grid.push_back({0, lineY, static_cast<double>(kWidth), lineY});
    }
    for (double x : kColumnLines) table.grid.push_back({x, 0, x, static_cast<double>(kTableBottom)});
    return table;
}

}  // namespace zendrix
