// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards of one game: the deck (the shape table, one card per shape), the two hands and the
// discards. The deck count runs one above the undealt shapes, so the draw that brings it to 0
// gives no card.

#include <array>
#include <cstdint>
#include <functional>

#include "core/figure_record.h"
#include "game/rules/shapes.h"

namespace zendrix {

enum class Side { Player, Computer };

using RandomSource = std::function<double()>;  // uniform on [0, 1)

class Cards {
public:
    explicit Cards(const ShapeTable& shapes) : shapes_(&shapes) {}

    // Everything back in the deck; hands empty.
    void Clear();
    // Five cards for each side and the starting figure, which is returned.
    Figure NewDeal(const RandomSource& random);
    // A pass: the deck count goes down by one, and a card is drawn while it stays above zero.
    // True when a card went into the hand.
    bool TakeFromDeck(Side side, const RandomSource& random);
    // The card leaves the hand in place and goes on the discards.
    void Discard(Side side, int card);
    // The cards of a saved game, as they were.
    void Restore(const Hand& player, int16_t playerCount, const Hand& computer, int16_t computerCount,
                 const std::array<bool, kShapeTableRows>& used, int16_t deckCount, int16_t discardCount);

    const Hand& HandOf(Side side) const { return side == Side::Player ? playerHand_ : computerHand_; }
    int16_t CountOf(Side side) const { return side == Side::Player ? playerCount_ : computerCount_; }
    int16_t DeckCount() const { return deckCount_; }
    int16_t DiscardCount() const { return discardCount_; }
    const std::array<bool, kShapeTableRows>& ShapeUsed() const { return shapeUsed_; }
    // The shapes dealt that neither hand holds: the discards and the starting figure's shape.
    std::array<bool, kShapeTableRows> OutOfPlay() const;

    bool operator==(const Cards&) const = default;

private:
    int RandomShapeIndex(const RandomSource& random) const;  // (NumShapes - 1) x r, rounded
    bool DrawCard(int slot, Hand& hand, const RandomSource& random);  // false when no card went in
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
};

}  // namespace zendrix
