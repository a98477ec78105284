// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole games between two computers by the rules of a turn, without a window or waits: each
// side in turn decides from its own view, then plays its card or takes one from the deck.

#include <cstdint>

#include "game/computer/computer_level.h"
#include "game/rules/shapes.h"

namespace zendrix {

struct SelfPlayTally {
    int firstWins = 0;   // games won by the first level named
    int secondWins = 0;
    int unfinished = 0;  // endless: see below
};

// A game where neither side can match with the deck empty could run for ever; it is counted as
// unfinished as soon as a board repeats before the same side's turn with the deck empty and no
// card played in between (nothing can change any more), and at the latest after so many turns.
inline constexpr int kSelfPlayTurns = 2000;

// `games` games from the seed; the first level begins the even-numbered ones (0, 2, ...), the
// second the others. Each game's deals come from the seed and the game's number alone, so the
// games spread over `jobs` threads (at least one) give the same tally for any number of them.
SelfPlayTally PlaySelfGames(ComputerLevel first, ComputerLevel second, const ShapeTable& shapes, int games,
                            uint32_t seed, int jobs = 1);

}  // namespace zendrix
