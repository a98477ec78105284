// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/card_conservation.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/present/texts.h"
#include "storage/storage_texts.h"

namespace zendrix {

namespace {

// Checks a saved position against the shape table in stages and returns the first problem: marks
// beyond the table's end, then cards in the hands, then the deck and discard counts. One
// ShapeAssignment serves both hands, so a shape taken for the player's hand cannot serve the
// computer's as well. A problem pairs a text for the player with a detail that names the card or
// the key; cards are numbered from 1 there, so card 0 of side 'U' reads U001.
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

    SavedGameRead Hand(char side, const zendrix::Hand& hand, int count) {
        const text::Message part = side == 'U' ? text::kPartYourCard : text::kPartComputersCard;
        for (int card = 0; card < count; ++card) {
            const Problem problem = Take(hand[static_cast<std::size_t>(card)]);
            if (!problem.why.Text().empty()) {
                return {text::Format(problem.why, {part}), "card " + CardName(side, card) + " " + problem.detail};
            }
        }
        return {};
    }

private:
    struct Problem {
        text::Message why;  // with %1 for the card
        const char* detail = "";
    };

    // Why the card cannot be held; the empty message when it can.
    Problem Take(const Figure& card) {
        // The flags remember how near the card came to a match, which picks the message below. A
        // taken copy does not end the search: if shapes 4 and 9 are equal and both dealt, the
        // first such card takes 4, the second 9, and a third is held twice.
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
        if (!inTable) return {text::kCardNotInTable, "is no shape of the table"};
        if (dealt) return {text::kCardHeldTwice, "is held twice"};
        return {text::kCardNotDealt, "is a shape that USED does not list"};
    }

    const SavedGame& position_;
    const ShapeTable& shapes_;
    std::array<bool, kShapeTableRows> taken_{};
};

SavedGameRead CountsProblem(const SavedGame& position, const ShapeTable& shapes) {
    const auto& used = position.ShapeUsed;
    const int dealt = static_cast<int>(std::count(used.begin(), used.begin() + shapes.NumShapes, true));
    const int undealt = shapes.NumShapes - dealt;
    // With 40 shapes and 11 dealt, 29 are undealt and the count must be 30, as NewDeal leaves it.
    // Once all are dealt both 1 and 0 pass: 1 after the last card is drawn, 0 after the next
    // attempt.
    if (position.DeckCount != undealt + 1 && !(position.DeckCount == 0 && undealt == 0)) {
        return {std::string(text::kDeckDoesNotAddUp), "ACNT is " + std::to_string(position.DeckCount) + " with " +
                                                          std::to_string(undealt) + " shapes undealt"};
    }
    const int held = position.PlayerCardCount + position.ComputerCardCount;
    // The 1 is the starting figure, dealt but in no hand: 13 dealt with 10 held must leave 2
    // discards.
    if (position.DiscardCount != dealt - 1 - held) {
        return {std::string(text::kDiscardsDoNotAddUp),
                "DCNT is " + std::to_string(position.DiscardCount) + " where " + std::to_string(dealt) +
                    " shapes dealt leave " + std::to_string(dealt - 1 - held) + " beside " + std::to_string(held) +
                    " cards in the hands and the starting figure"};
    }
    return {};
}

}  // namespace

SavedGameRead CardConservationProblem(const SavedGame& position, const ShapeTable& shapes) {
    const auto& used = position.ShapeUsed;
    // This has to be tested here, because the later checks read only the first NumShapes marks and
    // would miss one past them.
    if (const auto beyond = std::find(used.begin() + shapes.NumShapes, used.end(), true); beyond != used.end()) {
        return {std::string(text::kUnknownShapeDealt), "USED lists shape " + std::to_string(beyond - used.begin()) +
                                                            " of a table of " + std::to_string(shapes.NumShapes) +
                                                            " shapes"};
    }
    ShapeAssignment assignment(position, shapes);
    SavedGameRead problem = assignment.Hand('U', position.PlayerHand, position.PlayerCardCount);
    if (problem) problem = assignment.Hand('C', position.ComputerHand, position.ComputerCardCount);
    return problem ? CountsProblem(position, shapes) : problem;
}

}  // namespace zendrix
