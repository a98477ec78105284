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

// Removes every level's figures.
WriteResult ResetStatistics(Profile& profile);

}  // namespace zendrix
