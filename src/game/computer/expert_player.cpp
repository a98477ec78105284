// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/expert_player.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace zendrix {

namespace {

// How much the expert's own chance on the turn after counts against the other side's chance.
constexpr double kOwnChanceWeight = 0.5;

// The chance that n cards drawn from `unseen` shapes hold one of `hits` of them.
double ChanceOfAHit(int unseen, int hits, int n) {
    double none = 1.0;
    for (int i = 0; i < n; ++i) {
        if (unseen - hits - i <= 0) return 1.0;
        none *= static_cast<double>(unseen - hits - i) / static_cast<double>(unseen - i);
    }
    return 1.0 - none;
}

}  // namespace

struct ExpertPlayer::Candidate {
    int stick = kNoStick;
    FigureRow place{};
    Figure figure{};
    int card = -1;  // the card of the hand it shows, -1 for none
};

ShapeReach& ExpertPlayer::ReachFor(const ShapeTable& shapes) {
    if (!reach_ || !reach_->Holds(shapes)) reach_ = std::make_unique<ShapeReach>(shapes);
    return *reach_;
}

ComputerMove ExpertPlayer::Decide(const ComputerView& view, const ShapeTable& shapes, ComputerPlayer& carrier) {
    ShapeReach& reach = ReachFor(shapes);
    std::array<int, kShapeTableRows> cardOfShape;
    cardOfShape.fill(-1);
    ShapeSet own = 0;
    for (int card = view.count - 1; card >= 0; --card) {
        const int shape = reach.ShapeOf(view.hand[static_cast<std::size_t>(card)]);
        if (shape < 0) continue;
        cardOfShape[static_cast<std::size_t>(shape)] = card;
        own |= ShapeBit(shape);
    }
    ShapeSet unseen = 0;
    for (int shape = 0; shape < reach.NumShapes(); ++shape) {
        if (!view.outOfPlay[static_cast<std::size_t>(shape)] && (own & ShapeBit(shape)) == 0) unseen |= ShapeBit(shape);
    }
    const int unseenCount = std::popcount(unseen);

    std::vector<Candidate> candidates;
    const auto consider = [&](int stick, const FigureRow& place, const Figure& figure) {
        const int shape = reach.ShapeOf(figure);
        const int card = shape >= 0 ? cardOfShape[static_cast<std::size_t>(shape)] : -1;
        candidates.push_back({stick, place, figure, card});
    };
    consider(kNoStick, {}, view.board);
    ForEachStickMove(view.board, consider);

    const auto cost = [&](const Candidate& candidate) {
        const ShapeSet leftReach = reach.Reach(candidate.figure);
        const double theirs = ChanceOfAHit(unseenCount, std::popcount(leftReach & unseen), view.opponentCount);
        ShapeSet keep = own;
        if (candidate.card >= 0) keep &= ~ShapeBit(reach.ShapeOf(candidate.figure));
        int leftShapes = 0, mine = 0;
        for (ShapeSet rest = leftReach; rest != 0; rest &= rest - 1) {
            const int shape = std::countr_zero(rest);
            ++leftShapes;
            mine += (reach.ReachOfShape(shape) & keep) != 0;
        }
        const double ours = leftShapes == 0 ? 0.0 : static_cast<double>(mine) / leftShapes;
        return theirs - kOwnChanceWeight * ours;
    };

    const bool anyMatch = std::any_of(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.card >= 0; });
    const bool anyMove = candidates.size() > 1;
    const Candidate* best = nullptr;
    double bestCost = 0;
    for (const Candidate& candidate : candidates) {
        // A card whenever one matches; without one, a stick moves when one can.
        if (anyMatch ? candidate.card < 0 : (anyMove && candidate.stick == kNoStick)) continue;
        const double c = cost(candidate);
        if (!best || c < bestCost) {
            best = &candidate;
            bestCost = c;
        }
    }
    return carrier.Carry(view.board, best->stick, best->place, view.hand, best->card,
                         static_cast<int16_t>(candidates.size() - 1));
}

}  // namespace zendrix
