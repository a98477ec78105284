// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/card_conservation.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/texts.h"

namespace zendrix {

namespace {

// Tests whether a position's hands, used marks, deck count and discards can all come from one
// shape table. CardConservationProblem looks for marks beyond the table first, then has one
// ShapeAssignment claim a table row for each card of both hands, and compares the counts last; the
// first problem found is the one returned. An empty string means no problem at each step. Card
// names count from 1, so side 'U' with index 0 gives U001.
std::string CardName(char side, int card) {
    char name[8];
    std::snprintf(name, sizeof name, "%c%03d", side, card + 1);
    return name;
}

// Assigns each card of a hand its own shape; a table may hold the same figure twice, and either
// copy serves.
class ShapeAssignment {
public:
    ShapeAssignment(const SavedGame& position, const ShapeTable& shapes) : position_(position), shapes_(shapes) {}

    // Stops at the first card that finds no row. Rows claimed here stay claimed for the next hand.
    std::string Hand(char side, const zendrix::Hand& hand, int count) {
        for (int card = 0; card < count; ++card) {
            const std::string_view problem = Take(hand[static_cast<std::size_t>(card)]);
            if (!problem.empty()) return text::Format(problem, {CardName(side, card)});
        }
        return {};
    }

private:
    // Why the card cannot be held, with %1 for the card's name; the empty message when it can.
    text::Message Take(const Figure& card) {
        // With a figure at rows 3 and 7, both dealt, the first card takes 3 and the second 7; a
        // third finds no free row and is reported as held twice.
        bool inTable = false, dealt = false;
        for (std::size_t k = 0; k < static_cast<std::size_t>(shapes_.NumShapes); ++k) {
            if (shapes_.Shapes[k] != card) continue;
            inTable = true;
            if (!position_.ShapeUsed[k]) continue;
            dealt = true;
            if (taken_[k]) continue;
            taken_[k] = true;
            return {};
        }
        if (!inTable) return text::kCardNotInTable;
        return dealt ? text::kCardHeldTwice : text::kCardNotDealt;
    }

    const SavedGame& position_;
    const ShapeTable& shapes_;
    std::array<bool, kShapeTableRows> taken_{};
};

std::string CountsProblem(const SavedGame& position, const ShapeTable& shapes) {
    const auto& used = position.ShapeUsed;
    const int dealt = static_cast<int>(std::count(used.begin(), used.begin() + shapes.NumShapes, true));
    const int undealt = shapes.NumShapes - dealt;
    // With 40 shapes and 11 dealt, 29 are undealt and the count must be 30. Once none is left,
    // both 1 and 0 pass: the last card drawn leaves 1, and the next pass makes it 0.
    if (position.DeckCount != undealt + 1 && !(position.DeckCount == 0 && undealt == 0)) {
        return text::DeckDoesNotAddUp(position.DeckCount, undealt);
    }
    const int held = position.PlayerCardCount + position.ComputerCardCount;
    // The 1 is the starting figure, which is dealt but never held: 11 dealt and 10 held leave 0
    // discards.
    if (position.DiscardCount != dealt - 1 - held) {
        return text::DiscardsDoNotAddUp(position.DiscardCount, dealt, dealt - 1 - held, held);
    }
    return {};
}

}  // namespace

std::string CardConservationProblem(const SavedGame& position, const ShapeTable& shapes) {
    const auto& used = position.ShapeUsed;
    // Must be looked for here, since the later steps read only the first NumShapes marks.
    if (const auto beyond = std::find(used.begin() + shapes.NumShapes, used.end(), true); beyond != used.end()) {
        return text::UsedBeyondTable(static_cast<int>(beyond - used.begin()), shapes.NumShapes);
    }
    ShapeAssignment assignment(position, shapes);
    std::string problem = assignment.Hand('U', position.PlayerHand, position.PlayerCardCount);
    // The same assignment serves both hands, so a row the player's card took is gone for the
    // computer's.
    if (problem.empty()) problem = assignment.Hand('C', position.ComputerHand, position.ComputerCardCount);
    return problem.empty() ? CountsProblem(position, shapes) : problem;
}

}  // namespace zendrix
