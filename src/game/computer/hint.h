// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What Game / Hint proposes for the player's turn: the computer's own search for the player's
// hand, held to what the player can do. Only the cards of the row can be played, a stick goes
// only where the player's placement rule lets it, and once the stick is moved only turns and
// mirrors are left. The game and zendrix-analyze --hint both ask here.

#include "core/figure.h"
#include "core/figure_record.h"
#include "game/computer/computer_player.h"

namespace zendrix {

// The search's answer, and how many presses of Rotate must come first. A figure against the
// board's edge leaves some places of a stick off the board; Rotate centres it, and its move is
// then found on the turned figure (`move` is that figure's).
struct PlayerHint {
    ComputerMove move;
    int rotationsFirst = 0;
};

// `cardCount` is the player's whole hand; the row shows the first ten of it.
PlayerHint FindHint(ComputerPlayer& computer, const Figure& board, const Hand& hand, int cardCount, bool mayMoveStick);

}  // namespace zendrix
