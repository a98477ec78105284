// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a game ended, told once where it ends: what the statistics count and a result window reads.
// A deal that no side played has no end: it was never a game.

#include <optional>

#include "core/figure.h"
#include "game/computer/computer_level.h"
#include "storage/statistics.h"

namespace zendrix {

enum class EndedBy {
    PlayerWon,
    ComputerWon,
    ComputerWonAfterTimeOut,  // in the turn that the player's time-out gave the computer
    Deal,                     // a new deal over the game in progress
    Load,                     // a load over the game in progress, played or refused
    Exit,                     // the program's exit over the game in progress
};

struct GameEnd {
    EndedBy how = EndedBy::Deal;
    ComputerLevel level = ComputerLevel::Standard;  // of the computer that played the game
    GameRecord record;                              // the outcome and the figures of the game
    Figure board{};                                 // the figure on the board when it ended
    std::optional<Figure> lastCard;                 // the card that emptied the winner's hand
};

// The statistics' outcome of a game that ended so.
GameOutcome OutcomeOf(EndedBy how);

}  // namespace zendrix
