// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/scores_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_driver.h"
#include "search_positions.h"
#include "storage/scores.h"

namespace zendrix::game_test {
namespace {

// Checks the top-ten window against real games and a stored score list. The fixture writes the
// records into the driver's settings, plays a game to a win of the wanted time and matches if one
// is asked for, and builds a ScoresDialog over that game. The tests then type initials, call
// Confirm and compare the window's state with what the profile holds. Confirm returns true when
// the window should close and false when it stays open, so a recorded entry takes two calls.
std::string ScoresSection(const std::vector<std::string>& records) {
    std::string text = "[Scores]\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "Score%02d", static_cast<int>(i + 1));
        text += std::string(key) + "=" + records[i] + "\n";
    }
    return text;
}

// Ten stored records of the given seconds and shapes, entered in 1995.
std::vector<std::string> TenRecords(int firstSeconds, int secondsStep, int shapes) {
    // A record is six digits of seconds, five of shapes, a date as year, month and day, and two
    // initials. TenRecords(10, 3, 30) starts with 00001000030950101AB, and each later record adds
    // 3 seconds and one day.
    std::vector<std::string> records;
    for (int i = 0; i < 10; ++i) {
        char record[32];
        std::snprintf(record, sizeof record, "%06d%05d9501%02dAB", firstSeconds + i * secondsStep, shapes, i + 1);
        records.push_back(record);
    }
    return records;
}

// The result the played game must end with. The shapes must be at least 1, since WinWith plays the
// last card outside its loop.
struct Win {
    int32_t seconds;
    int32_t shapes;
};

class ScoresDialogTest : public ::testing::Test {
protected:
    // The top-ten window as it opens: after a win of these seconds and shapes, or from the menu.
    void Open(const std::vector<std::string>& records, std::optional<Win> win) {
        // The dialog is built on the driver's game, so it has to go before the assignment below
        // destroys the old driver. This matters when a test calls Open more than once.
        dialog_.reset();
        driver_ = std::make_unique<GameDriver>(Options("3600") + ScoresSection(records) +
                                               ShapesSection(DistinctShapes()));
        if (win) {
            WinWith(*win);
            // A failed ASSERT in WinWith returns from WinWith alone; without this check the dialog
            // would be built on a game that was not won.
            if (HasFatalFailure()) return;
        }
        dialog_ = std::make_unique<ScoresDialog>(driver_->game);
    }

    // A timed game that runs `seconds`, then the player matches `shapes` cards in a row; the
    // top-ten window that the last one opens is still up.
    void WinWith(Win win) {
        GameDriver& d = *driver_;
        d.Start();
        d.Deal();
        ASSERT_TRUE(d.game.GameInProgress());
        // Starting from the running game's own position keeps the fields that are not set below
        // consistent with it.
        SavedGame position = d.game.Position();
        position.PlayerHand = {};
        // Every card equals the board's figure, so each can be matched without a stick move.
        for (int i = 0; i < win.shapes; ++i) position.PlayerHand[static_cast<std::size_t>(i)] = testing::StraightRow();
        position.PlayerCardCount = static_cast<int16_t>(win.shapes);
        // No card the computer holds is one stick move from the board, and the deck gives none.
        const std::vector<Figure> away = testing::ShapesAwayFromStraightRow();
        position.ComputerHand = {};
        std::copy(away.begin(), away.end(), position.ComputerHand.begin());
        position.ComputerCardCount = static_cast<int16_t>(away.size());
        position.DeckCount = 0;
        position.BoardFigure = testing::StraightRow();
        d.game.RestorePosition(position);
        // One tick counts one second; all of them pass before the first match, so the time at the
        // win is exactly the one asked for.
        for (int second = 0; second < win.seconds; ++second) d.Tick();
        ASSERT_EQ(d.game.clock().ElapsedSeconds(), win.seconds);

        // Stops at one card, because the last match ends the game and needs the host on hold. For
        // 12 shapes the loop plays 11 cards and the twelfth is played below.
        for (int left = win.shapes; left > 1; --left) {
            d.SetBoard(testing::StraightRow());  // back from the computer's move
            d.game.Invoke(CardCommand(0));
            ASSERT_FALSE(d.game.Waiting());
            ASSERT_EQ(d.game.cards().CountOf(Side::Player), left - 1);
            ASSERT_EQ(d.game.Winner(), 0);
        }
        d.SetBoard(testing::StraightRow());
        // Set before the winning card, so that the request for the scores window stays unanswered
        // and the score entry is still pending when the dialog is built.
        d.host.hold = true;
        d.game.Invoke(CardCommand(0));
        // Answers whatever the win asks for first and stops with the scores window at the front.
        // The check for an empty queue ends the loop if that window is not requested, and the
        // assertion after it reports this.
        while (!d.host.held.empty() && d.host.held.front().kind != ScriptedHost::RequestKind::Dialog) {
            d.host.ReplyNext();
        }
        ASSERT_FALSE(d.host.held.empty());
        ASSERT_EQ(d.host.held.front().dialog, Dialog::Scores);
        ASSERT_EQ(d.game.Winner(), 1);
        ASSERT_TRUE(d.game.ScoreEntryPending());
        ASSERT_EQ(d.game.ShapesMatched(), win.shapes);
        ASSERT_EQ(d.game.clock().ElapsedSeconds(), win.seconds);
    }

