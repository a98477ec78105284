#include "game/scores_dialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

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
    std::vector<std::string> records;
    for (int i = 0; i < 10; ++i) {
        char record[32];
        std::snprintf(record, sizeof record, "%06d%05d9501%02dAB", firstSeconds + i * secondsStep, shapes, i + 1);
        records.push_back(record);
    }
    return records;
}

struct Win {
    int32_t seconds;
    int32_t shapes;
};

class ScoresDialogTest : public ::testing::Test {
protected:
    void Open(const std::vector<std::string>& records, std::optional<Win> win) {
        driver_ = std::make_unique<GameDriver>(Options() + ScoresSection(records));
        Game& g = driver_->game;
        g.ScoreEntryPending = win.has_value();
        if (win) {
            g.ElapsedSeconds = win->seconds;
            g.ShapesMatched = win->shapes;
        }
        dialog_ = std::make_unique<ScoresDialog>(g);
    }

    std::string Stored(int rank) {
        char key[16];
        std::snprintf(key, sizeof key, "Score%02d", rank);
        return driver_->profile.Read("Scores", key, 60);
    }

    std::unique_ptr<GameDriver> driver_;
    std::unique_ptr<ScoresDialog> dialog_;
};

constexpr int kCentred = (3996 - 885) / 2;
constexpr int kBesideInitials = 1935 + 855 + 200;

TEST_F(ScoresDialogTest, TheFirstWinQualifiesAndIsStoredAsScore01) {
    Open({}, Win{254, 12});
    EXPECT_TRUE(dialog_->Qualifies);
    EXPECT_TRUE(dialog_->Label1.visible);
    EXPECT_EQ(dialog_->Label1.text, "Enter your initials");
    EXPECT_TRUE(dialog_->NameText.visible);
    EXPECT_FALSE(dialog_->SorryBox.visible);
    EXPECT_EQ(dialog_->ButtonOKLeft, kBesideInitials);
    EXPECT_FALSE(dialog_->TableShown());

    dialog_->NameText.text = " jd";
    EXPECT_FALSE(dialog_->ButtonOK_Click()) << "the window stays open with the new list";
    EXPECT_EQ(Stored(1), "00025400012960307JD");
    EXPECT_EQ(Stored(2), "");
    EXPECT_FALSE(dialog_->Qualifies);
    EXPECT_FALSE(dialog_->Label1.visible);
    EXPECT_FALSE(dialog_->NameText.visible);
    EXPECT_EQ(dialog_->NameText.text, "");
    EXPECT_EQ(dialog_->ButtonOKLeft, kCentred);
    EXPECT_TRUE(dialog_->TableShown());
    EXPECT_TRUE(dialog_->ButtonOK_Click()) << "the next click closes";
    EXPECT_EQ(Stored(2), "");
}

TEST_F(ScoresDialogTest, AScoreThatDoesNotQualifyShowsTheSorryMessage) {
    struct Case {
        std::vector<std::string> records;
        Win win;
        const char* sorry;
    };
    const Case cases[] = {
        {TenRecords(0, 0, 20), {0, 15},
         "Sorry.  Your score of 0 seconds and 15 matches doesn't qualify for entry into the sacred list."},
        {TenRecords(10, 3, 30), {5, 1},
         "Sorry.  Your score of 5 seconds and 1 match doesn't qualify for entry into the sacred list."},
    };
    for (const Case& c : cases) {
        Open(c.records, c.win);
        EXPECT_FALSE(dialog_->Qualifies);
        EXPECT_TRUE(dialog_->SorryBox.visible);
        EXPECT_EQ(dialog_->SorryBox.text, c.sorry);
        EXPECT_FALSE(dialog_->Label1.visible);
        EXPECT_FALSE(dialog_->NameText.visible);
        EXPECT_EQ(dialog_->ButtonOKLeft, kCentred);
        EXPECT_TRUE(dialog_->TableShown());
        EXPECT_TRUE(dialog_->ButtonOK_Click());
        for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(Stored(rank), c.records[static_cast<std::size_t>(rank - 1)]);
    }
}

TEST_F(ScoresDialogTest, AnEqualScoreOfALaterDateQualifiesButDropsOutEleventh) {
    const std::vector<std::string> records = TenRecords(0, 0, 20);
    Open(records, Win{0, 20});
    ASSERT_TRUE(dialog_->Qualifies);
    dialog_->NameText.text = "zz";
    EXPECT_FALSE(dialog_->ButtonOK_Click());
    EXPECT_EQ(dialog_->List1.size(), 11u);
    EXPECT_EQ(dialog_->List1.back(), "00000009979960307ZZ");
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(Stored(rank), records[static_cast<std::size_t>(rank - 1)]);
    EXPECT_EQ(Stored(11), "");
}

TEST_F(ScoresDialogTest, BlankInitialsCloseWithoutRecording) {
    Open({}, Win{30, 4});
    dialog_->NameText.text = "   ";
    EXPECT_TRUE(dialog_->ButtonOK_Click());
    EXPECT_EQ(Stored(1), "");
}

TEST_F(ScoresDialogTest, ViewModeShowsTheListAndCloses) {
    Open(TenRecords(10, 3, 30), std::nullopt);
    EXPECT_FALSE(dialog_->Qualifies);
    EXPECT_FALSE(dialog_->SorryBox.visible);
    EXPECT_FALSE(dialog_->NameText.visible);
    EXPECT_EQ(dialog_->ButtonOKLeft, kCentred);
    EXPECT_TRUE(dialog_->TableShown());
    EXPECT_TRUE(dialog_->ButtonOK_Click());

    Open({}, std::nullopt);
    EXPECT_FALSE(dialog_->TableShown()) << "no table, not even its headings";
}

TEST_F(ScoresDialogTest, TheTableEndsItsNumberColumnsAtTheirEdges) {
    Open({"00123400012960307JD", "00000000003991231AB"}, std::nullopt);
    const auto width = [](std::string_view text) { return 10.0 * static_cast<double>(text.size()); };
    const ScoreTable table = dialog_->PrintScores(200, width);
    struct Expected {
        const char* text;
        double x, y;
    };
    const Expected expected[] = {
        {"Seconds", 1530, 200}, {"Shapes", 2440, 200},   {"Who", 200, 400},     {"Elapsed", 1530, 400},
        {"Matched", 2430, 400}, {"  Date  ", 2860, 400}, {"AB", 200, 800},      {"0", 1590, 800},
        {"3", 2490, 800},       {"12-31-99", 2860, 800}, {"JD", 200, 1000},     {"1,234", 1550, 1000},
        {"12", 2480, 1000},     {"03-07-96", 2860, 1000},
    };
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
        const GridLine& line = table.grid[10 + c];
        EXPECT_DOUBLE_EQ(line.x1, columns[c]);
        EXPECT_DOUBLE_EQ(line.x2, columns[c]);
        EXPECT_DOUBLE_EQ(line.y1, 0);
        EXPECT_DOUBLE_EQ(line.y2, 2790);
    }
}

}  // namespace
}  // namespace zendrix::game_test
