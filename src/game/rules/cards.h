// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards of one game: the deck (the shape table, one card per shape), the two hands and the
// discards. The deck count runs one above the undealt shapes, so the draw that brings it to 0
// gives no card.

#include <array>
#include <cstdint>

#include "core/figure_record.h"
#include "game/rules/deal_number.h"
#include "game/rules/shapes.h"

namespace zendrix {

enum class Side { Player, Computer };

class Cards {
public:
    explicit Cards(const ShapeTable& shapes) : shapes_(&shapes) {}

    // Everything back in the deck; hands empty.
    void Clear();
    // The deck in this order: the starting figure, which is returned, and five cards for each
    // side, one by one; later draws follow the order.
    Figure NewDeal(const DeckOrder& order);
    // A pass: the deck count goes down by one, and a card is drawn while it stays above zero:
    // the first shape of the deck's order not dealt yet. True when a card went into the hand.
    bool TakeFromDeck(Side side);
    // The card leaves the hand in place and goes on the discards.
    void Discard(Side side, int card);
    // The cards of a saved game, as they were.
    void Restore(const Hand& player, int16_t playerCount, const Hand& computer, int16_t computerCount,
                 const std::array<bool, kShapeTableRows>& used, int16_t deckCount, int16_t discardCount,
                 const DeckOrder& order);

    const Hand& HandOf(Side side) const { return side == Side::Player ? playerHand_ : computerHand_; }
    int16_t CountOf(Side side) const { return side == Side::Player ? playerCount_ : computerCount_; }
    int16_t DeckCount() const { return deckCount_; }
    int16_t DiscardCount() const { return discardCount_; }
    const std::array<bool, kShapeTableRows>& ShapeUsed() const { return shapeUsed_; }
    const DeckOrder& Order() const { return order_; }
    // The shapes dealt that neither hand holds: the discards and the starting figure's shape.
    std::array<bool, kShapeTableRows> OutOfPlay() const;

private:
    bool DrawCard(int slot, Hand& hand);  // false when no card went in
    Hand& HandFor(Side side) { return side == Side::Player ? playerHand_ : computerHand_; }
    int16_t& CountFor(Side side) { return side == Side::Player ? playerCount_ : computerCount_; }

    const ShapeTable* shapes_;
    Hand playerHand_{};
    Hand computerHand_{};
    int16_t playerCount_ = 0;
    int16_t computerCount_ = 0;
    int16_t deckCount_ = 0;
    int16_t discardCount_ = 0;
    std::array<bool, kShapeTableRows> shapeUsed_{};
    DeckOrder order_ = TableOrder();
};

}  // namespace zendrix