    // Reads the list as the profile holds it, not as the dialog shows it; a rank without a record
    // gives an empty string.
    std::string Stored(int rank) {
        char key[16];
        std::snprintf(key, sizeof key, "Score%02d", rank);
        return driver_->profile.Read("Scores", key, 60);
    }

    std::unique_ptr<GameDriver> driver_;
    // Declared after the driver, so it is destroyed first, while the game it was built on still
    // exists.
    std::unique_ptr<ScoresDialog> dialog_;
};

// The two places of the OK button: 1555 when it is centred in the width of 3996, and 2990 when it
// stands to the right of the initials box.
constexpr int kCentred = (3996 - 885) / 2;
constexpr int kBesideInitials = 1935 + 855 + 200;

TEST_F(ScoresDialogTest, TheFirstWinQualifiesAndIsStoredAsScore01) {
    ASSERT_NO_FATAL_FAILURE(Open({}, Win{254, 12}));
    EXPECT_TRUE(dialog_->Qualifies);
    EXPECT_TRUE(dialog_->Prompt.visible);
    EXPECT_EQ(dialog_->Prompt.text, "Enter your initials");
    EXPECT_TRUE(dialog_->Initials.visible);
    EXPECT_FALSE(dialog_->Sorry.visible);
    EXPECT_EQ(dialog_->OkButtonLeft, kBesideInitials);
    EXPECT_FALSE(dialog_->TableShown());

    dialog_->Initials.text = " jd";
    EXPECT_FALSE(dialog_->Confirm()) << "the window stays open with the new list";
    // The initials lose their blank and become capitals. The record reads 254 seconds, 12 shapes,
    // 7 March 1996, JD.
    EXPECT_EQ(Stored(1), "00025400012960307JD");
    EXPECT_EQ(Stored(2), "");
    EXPECT_FALSE(dialog_->Qualifies);
    EXPECT_FALSE(dialog_->Prompt.visible);
    EXPECT_FALSE(dialog_->Initials.visible);
    EXPECT_EQ(dialog_->Initials.text, "");
    EXPECT_EQ(dialog_->OkButtonLeft, kCentred);
    EXPECT_TRUE(dialog_->TableShown());
    EXPECT_TRUE(dialog_->Confirm()) << "the next click closes";
    // The closing click must not enter the same score a second time.
    EXPECT_EQ(Stored(2), "");
}

TEST_F(ScoresDialogTest, AScoreThatDoesNotQualifyShowsTheSorryMessage) {
    struct Case {
        std::vector<std::string> records;
        Win win;
        const char* sorry;
    };
    // In the first case the times are equal and 15 matches lose to 20. In the second, 5 seconds
    // beat every stored time but come with 1 match against 30, so time alone does not decide. That
    // case also checks the singular "match".
    const Case cases[] = {
        {TenRecords(0, 0, 20), {0, 15},
         "Sorry.  Your score of 0 seconds and 15 matches doesn't qualify for entry into the sacred list."},
        {TenRecords(10, 3, 30), {5, 1},
         "Sorry.  Your score of 5 seconds and 1 match doesn't qualify for entry into the sacred list."},
    };
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Open(c.records, c.win));
        EXPECT_FALSE(dialog_->Qualifies);
        EXPECT_TRUE(dialog_->Sorry.visible);
        EXPECT_EQ(dialog_->Sorry.text, c.sorry);
        EXPECT_FALSE(dialog_->Prompt.visible);
        EXPECT_FALSE(dialog_->Initials.visible);
        EXPECT_EQ(dialog_->OkButtonLeft, kCentred);
        EXPECT_TRUE(dialog_->TableShown());
        EXPECT_TRUE(dialog_->Confirm());
        for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(Stored(rank), c.records[static_cast<std::size_t>(rank - 1)]);
    }
}

