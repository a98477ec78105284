// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/self_play.h"

#include <random>
#include <set>
#include <utility>

#include "game/computer/computers.h"
#include "game/rules/board.h"
#include "game/rules/cards.h"

namespace zendrix {

namespace {

enum class Outcome { OpenerWon, Other, Unfinished };

// The side that begins is the player's side of the deal, as in a game against a person.
Outcome PlayOneGame(ComputerLevel opening, ComputerLevel other, const ShapeTable& shapes, Computers& computers,
                    std::mt19937& random) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Cards cards(shapes);
    Board board(cards.NewDeal(DeckOrderOf(RandomDealNumber(uniform(random)), shapes.NumShapes)));
    Side side = Side::Player;
    // With the deck empty and no card played, nothing is left to chance: the same board before the
    // same side's turn repeats for ever.
    std::set<std::pair<Figure, Side>> seenSinceCard;
    for (int turn = 0; turn < kSelfPlayTurns; ++turn) {
        if (cards.DeckCount() == 0 && !seenSinceCard.emplace(board.Sticks(), side).second) return Outcome::Unfinished;
        const ComputerLevel level = side == Side::Player ? opening : other;
        const ComputerMove move = computers.Decide(level, ViewFor(cards, board.Sticks(), side), shapes, false);
        board.SetFigure(move.after);
        if (move.matched) {
            cards.Discard(side, move.card);
            seenSinceCard.clear();
            if (cards.CountOf(side) < 1) return side == Side::Player ? Outcome::OpenerWon : Outcome::Other;
        } else {
            cards.TakeFromDeck(side);
        }
        side = side == Side::Player ? Side::Computer : Side::Player;
    }
    return Outcome::Unfinished;
}

}  // namespace

SelfPlayTally PlaySelfGames(ComputerLevel first, ComputerLevel second, const ShapeTable& shapes, int games,
                            uint32_t seed) {
    std::mt19937 random(seed);
    Computers computers;
    SelfPlayTally tally;
    for (int game = 0; game < games; ++game) {
        const bool firstOpens = game % 2 == 0;
        const Outcome outcome = PlayOneGame(firstOpens ? first : second, firstOpens ? second : first, shapes,
                                            computers, random);
        if (outcome == Outcome::Unfinished) {
            ++tally.unfinished;
        } else if ((outcome == Outcome::OpenerWon) == firstOpens) {
            ++tally.firstWins;
        } else {
            ++tally.secondWins;
        }
    }
    return tally;
}

}  // namespace zendrix
