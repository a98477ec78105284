// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// Checks how finished games are counted for each level: the sums, their one-line text and their
// place in the settings file. After runs a list of games through Counted from empty figures, so
// the list's order decides the streaks, and its results also serve the text and file tests as
// expected values. StatisticsText and ParseStatistics must undo each other, and figures that
// cannot be true together parse as no games. RecordGame must add to what the file holds at that
// moment and return the new figures beside the write's result.
LevelStatistics After(const std::vector<GameRecord>& games) {
    LevelStatistics statistics;
    for (const GameRecord& game : games) statistics = Counted(statistics, game);
    return statistics;
}

// The members are the outcome, the time taken (0 when the game was not timed), the number of
// shapes and whether a hint was used.
const GameRecord kWin{GameOutcome::Won, 0, 8, false};
const GameRecord kLoss{GameOutcome::Lost, 0, 3, false};
const GameRecord kGivenUp{GameOutcome::GivenUp, 0, 1, false};

TEST(StatisticsCount, StreaksRunOverWinsAndEndAtAnyOtherEnd) {
    // The streak reaches 3, the loss ends it, one win follows, giving up ends that, and two more
    // wins leave 2. Six wins of eight games make 75 percent.
    const LevelStatistics s = After({kWin, kWin, kWin, kLoss, kWin, kGivenUp, kWin, kWin});
    EXPECT_EQ(s.played, 8);
    EXPECT_EQ(s.won, 6);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.givenUp, 1);
    EXPECT_EQ(s.streak, 2);
    EXPECT_EQ(s.bestStreak, 3);
    EXPECT_EQ(s.WinPercent(), 75);
}

TEST(StatisticsCount, TheFastestWinIsTimedAndTheMostShapesComeFromAnyGame) {
    // The win with time 0 was not timed and must not count as the fastest, nor may the 90 of a
    // lost game, so 120 remains. The 14 shapes do come from that lost game.
    const LevelStatistics s = After({{GameOutcome::Won, 0, 4, false},
                                     {GameOutcome::Won, 300, 5, true},
                                     {GameOutcome::Won, 120, 2, false},
                                     {GameOutcome::Lost, 90, 14, true},
                                     {GameOutcome::Won, 200, 6, true}});
    EXPECT_EQ(s.fastestTimedWin, 120);
    EXPECT_EQ(s.mostShapes, 14);
    EXPECT_EQ(s.wonAfterHint, 2);  // a lost game after a hint is no win after a hint
}

TEST(StatisticsCount, ALossAfterATimeOutIsALossCountedApartAsWell) {
    const LevelStatistics s = After({kLoss, {GameOutcome::LostAfterTimeOut, 60, 0, false}});
    EXPECT_EQ(s.lost, 2);
    EXPECT_EQ(s.lostAfterTimeOut, 1);
    // With no games played the percentage is 0, not a division by zero.
    EXPECT_EQ(LevelStatistics{}.WinPercent(), 0);
}

TEST(StatisticsText, RoundTripsAndReadsAFieldThatIsNoCountAsMissing) {
    const LevelStatistics s = After({kWin, {GameOutcome::Won, 77, 9, true}, kLoss});
    EXPECT_EQ(StatisticsText(s),
              "played=3 won=2 lost=1 lost_after_timeout=0 given_up=0 streak=0 best_streak=2 fastest=77 most_shapes=9 "
              "hint_wins=1");
    EXPECT_EQ(ParseStatistics(StatisticsText(s)), s);

    // Fields are found by name in any order. An unknown name, a missing equals sign, a negative
    // number or one too large costs only that field, and the good ones beside it are kept.
    const LevelStatistics damaged =
        ParseStatistics("won=abc played=9 lost=2147483648 given_up=99999999999 colour=7 streak 3 most_shapes=-4 "
                        "fastest=2147483647");
    EXPECT_EQ(damaged.played, 9);
    EXPECT_EQ(damaged.won, 0);
    EXPECT_EQ(damaged.lost, 0);  // one past the 32-bit range is not held at its end
    EXPECT_EQ(damaged.givenUp, 0);
    EXPECT_EQ(damaged.streak, 0);
    EXPECT_EQ(damaged.mostShapes, 0);
    EXPECT_EQ(damaged.fastestTimedWin, 2147483647);
}

struct ImpossibleCase {
    std::string name;
    std::string text;
};

class ImpossibleStatisticsTest : public ::testing::TestWithParam<ImpossibleCase> {};