TEST_F(ScoresDialogTest, AnEqualScoreOfALaterDateQualifiesButDropsOutEleventh) {
    const std::vector<std::string> records = TenRecords(0, 0, 20);
    ASSERT_NO_FATAL_FAILURE(Open(records, Win{0, 20}));
    ASSERT_TRUE(dialog_->Qualifies);
    dialog_->Initials.text = "zz";
    EXPECT_FALSE(dialog_->Confirm());
    // The dialog's list keeps the new entry in eleventh place, although the file takes ten.
    EXPECT_EQ(dialog_->List.size(), 11u);
    // The list holds matches in another form than the file: 9979 is 9999 less 20, so more matches
    // give a smaller text. Seconds and matches are equal throughout, and the date in 1996 puts
    // this entry after those of 1995.
    EXPECT_EQ(dialog_->List.back(), "00000009979960307ZZ");
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(Stored(rank), records[static_cast<std::size_t>(rank - 1)]);
    EXPECT_EQ(Stored(11), "");
}

TEST_F(ScoresDialogTest, AnEntryTheFileDidNotTakeIsToldAndNotShownAsRecorded) {
    const std::string kept = "00123400012960307AB";
    ASSERT_NO_FATAL_FAILURE(Open({kept}, Win{254, 12}));
    ASSERT_TRUE(dialog_->Qualifies);
    // The profile turns read-only after the win is played, so the failure falls on the entry of
    // the score. The messages are cleared next, so that the one counted below comes from Confirm.
    driver_->profile.SetReadOnly("the disk is full");
    driver_->host.messages.clear();
    dialog_->Initials.text = "jd";
    EXPECT_FALSE(dialog_->Confirm()) << "the window stays open with the list as the file holds it";
    ASSERT_EQ(dialog_->List.size(), 1u);
    // List entries are not in the file's form, so this one is converted back before it is compared
    // with the stored record.
    EXPECT_EQ(ScoreRecordForm(dialog_->List[0]), kept);
    EXPECT_FALSE(dialog_->Qualifies);
    EXPECT_FALSE(dialog_->Initials.visible);
    ASSERT_EQ(driver_->host.messages.size(), 1u);
    EXPECT_EQ(driver_->host.messages[0].text, "Your score could not be entered into the top ten list:\r\n" +
                                                  driver_->file.Path().string() + ": the disk is full");
    EXPECT_EQ(Stored(1), kept);
    EXPECT_EQ(Stored(2), "");
}

