// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The master computer. It sees only a view, as the expert does, and plays by the same rules of
// a turn; it chooses by looking a turn further. For every turn the rules allow it, it goes
// through the other side's possible hands: the chance that the other side matches and with which
// of its shapes (the one that leaves the master the fewest shapes first), or else the move the
// expert would make in its place; then whether the master's own hand matches on the turn after.
// Among the cards it could play, it keeps those that many of the shapes it has not seen show.
// Once the deck has nothing left to give, the other side's hand is what the master has not seen:
// it then plays each turn through the turns that follow, the other side choosing as the expert
// would.
// Nothing in it is random, so a position gives one move.
//
// The weighing comes in slices (ThinkSome), so a window can answer its player between them.

#include <array>
#include <memory>
#include <vector>

#include "game/computer/computer_player.h"
#include "game/computer/computer_view.h"
#include "game/computer/expert_player.h"
#include "game/rules/shape_reach.h"

namespace zendrix {

class MasterPlayer {
public:
    // How many turns one slice weighs.
    static constexpr int kTurnsPerSlice = 16;
    // How many turns after its own the master plays through once the hands are known.
    static constexpr int kTurnsPlayedThrough = 32;

    // Begins a turn on the view; nothing is weighed yet.
    void Begin(const ComputerView& view, const ShapeTable& shapes);
    // Weighs the next few turns. False once every turn is weighed (at once when the rules leave
    // only one).
    bool ThinkSome();
    // The turn that did best, carried out by the given computer's rules of a turn.
    ComputerMove Conclude(ComputerPlayer& carrier);

    // What the master weighs, as a watched turn tells it: the turns the rules allow it (0 when
    // they leave one), how many of them are weighed so far, and the other side's replies weighed.
    int TurnsToWeigh() const { return turns_.size() > 1 ? static_cast<int>(turns_.size()) : 0; }
    int TurnsWeighed() const { return weighed_; }
    int RepliesWeighed() const { return replies_; }

private:
    double Value(const WeighedTurn& turn);
    double Ease(ShapeSet hand) const;
    const WeighedTurn& QuickChoice(const std::vector<WeighedTurn>& turns, ShapeSet own) const;
    double Expectation(const WeighedTurn& turn, ShapeSet mine, ShapeSet outOfPlay);
    double PlayedThrough(const WeighedTurn& turn, ShapeSet mine, ShapeSet theirs, ShapeSet outOfPlay);

    std::unique_ptr<ShapeReach> reach_;
    ComputerView view_{};
    KnownShapes known_{};
    ShapeSet allShapes_ = 0;
    std::vector<WeighedTurn> turns_;
    std::vector<double> values_;
    std::vector<WeighedTurn> scratch_;
    std::array<int, kShapeTableRows> reachedBy_{};  // how many unseen shapes reach each one
    int moves_ = 0;
    int weighed_ = 0;
    int replies_ = 0;
};

}  // namespace zendrix