TEST_P(ImpossibleStatisticsTest, ReadAsNoGames) { EXPECT_EQ(ParseStatistics(GetParam().text), LevelStatistics{}); }

// Each row holds figures that contradict each other, such as 2 won, 2 lost and 1 given up out of 4
// played. In the last row the played count is out of range and reads as 0, which is fewer than the
// one win.
INSTANTIATE_TEST_SUITE_P(
    Rows, ImpossibleStatisticsTest,
    ::testing::Values(ImpossibleCase{"MoreWonThanPlayed", "played=2 won=3 best_streak=1"},
                      ImpossibleCase{"MoreEndedThanPlayed", "played=4 won=2 lost=2 given_up=1 best_streak=1"},
                      ImpossibleCase{"MoreTimeOutsThanLosses", "played=4 lost=1 lost_after_timeout=2"},
                      ImpossibleCase{"StreakAboveTheBest", "played=4 won=3 streak=3 best_streak=2"},
                      ImpossibleCase{"BestStreakAboveTheWins", "played=4 won=1 best_streak=2"},
                      ImpossibleCase{"MoreHintWinsThanWins", "played=4 won=1 best_streak=1 hint_wins=2"},
                      ImpossibleCase{"PlayedBeyondTheRangeWithWins", "played=4294967296 won=1 best_streak=1"}),
    [](const ::testing::TestParamInfo<ImpossibleCase>& param) { return param.param.name; });

// The next game counts from no games rather than from figures that cannot be.
TEST(StatisticsFile, AGameAfterImpossibleFiguresCountsFromNone) {
    ScratchDir dir;
    // The key ends at the first equals sign; those after it belong to the value.
    dir.Put("z.INI", "[Statistics]\nStandard=played=1 won=7 best_streak=7\n");
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(RecordGame(profile, "Standard", kWin).write);
    EXPECT_EQ(LoadStatistics(profile.Snapshot(), "Standard"), After({kWin}));
}

TEST(StatisticsFile, TwoCopiesOnOneFileBothCountAndLevelsStayApart) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=0\n[Shapes]\nS001=x\n");
    Profile first(dir.File("z.INI"));
    Profile second(dir.File("z.INI"));
    ASSERT_TRUE(RecordGame(first, "Standard", kWin).write);
    // The second profile was opened before the first one's write, yet must count on top of it.
    // Adding to figures read earlier would lose a game, and the third would not reach 3.
    ASSERT_TRUE(RecordGame(second, "Standard", kWin).write);
    const StatisticsRecording third = RecordGame(first, "Standard", kLoss);
    ASSERT_TRUE(third.write);
    ASSERT_TRUE(RecordGame(second, "Expert", kGivenUp).write);
    EXPECT_EQ(third.statistics.played, 3);
    EXPECT_EQ(third.statistics.bestStreak, 2);
    EXPECT_EQ(LoadStatistics(second.Snapshot(), "Standard"), third.statistics);
    EXPECT_EQ(LoadStatistics(first.Snapshot(), "Expert").givenUp, 1);
    EXPECT_EQ(LoadStatistics(first.Snapshot(), "Beginner").played, 0);
    EXPECT_NE(dir.Get("z.INI").find("[Shapes]\nS001=x\n"), std::string::npos);  // the rest untouched

    ASSERT_TRUE(ResetStatistics(first));
    EXPECT_EQ(LoadStatistics(second.Snapshot(), "Standard").played, 0);
    // The reset takes out the section's header as well, and with it the figures of every level.
    EXPECT_EQ(dir.Get("z.INI").find("Statistics"), std::string::npos);
}

TEST(StatisticsFile, AFailedWriteStillGivesTheFiguresWithThisGame) {
    ScratchDir dir;
    dir.Put("z.INI", "[Statistics]\nStandard=played=4 won=1 streak=1 best_streak=1\n");
    Profile profile(dir.File("z.INI"));
    profile.SetReadOnly("read only");
    const StatisticsRecording recording = RecordGame(profile, "Standard", kWin);
    EXPECT_FALSE(recording.write);
    // The result is the stored 4 games plus this one, though the file keeps its old line.
    EXPECT_EQ(recording.statistics.played, 5);
    EXPECT_EQ(recording.statistics.streak, 2);
    EXPECT_EQ(dir.Get("z.INI"), "[Statistics]\nStandard=played=4 won=1 streak=1 best_streak=1\n");
}

}  // namespace
}  // namespace zendrix
