// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computer_view.h"

namespace zendrix {

// The hand and its count come from the named side and the opponent's count from the opposite one,
// so the same call serves a search for either side.
ComputerView ViewFor(const Cards& cards, const Figure& board, Side side) {
    const Side other = side == Side::Player ? Side::Computer : Side::Player;
    ComputerView view;
    view.board = board;
    view.hand = cards.HandOf(side);
    view.count = cards.CountOf(side);
    view.outOfPlay = cards.OutOfPlay();
    view.opponentCount = cards.CountOf(other);
    view.deckCount = cards.DeckCount();
    return view;
}

}  // namespace zendrix
