// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game ended, as it was counted: what the result window shows after a win of either side.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/figure.h"
#include "game/computer/computer_level.h"
#include "storage/statistics.h"

namespace zendrix {

struct GameResult {
    ComputerLevel level = ComputerLevel::Standard;
    GameOutcome outcome = GameOutcome::GivenUp;
    int playerCards = 0;    // the cards each side still held
    int computerCards = 0;
    int32_t secondsPlayed = 0;  // from the deal to the end
    int32_t timedSeconds = 0;   // a timed win's score; 0 otherwise
    bool topTen = false;        // the win went to the top ten
    int32_t shapesMatched = 0;
    Figure board{};                   // the figure the game ended on
    std::optional<Figure> lastCard;   // the card that ended it
    uint32_t dealNumber = 0;          // 0: a game loaded from a save that kept no number
    bool todaysDeal = false;
    LevelStatistics statistics;  // the level's figures with this game counted
    std::optional<DailyStatistics> daily;  // today's deals' figures with this game counted
    std::string notCounted;      // why the file did not take the game; empty when it did
};

// The result window's headline: who won and how.
std::string ResultHeadline(const GameResult& result);
// Under the headline, the deal the game was dealt from; empty for a game without a number.
std::string ResultDeal(const GameResult& result);
// Its details, one line each: the level (after a win against the Beginner or the Expert, that
// such a win enters no top ten), the cards held, the times, the shapes, the statistics, and after today's deal
// its run of won days.
std::vector<std::string> ResultDetails(const GameResult& result);

}  // namespace zendrix
