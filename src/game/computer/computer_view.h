// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a computer may know on its turn: the board, its own hand, the cards out of play and the
// counts. The other side's cards and the deck's order are not in it, so a computer given only a
// view cannot look at them.

#include <array>
#include <cstdint>

#include "core/figure.h"
#include "core/figure_record.h"
#include "game/rules/cards.h"

namespace zendrix {

struct ComputerView {
    Figure board{};
    Hand hand{};    // its own cards, in hand order
    int count = 0;  // of its own cards
    // Shapes of the table that neither hand holds and the deck cannot give: the discards and the
    // starting figure's shape, which both sides have seen.
    std::array<bool, kShapeTableRows> outOfPlay{};
    int16_t opponentCount = 0;
    int16_t deckCount = 0;
};

// The view of the given side.
ComputerView ViewFor(const Cards& cards, const Figure& board, Side side);

}  // namespace zendrix
