// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/self_play.h"

#include <algorithm>
#include <atomic>
#include <random>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "game/computer/computers.h"
#include "game/rules/board.h"
#include "game/rules/cards.h"

namespace zendrix {

namespace {

// Plays a batch of games between two computer levels and counts who won. Each worker draws game
// numbers from one shared atomic counter, plays that game to its end on a generator seeded from
// the batch seed and the number, and stores the outcome in the slot of that number. Outcomes name
// the winner by who began, so once the threads have joined, the calling thread turns them into
// wins of the first or the second level.
enum class Outcome { OpenerWon, Other, Unfinished };

// The side that begins is the player's side of the deal, as in a game against a person.
Outcome PlayOneGame(ComputerLevel opening, ComputerLevel other, const ShapeTable& shapes, Computers& computers,
                    std::mt19937& random) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    Cards cards(shapes);
    // The game's one draw from the generator: it picks the deal number, and the order of the deck
    // follows from that.
    Board board(cards.NewDeal(DeckOrderOf(RandomDealNumber(uniform(random)), shapes.NumShapes)));
    Side side = Side::Player;
    // With the deck empty and no card played, nothing is left to chance: the same board before the
    // same side's turn repeats for ever.
    std::set<std::pair<Figure, Side>> seenSinceCard;
    for (int turn = 0; turn < kSelfPlayTurns; ++turn) {
        // The deck is tested first, so boards are recorded only once it is empty; emplace reports
        // false when the same board and side are already in the set.
        if (cards.DeckCount() == 0 && !seenSinceCard.emplace(board.Sticks(), side).second) return Outcome::Unfinished;
        const ComputerLevel level = side == Side::Player ? opening : other;
        const ComputerMove move = computers.Decide(level, ViewFor(cards, board.Sticks(), side), shapes, false);
        board.SetFigure(move.after);
        if (move.matched) {
            cards.Discard(side, move.card);
            // A played card changes a hand, so boards seen before it prove nothing about those
            // after it.
            seenSinceCard.clear();
            if (cards.CountOf(side) < 1) return side == Side::Player ? Outcome::OpenerWon : Outcome::Other;
        } else {
            cards.TakeFromDeck(side);
        }
        side = side == Side::Player ? Side::Computer : Side::Player;
    }
    return Outcome::Unfinished;
}

// The games numbered from `next` on, one at a time, until all are taken.
void PlayGamesFrom(std::atomic<int>& next, ComputerLevel first, ComputerLevel second, const ShapeTable& shapes,
                   int games, uint32_t seed, std::vector<Outcome>& outcomes) {
    Computers computers;
    // Each number is handed out once, whichever thread asks; a thread stops at the first number
    // that is not below games.
    for (int game = next++; game < games; game = next++) {
        std::seed_seq gameSeed{seed, static_cast<uint32_t>(game)};
        std::mt19937 random(gameSeed);
        const bool firstOpens = game % 2 == 0;
        outcomes[static_cast<std::size_t>(game)] =
            PlayOneGame(firstOpens ? first : second, firstOpens ? second : first, shapes, computers, random);
    }
}

}  // namespace

SelfPlayTally PlaySelfGames(ComputerLevel first, ComputerLevel second, const ShapeTable& shapes, int games,
                            uint32_t seed, int jobs) {
    // Sized before a thread starts and never resized, so the workers write to separate elements
    // without a lock.
    std::vector<Outcome> outcomes(static_cast<std::size_t>(std::max(games, 0)), Outcome::Unfinished);
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    // The calling thread plays too, hence the minus one: 8 jobs for 3 games are cut to 3 and start
    // 2 helpers, and with no games there are none.
    const int helpers = std::clamp(jobs, 1, std::max(games, 1)) - 1;
    for (int i = 0; i < helpers; ++i) {
        threads.emplace_back(PlayGamesFrom, std::ref(next), first, second, std::cref(shapes), games, seed,
                             std::ref(outcomes));
    }
    PlayGamesFrom(next, first, second, shapes, games, seed, outcomes);
    for (std::thread& thread : threads) thread.join();

    SelfPlayTally tally;
    for (int game = 0; game < games; ++game) {
        const Outcome outcome = outcomes[static_cast<std::size_t>(game)];
        const bool firstOpens = game % 2 == 0;
        // In game 3 the second level begins, so firstOpens is false: OpenerWon then counts for the
        // second level and Other for the first.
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