TEST_F(ScoresDialogTest, BlankInitialsCloseWithoutRecording) {
    ASSERT_NO_FATAL_FAILURE(Open({}, Win{30, 4}));
    dialog_->Initials.text = "   ";
    // Blank initials decline the entry, so one call closes the window, unlike an entry that is
    // recorded.
    EXPECT_TRUE(dialog_->Confirm());
    EXPECT_EQ(Stored(1), "");
}

TEST_F(ScoresDialogTest, ViewModeShowsTheListAndCloses) {
    ASSERT_NO_FATAL_FAILURE(Open(TenRecords(10, 3, 30), std::nullopt));
    EXPECT_FALSE(dialog_->Qualifies);
    EXPECT_FALSE(dialog_->Sorry.visible);
    EXPECT_FALSE(dialog_->Initials.visible);
    EXPECT_EQ(dialog_->OkButtonLeft, kCentred);
    EXPECT_TRUE(dialog_->TableShown());
    EXPECT_TRUE(dialog_->Confirm());

    ASSERT_NO_FATAL_FAILURE(Open({}, std::nullopt));
    EXPECT_FALSE(dialog_->TableShown()) << "no table, not even its headings";
}

TEST_F(ScoresDialogTest, TheTableEndsItsNumberColumnsAtTheirEdges) {
    ASSERT_NO_FATAL_FAILURE(Open({"00123400012960307JD", "00000000003991231AB"}, std::nullopt));
    // Ten units for each character make the edges easy to work out: "1,234" at 1550 and "0" at
    // 1590 both end at 1600, as does the heading "Seconds" at 1530.
    const auto width = [](std::string_view text) { return 10.0 * static_cast<double>(text.size()); };
    const ScoreTable table = dialog_->PrintScores(200, width);
    struct Expected {
        const char* text;
        double x, y;
    };
    // AB is stored second but printed first, so the table follows the order of the scores and not
    // that of the keys.
    const Expected expected[] = {
        {"Seconds", 1530, 200}, {"Shapes", 2440, 200},   {"Who", 200, 400},     {"Elapsed", 1530, 400},
        {"Matched", 2430, 400}, {"  Date  ", 2860, 400}, {"AB", 200, 800},      {"0", 1590, 800},
        {"3", 2490, 800},       {"12-31-99", 2860, 800}, {"JD", 200, 1000},     {"1,234", 1550, 1000},
        {"12", 2480, 1000},     {"03-07-96", 2860, 1000},
    };
    // The loop below indexes the expected texts by the table's size, so a differing count must
    // stop the test here.
    ASSERT_EQ(table.texts.size(), std::size(expected));
    for (std::size_t i = 0; i < table.texts.size(); ++i) {
        EXPECT_EQ(table.texts[i].text, expected[i].text) << i;
        EXPECT_DOUBLE_EQ(table.texts[i].x, expected[i].x) << expected[i].text;
        EXPECT_DOUBLE_EQ(table.texts[i].y, expected[i].y) << expected[i].text;
    }
    ASSERT_EQ(table.grid.size(), 13u) << "ten row lines whatever the number of entries, three column lines";
    for (int k = 0; k < 10; ++k) {
        const GridLine& line = table.grid[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(line.y1, 780 + 200 * k);
        EXPECT_DOUBLE_EQ(line.y2, line.y1);
        EXPECT_DOUBLE_EQ(line.x1, 0);
        EXPECT_DOUBLE_EQ(line.x2, 3996);
    }
    const double columns[] = {780, 1700, 2700};
    for (std::size_t c = 0; c < 3; ++c) {
        // The column lines follow the ten row lines in the grid, so they start at index 10.
        const GridLine& line = table.grid[10 + c];
        EXPECT_DOUBLE_EQ(line.x1, columns[c]);
        EXPECT_DOUBLE_EQ(line.x2, columns[c]);
        EXPECT_DOUBLE_EQ(line.y1, 0);
        EXPECT_DOUBLE_EQ(line.y2, 2790);
    }
}

}  // namespace
}  // namespace zendrix::game_test
