// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hint.h"

#include <algorithm>

#include "game/screen.h"

namespace zendrix {

// Only cards in the row can be proposed: with 14 cards the search sees the first 10. A stick
// already moved leaves just turns and mirrors to try.
ComputerMove FindHint(ComputerPlayer& computer, const Figure& board, const Hand& hand, int cardCount,
                      bool mayMoveStick) {
    const int playable = std::min(cardCount, kCardRowSize);
    return mayMoveStick ? computer.DecideForPlayer(board, hand, playable)
                        : computer.DecideWithoutMove(board, hand, playable);
}

}  // namespace zendrix
