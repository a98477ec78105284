// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/expert_player.h"

#include <algorithm>
#include <bit>

namespace zendrix {

namespace {

// How much the expert's own chance on the turn after counts against the other side's chance.
constexpr double kOwnChanceWeight = 0.5;

// The chance that n cards drawn from `unseen` shapes hold one of `hits` of them.
double ChanceOfAHit(int unseen, int hits, int n) {
    // Multiplies the chances that each draw misses, without replacement, and takes the rest as the
    // chance of a hit. With 10 unseen, 2 hits and 3 cards: 8/10 * 7/9 * 6/8 is about 0.47, so the
    // result is about 0.53.
    double none = 1.0;
    for (int i = 0; i < n; ++i) {
        // Once the misses are used up the next draw must hit; past this test the divisor below is
        // above zero.
        if (unseen - hits - i <= 0) return 1.0;
        none *= static_cast<double>(unseen - hits - i) / static_cast<double>(unseen - i);
    }
    return 1.0 - none;
}

// Lower is better. With a chance of 0.4 for the other side and 3 of 4 reachable shapes leading
// back to a kept card, the cost is 0.4 - 0.5 * 0.75 = 0.025.
double Cost(ShapeReach& reach, const WeighedTurn& turn, const KnownShapes& known, int unseenCount) {
    const ShapeSet leftReach = reach.Reach(turn.figure);
    const double theirs = ChanceOfAHit(unseenCount, std::popcount(leftReach & known.unseen), known.opponentCount);
    ShapeSet keep = known.own;
    // A card played this turn is gone and cannot be matched again on the turn after.
    if (turn.shape >= 0) keep &= ~ShapeBit(turn.shape);
    int leftShapes = 0, mine = 0;
    // Clearing the lowest set bit visits each reachable shape once; each weighs the same, however
    // many kept cards it reaches.
    for (ShapeSet rest = leftReach; rest != 0; rest &= rest - 1) {
        const int shape = std::countr_zero(rest);
        ++leftShapes;
        mine += (reach.ReachOfShape(shape) & keep) != 0;
    }
    const double ours = leftShapes == 0 ? 0.0 : static_cast<double>(mine) / leftShapes;
    return theirs - kOwnChanceWeight * ours;
}

}  // namespace

int WeighTurns(ShapeReach& reach, const Figure& board, const KnownShapes& known, std::vector<WeighedTurn>& turns) {
    turns.clear();
    const auto consider = [&](int stick, const FigureRow& place, const Figure& figure) {
        const int shape = reach.ShapeOf(figure);
        // A shape outside the side's own hand becomes -1, so the rest of the weighing treats it as
        // no match.
        const bool own = shape >= 0 && (known.own & ShapeBit(shape)) != 0;
        turns.push_back({stick, place, figure, own ? shape : -1, 0.0});
    };
    consider(kNoStick, {}, board);
    ForEachStickMove(board, consider);
    const int moves = static_cast<int>(turns.size()) - 1;

    // A card whenever one matches; without one, a stick moves when one can.
    const bool anyMatch = std::any_of(turns.begin(), turns.end(), [](const WeighedTurn& t) { return t.shape >= 0; });
    const bool anyMove = turns.size() > 1;
    // At least one turn survives: a matching one, a move, or the figure as it stands when no move
    // exists. ExpertChoice dereferences its result and needs that.
    std::erase_if(turns, [&](const WeighedTurn& t) {
        return anyMatch ? t.shape < 0 : (anyMove && t.stick == kNoStick);
    });
    const int unseenCount = std::popcount(known.unseen);
    for (WeighedTurn& turn : turns) turn.cost = Cost(reach, turn, known, unseenCount);
    return moves;
}

// The reference points into the list and lasts only until the list is refilled.
const WeighedTurn& ExpertChoice(const std::vector<WeighedTurn>& turns) {
    return *std::min_element(turns.begin(), turns.end(),
                             [](const WeighedTurn& a, const WeighedTurn& b) { return a.cost < b.cost; });
}

KnownShapes KnownFrom(const ComputerView& view, const ShapeReach& reach) {
    KnownShapes known;
    for (int card = 0; card < view.count; ++card) {
        const int shape = reach.ShapeOf(view.hand[static_cast<std::size_t>(card)]);
        if (shape >= 0) known.own |= ShapeBit(shape);
    }
    for (int shape = 0; shape < reach.NumShapes(); ++shape) {
        if (!view.outOfPlay[static_cast<std::size_t>(shape)] && (known.own & ShapeBit(shape)) == 0) {
            known.unseen |= ShapeBit(shape);
        }
    }
    known.opponentCount = view.opponentCount;
    return known;
}

// Carry takes -1 as no card to play, so a turn without a match can pass its shape straight
// through.
int CardOfShape(const ComputerView& view, const ShapeReach& reach, int shape) {
    if (shape < 0) return -1;
    for (int card = 0; card < view.count; ++card) {
        if (reach.ShapeOf(view.hand[static_cast<std::size_t>(card)]) == shape) return card;
    }
    return -1;
}

ShapeReach& ReachFor(std::unique_ptr<ShapeReach>& reach, const ShapeTable& shapes) {
    if (!reach || !reach->Holds(shapes)) reach = std::make_unique<ShapeReach>(shapes);
    return *reach;
}

ComputerMove ExpertPlayer::Decide(const ComputerView& view, const ShapeTable& shapes, ComputerPlayer& carrier) {
    ShapeReach& reach = ReachFor(reach_, shapes);
    const int moves = WeighTurns(reach, view.board, KnownFrom(view, reach), turns_);
    const WeighedTurn& best = ExpertChoice(turns_);
    return carrier.Carry(view.board, best.stick, best.place, view.hand, CardOfShape(view, reach, best.shape),
                         static_cast<int16_t>(moves));
}

}  // namespace zendrix
