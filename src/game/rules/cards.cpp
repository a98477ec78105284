// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/cards.h"

#include <algorithm>

namespace zendrix {

void Cards::Clear() {
    shapeUsed_.fill(false);
    playerHand_.fill(Figure{});
    computerHand_.fill(Figure{});
}

Figure Cards::NewDeal(const DeckOrder& order) {
    Clear();
    order_ = order;
    const auto start = static_cast<std::size_t>(order_[0]);
    shapeUsed_[start] = true;
    for (int i = 0; i < 5; ++i) {
        DrawCard(i, playerHand_);
        DrawCard(i, computerHand_);
    }
    playerCount_ = 5;
    computerCount_ = 5;
    deckCount_ = static_cast<int16_t>(shapes_->NumShapes - 10);
    discardCount_ = 0;
    return shapes_->Shapes[start];
}

bool Cards::DrawCard(int slot, Hand& hand) {
    // The order holds every index of the table once, so the first free shape of the table it
    // names is the next card, and none is left when it names none.
    const int count = shapes_->NumShapes;
    const auto next = std::find_if(order_.begin(), order_.end(), [&](int8_t x) {
        return x >= 0 && x < count && !shapeUsed_[static_cast<std::size_t>(x)];
    });
    if (next == order_.end()) {
        deckCount_ = 0;
        return false;
    }
    if (slot < 0 || slot >= kHandCapacity) return false;
    const auto x = static_cast<std::size_t>(*next);
    shapeUsed_[x] = true;
    hand[static_cast<std::size_t>(slot)] = shapes_->Shapes[x];
    return true;
}

bool Cards::TakeFromDeck(Side side) {
    deckCount_ = static_cast<int16_t>(std::max(deckCount_ - 1, 0));
    // Only a card that really went into the hand counts: a loaded game whose deck count runs
    // ahead of its undealt shapes, or a full hand, must not gain a blank card.
    if (deckCount_ == 0 || !DrawCard(CountFor(side), HandFor(side))) return false;
    ++CountFor(side);
    return true;
}

void Cards::Discard(Side side, int card) {
    if (card < 0 || card >= kHandCapacity) return;
    Hand& hand = HandFor(side);
    std::copy(hand.begin() + card + 1, hand.end(), hand.begin() + card);
    --CountFor(side);
    ++discardCount_;
}

std::array<bool, kShapeTableRows> Cards::OutOfPlay() const {
    std::array<bool, kShapeTableRows> out = shapeUsed_;
    for (const Side side : {Side::Player, Side::Computer}) {
        const Hand& hand = HandOf(side);
        for (int card = 0; card < CountOf(side) && card < kHandCapacity; ++card) {
            for (int shape = 0; shape < shapes_->NumShapes; ++shape) {
                if (shapes_->Shapes[static_cast<std::size_t>(shape)] == hand[static_cast<std::size_t>(card)]) {
                    out[static_cast<std::size_t>(shape)] = false;
                }
            }
        }
    }
    return out;
}

void Cards::Restore(const Hand& player, int16_t playerCount, const Hand& computer, int16_t computerCount,
                    const std::array<bool, kShapeTableRows>& used, int16_t deckCount, int16_t discardCount,
                    const DeckOrder& order) {
    playerHand_ = player;
    playerCount_ = playerCount;
    computerHand_ = computer;
    computerCount_ = computerCount;
    shapeUsed_ = used;
    deckCount_ = deckCount;
    discardCount_ = discardCount;
    order_ = order;
}

}  // namespace zendrix
