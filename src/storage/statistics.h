// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's record against each computer, in the section "Statistics": one key for each
// level that has games, holding named whole numbers:
//   Standard=played=12 won=5 lost=6 lost_after_timeout=1 given_up=1 streak=2 best_streak=3 fastest=254 most_shapes=17 hint_wins=1
// Every game is counted once, where it ends, by a locked read-edit-write of the file, so two
// copies of the game on one file both count. A field that is no count (not digits, or beyond the
// 32-bit range) reads as missing, that is 0; a key whose figures no games could give (more won
// than played, a best streak above the wins, ...) reads as no games. Unknown fields are left out
// when the key is written again.

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/profile.h"

namespace zendrix {

inline constexpr std::string_view kStatisticsSection = "Statistics";

enum class GameOutcome {
    Won,               // the player emptied the hand
    Lost,              // the computer emptied its hand
    LostAfterTimeOut,  // the computer emptied its hand in the turn a time-out gave it
    GivenUp,           // a deal, a load or the exit over a game in progress that a side has played
};

// How one game ended, as the statistics count it.
struct GameRecord {
    GameOutcome outcome = GameOutcome::GivenUp;
    int32_t timedSeconds = 0;  // the seconds played in a timed game; 0 when untimed
    int32_t shapesMatched = 0;
    bool hintTaken = false;
};

struct LevelStatistics {
    int32_t played = 0;
    int32_t won = 0;
    int32_t lost = 0;              // every loss, those after a time-out included
    int32_t lostAfterTimeOut = 0;  // of those, lost in the turn a time-out gave the computer
    int32_t givenUp = 0;
    int32_t streak = 0;            // wins since the last game not won
    int32_t bestStreak = 0;
    int32_t fastestTimedWin = 0;   // seconds; 0 while there is no timed win
    int32_t mostShapes = 0;        // shapes matched in one game
    int32_t wonAfterHint = 0;

    // Won games in percent of the games played, 0 before the first game.
    int WinPercent() const;
    bool operator==(const LevelStatistics&) const = default;
};

// The level's figures after one more game.
LevelStatistics Counted(LevelStatistics statistics, const GameRecord& game);

// The stored text of a key and back; a key that is missing or damaged reads as no games.
std::string StatisticsText(const LevelStatistics& statistics);
LevelStatistics ParseStatistics(std::string_view text);

// `level` is the key: "Beginner", "Standard" or "Expert".
LevelStatistics LoadStatistics(const ProfileSnapshot& snapshot, std::string_view level);

struct StatisticsRecording {
    WriteResult write;
    LevelStatistics statistics;  // as the file now holds them; when the write failed, as it would
};

// Re-reads the level's key under the file's lock and counts the game into it.
StatisticsRecording RecordGame(Profile& profile, std::string_view level, const GameRecord& game);

// Today's deals, counted apart from the levels under the key "TodaysDeal" of the same section:
//   TodaysDeal=days_played=9 days_won=6 run=2 best_run=4 last_played=20270103 last_won=20270103
// A day is a date written yyyymmdd, as today's deal is numbered. A day counts once, played when
// its deal ends for the first time and won when it is first won; a deal of a day before the last
// day counted counts no more. A run is of won days one after the other.
inline constexpr std::string_view kTodaysDealKey = "TodaysDeal";

struct DailyStatistics {
    int32_t daysPlayed = 0;
    int32_t daysWon = 0;
    int32_t run = 0;      // won days up to the last won day, one after the other
    int32_t bestRun = 0;
    int32_t lastPlayed = 0;  // yyyymmdd; 0 before the first
    int32_t lastWon = 0;

    // The run as it stands on `today` (yyyymmdd): over when neither today nor the day before was won.
    int32_t RunOn(int32_t today) const;
    bool operator==(const DailyStatistics&) const = default;
};

// The figures after today's deal of `day` ended, won or not.
DailyStatistics CountedDay(DailyStatistics statistics, int32_t day, bool won);
std::string DailyStatisticsText(const DailyStatistics& statistics);
DailyStatistics ParseDailyStatistics(std::string_view text);
DailyStatistics LoadDailyStatistics(const ProfileSnapshot& snapshot);

struct DailyRecording {
    WriteResult write;
    DailyStatistics statistics;  // as the file now holds them; when the write failed, as it would
};

// Re-reads the key under the file's lock and counts the day into it.
DailyRecording RecordDailyGame(Profile& profile, int32_t day, bool won);

// Removes every level's figures and today's deals'.
WriteResult ResetStatistics(Profile& profile);

}  // namespace zendrix
