// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/master_player.h"

#include <algorithm>
#include <bit>

#include "game/rules/board.h"

namespace zendrix {

namespace {

constexpr int kMaster = 0;
constexpr int kOther = 1;
// A match that ends the game counts for more than any other card.
constexpr double kWinWeight = 10.0;
constexpr double kWon = 1e9;  // the master's last card
// How much the expert's own weighing of a turn counts beside the master's look further ahead, and
// how much the ease of the cards it keeps: measured by self-play, the blend does better than
// any of them alone.
constexpr double kExpertCostWeight = 3.0;
constexpr double kKeptCardsWeight = 40.0;

struct RankedShape {
    int shape;
    int leftOver;  // the shapes the master might still hold or draw that a figure of it reaches
};

Figure Centred(const Figure& figure) {
    Board board(figure);
    board.Centre();
    return board.Sticks();
}

}  // namespace

void MasterPlayer::Begin(const ComputerView& view, const ShapeTable& shapes) {
    ShapeReach& reach = ReachFor(reach_, shapes);
    view_ = view;
    known_ = KnownFrom(view, reach);
    allShapes_ = reach.NumShapes() >= 64 ? ~ShapeSet{0} : ShapeBit(reach.NumShapes()) - 1;
    moves_ = WeighTurns(reach, view.board, known_, turns_);
    reachedBy_.fill(0);
    for (ShapeSet rest = known_.unseen; rest != 0; rest &= rest - 1) {
        const int shape = std::countr_zero(rest);
        for (ShapeSet reached = reach.ReachOfShape(shape); reached != 0; reached &= reached - 1) {
            ++reachedBy_[static_cast<std::size_t>(std::countr_zero(reached))];
        }
    }
    values_.assign(turns_.size(), 0.0);
    weighed_ = 0;
    replies_ = 0;
}

bool MasterPlayer::ThinkSome() {
    const int end = std::min(weighed_ + kTurnsPerSlice, TurnsToWeigh());
    for (; weighed_ < end; ++weighed_) {
        const WeighedTurn& turn = turns_[static_cast<std::size_t>(weighed_)];
        values_[static_cast<std::size_t>(weighed_)] = Value(turn);
    }
    return weighed_ < TurnsToWeigh();
}

ComputerMove MasterPlayer::Conclude(ComputerPlayer& carrier) {
    // The best value; among equals, the first in the order of the search.
    const auto best = static_cast<std::size_t>(std::max_element(values_.begin(), values_.end()) - values_.begin());
    const WeighedTurn& turn = turns_[best];
    return carrier.Carry(view_.board, turn.stick, turn.place, view_.hand, CardOfShape(view_, *reach_, turn.shape),
                         static_cast<int16_t>(moves_));
}

double MasterPlayer::Value(const WeighedTurn& turn) {
    ShapeSet mine = known_.own;
    ShapeSet outOfPlay = allShapes_ & ~known_.unseen & ~known_.own;
    if (turn.shape >= 0) {
        mine &= ~ShapeBit(turn.shape);
        outOfPlay |= ShapeBit(turn.shape);
        if (mine == 0) return kWon;
    }
    // Every shape the deck could still give is in the other side's hand.
    if (view_.opponentCount >= std::popcount(known_.unseen)) {
        return PlayedThrough(turn, mine, known_.unseen, outOfPlay);
    }
    return Expectation(turn, mine, outOfPlay) - kExpertCostWeight * turn.cost + kKeptCardsWeight * Ease(mine);
}

// The master's choice without looking ahead, as it plays its own turns through: the expert's
// weighing and the ease of the cards it keeps; the first of the best.
const WeighedTurn& MasterPlayer::QuickChoice(const std::vector<WeighedTurn>& turns, ShapeSet own) const {
    const auto value = [&](const WeighedTurn& turn) {
        const ShapeSet kept = turn.shape >= 0 ? own & ~ShapeBit(turn.shape) : own;
        return -kExpertCostWeight * turn.cost + kKeptCardsWeight * Ease(kept);
    };
    return *std::max_element(turns.begin(), turns.end(),
                             [&](const WeighedTurn& a, const WeighedTurn& b) { return value(a) < value(b); });
}

// How easily the cards of a hand come up: for each, how many of the shapes the other side may
// play (those the master has not seen) show it within one move, as a share of the table. A card
// few of them show is worth playing while a figure does.
double MasterPlayer::Ease(ShapeSet hand) const {
    int reachedBy = 0;
    for (ShapeSet rest = hand; rest != 0; rest &= rest - 1) {
        reachedBy += reachedBy_[static_cast<std::size_t>(std::countr_zero(rest))];
    }
    return static_cast<double>(reachedBy) / std::max(reach_->NumShapes(), 1);
}

// The expected change of the other side's cards less the master's own over the other side's
// reply and the master's next turn: a match takes a card away, a failure gives one while the
// deck has any.
double MasterPlayer::Expectation(const WeighedTurn& turn, ShapeSet mine, ShapeSet outOfPlay) {
    ShapeReach& reach = *reach_;
    const ShapeSet unseen = known_.unseen;
    const int unseenCount = std::popcount(unseen);
    const int theirCount = view_.opponentCount;
    const int undrawn = unseenCount - theirCount;
    const bool drew = turn.shape < 0 && view_.deckCount - 1 > 0;
    const int myCount = std::popcount(mine) + (drew ? 1 : 0);
    const double drawAfter = view_.deckCount - (drew ? 1 : 0) - 1 > 0 ? 1.0 : 0.0;
    // The master's chance of a match on a figure of this reach, with the card it may have drawn.
    const auto myChance = [&](ShapeSet reachLeft) {
        if ((reachLeft & mine) != 0) return 1.0;
        if (!drew) return 0.0;
        return static_cast<double>(std::popcount(reachLeft & unseen)) / unseenCount;
    };
    const double myWeight = myCount == 1 ? kWinWeight : 1.0;
    const auto myTurn = [&](double chance) { return myWeight * chance - (1.0 - chance) * drawAfter; };

    // The shapes the other side could match, in the order it would play them.
    RankedShape ranked[kShapeTableRows];
    int k = 0;
    for (ShapeSet open = reach.Reach(turn.figure) & unseen; open != 0; open &= open - 1) {
        const int shape = std::countr_zero(open);
        ranked[k++] = {shape, std::popcount(reach.ReachOfShape(shape) & ~outOfPlay & ~ShapeBit(shape))};
    }
    std::sort(ranked, ranked + k, [](const RankedShape& a, const RankedShape& b) {
        return a.leftOver != b.leftOver ? a.leftOver < b.leftOver : a.shape < b.shape;
    });
    double value = 0.0;
    double noneYet = 1.0;  // the chance that its hand holds none of the shapes ranked before
    for (int j = 0; j < k && undrawn >= 0; ++j) {
        const double playsIt = noneYet * theirCount / (unseenCount - j);
        value += theirCount == 1 ? -playsIt * kWinWeight
                                 : playsIt * (-1.0 + myTurn(myChance(reach.ReachOfShape(ranked[j].shape))));
        noneYet *= std::max(0.0, static_cast<double>(undrawn - j) / (unseenCount - j));
        ++replies_;
    }
    // No match: it draws while the deck has a card and moves as the expert would.
    WeighTurns(reach, turn.figure, {0, allShapes_ & ~outOfPlay, myCount}, scratch_);
    ++replies_;
    value += noneYet * (drawAfter + myTurn(myChance(reach.Reach(ExpertChoice(scratch_).figure))));
    return value;
}

// With every card the deck could give already in a hand, the other side's hand is known: the
// turns that follow are played through, the other side choosing as the expert would and the
// master by its quick choice; a win sooner counts for more, else the cards each side holds at
// the end.
double MasterPlayer::PlayedThrough(const WeighedTurn& turn, ShapeSet mine, ShapeSet theirs, ShapeSet outOfPlay) {
    ShapeSet hands[2] = {mine, theirs};
    Figure board = Centred(turn.figure);
    for (int ahead = 0; ahead < kTurnsPlayedThrough; ++ahead) {
        const int side = ahead % 2 == 0 ? kOther : kMaster;
        const ShapeSet own = hands[side];
        WeighTurns(*reach_, board, {own, allShapes_ & ~outOfPlay & ~own, std::popcount(hands[1 - side])}, scratch_);
        const WeighedTurn& reply = side == kMaster ? QuickChoice(scratch_, own) : ExpertChoice(scratch_);
        ++replies_;
        if (reply.shape >= 0) {
            hands[side] &= ~ShapeBit(reply.shape);
            outOfPlay |= ShapeBit(reply.shape);
            if (hands[side] == 0) return (side == kMaster ? 1.0 : -1.0) * kWinWeight * (kTurnsPlayedThrough - ahead);
        }
        board = Centred(reply.figure);
    }
    return std::popcount(hands[kOther]) - std::popcount(hands[kMaster]) - kExpertCostWeight * turn.cost;
}

}  // namespace zendrix
