// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/hint.h"

#include <algorithm>

#include "game/present/screen.h"
#include "game/rules/board.h"

namespace zendrix {

namespace {

// Four presses bring the figure back to its own orientation, centred.
constexpr int kRotationsTried = 4;

}  // namespace

PlayerHint FindHint(ComputerPlayer& computer, const Figure& board, const Hand& hand, int cardCount,
                    bool mayMoveStick) {
    const int playable = std::min(cardCount, kCardRowSize);
    if (!mayMoveStick) return {computer.DecideWithoutMove(board, hand, playable), 0};
    PlayerHint hint{computer.DecideForPlayer(board, hand, playable), 0};
    Board turned(board);
    while (!hint.move.matched && hint.rotationsFirst < kRotationsTried) {
        turned.Rotate();
        const ComputerMove move = computer.DecideForPlayer(turned.Sticks(), hand, playable);
        ++hint.rotationsFirst;
        if (move.matched) hint.move = move;
    }
    if (!hint.move.matched) hint.rotationsFirst = 0;
    return hint;
}

}  // namespace zendrix
