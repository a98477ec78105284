// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expert computer. It sees only a view (its own hand, the cards out of play, the board and
// the counts) and weighs every turn the rules allow it: the figure as it stands and every
// one-stick move. It plays a card whenever one matches; among the turns that match, or without
// a match among the moves to a new place, it takes the one that leaves the other side the least
// chance of a match on its next turn and itself the best chance on the turn after.

#include <memory>

#include "game/computer/computer_player.h"
#include "game/computer/computer_view.h"
#include "game/rules/shape_reach.h"

namespace zendrix {

class ExpertPlayer {
public:
    // The turn chosen, carried out by the given computer's rules of a turn.
    ComputerMove Decide(const ComputerView& view, const ShapeTable& shapes, ComputerPlayer& carrier);

private:
    struct Candidate;
    ShapeReach& ReachFor(const ShapeTable& shapes);

    std::unique_ptr<ShapeReach> reach_;
};

}  // namespace zendrix
