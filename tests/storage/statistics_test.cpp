// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// Folds lists of finished games into level statistics and checks the totals, their one-line text
// and their storage in the settings file. The counting tests go through this helper, which starts
// from an empty record and feeds each result of Counted into the next call, so the order of the
// games decides the streaks. The file tests hand single games to RecordGame instead, and compare
// the figures it returns with what the file holds afterwards.
LevelStatistics After(const std::vector<GameRecord>& games) {
    LevelStatistics statistics;
    for (const GameRecord& game : games) statistics = Counted(statistics, game);
    return statistics;
}

// The fields are the outcome, the time taken with 0 for an untimed game, the shapes made, and
// whether a hint was used.
const GameRecord kWin{GameOutcome::Won, 0, 8, false};
const GameRecord kLoss{GameOutcome::Lost, 0, 3, false};
const GameRecord kGivenUp{GameOutcome::GivenUp, 0, 1, false};

// The wins run 3, then 1 after the loss, then 2 after the game given up: the best streak is 3, the
// current one 2, and 6 wins of 8 games make 75 percent.
TEST(StatisticsCount, StreaksRunOverWinsAndEndAtAnyOtherEnd) {
    const LevelStatistics s = After({kWin, kWin, kWin, kLoss, kWin, kGivenUp, kWin, kWin});
    EXPECT_EQ(s.played, 8);
    EXPECT_EQ(s.won, 6);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.givenUp, 1);
    EXPECT_EQ(s.streak, 2);
    EXPECT_EQ(s.bestStreak, 3);
    EXPECT_EQ(s.WinPercent(), 75);
}

// The untimed win does not count as a time of 0, and the loss at 90 is no win, so 120 is the
// fastest; yet that same loss supplies the 14 shapes.
TEST(StatisticsCount, TheFastestWinIsTimedAndTheMostShapesComeFromAnyGame) {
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
    // With no games played the percentage must be 0, not a division by zero.
    EXPECT_EQ(LevelStatistics{}.WinPercent(), 0);
}

TEST(StatisticsText, RoundTripsAndReadsDamageAsZero) {
    const LevelStatistics s = After({kWin, {GameOutcome::Won, 77, 9, true}, kLoss});
    EXPECT_EQ(StatisticsText(s),
              "played=3 won=2 lost=1 lost_after_timeout=0 given_up=0 streak=0 best_streak=2 fastest=77 most_shapes=9 "
              "hint_wins=1");
    EXPECT_EQ(ParseStatistics(StatisticsText(s)), s);

    // Each word is judged by itself: letters and negative numbers give 0, a number too large stops
    // at the 32-bit maximum, unknown names and words without "=" are passed over, and best_streak
    // after them is still read.
    const LevelStatistics damaged = ParseStatistics("won=abc played=-4 lost=9999999999 colour=7 streak 3 best_streak=2");
    EXPECT_EQ(damaged.won, 0);
    EXPECT_EQ(damaged.played, 0);
    EXPECT_EQ(damaged.lost, 2147483647);
    EXPECT_EQ(damaged.streak, 0);
    EXPECT_EQ(damaged.bestStreak, 2);
}

TEST(StatisticsFile, TwoCopiesOnOneFileBothCountAndLevelsStayApart) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=0\n[Shapes]\nS001=x\n");
    Profile first(dir.File("z.INI"));
    Profile second(dir.File("z.INI"));
    ASSERT_TRUE(RecordGame(first, "Standard", kWin).write);
    ASSERT_TRUE(RecordGame(second, "Standard", kWin).write);
    // The first profile must count the game the second one wrote in between; working from its own
    // older figures it would give 2 played, not 3.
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
    EXPECT_EQ(dir.Get("z.INI").find("Statistics"), std::string::npos);
}

TEST(StatisticsFile, AFailedWriteStillGivesTheFiguresWithThisGame) {
    ScratchDir dir;
    // The stored value holds equals signs of its own, so the key ends at the first one.
    dir.Put("z.INI", "[Statistics]\nStandard=played=4 won=1 streak=1 best_streak=1\n");
    Profile profile(dir.File("z.INI"));
    profile.SetReadOnly("read only");
    const StatisticsRecording recording = RecordGame(profile, "Standard", kWin);
    EXPECT_FALSE(recording.write);
    EXPECT_EQ(recording.statistics.played, 5);
    EXPECT_EQ(recording.statistics.streak, 2);
    EXPECT_EQ(dir.Get("z.INI"), "[Statistics]\nStandard=played=4 won=1 streak=1 best_streak=1\n");
}

}  // namespace
}  // namespace zendrix
