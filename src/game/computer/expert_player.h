// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expert computer. It sees only a view (its own hand, the cards out of play, the board and
// the counts) and weighs every turn the rules allow it: the figure as it stands and every
// one-stick move. It plays a card whenever one matches; among the turns that match, or without
// a match among the moves to a new place, it takes the one that leaves the other side the least
// chance of a match on its next turn and itself the best chance on the turn after.

#include <memory>
#include <vector>

#include "game/computer/computer_player.h"
#include "game/computer/computer_view.h"
#include "game/rules/shape_reach.h"

namespace zendrix {

// What a side knows of the cards, as shapes: its own hand, the shapes it has not seen (the
// other side's hand and the deck), and how many cards the other side holds.
struct KnownShapes {
    ShapeSet own = 0;
    ShapeSet unseen = 0;
    int opponentCount = 0;
};

// One turn the rules allow, weighed as the expert weighs it.
struct WeighedTurn {
    int stick = kNoStick;
    FigureRow place{};
    Figure figure{};
    int shape = -1;   // the shape of the side's own hand that the figure shows, -1 for none
    double cost = 0;  // the other side's chance of a match next, less half the side's own after it
};

// The turns the rules allow on the board, in the order of the search, each with its cost: the
// matching ones when one matches, else the moves to a new place, else the figure as it stands.
// `turns` is reused. Returns how many one-stick moves it looked at.
int WeighTurns(ShapeReach& reach, const Figure& board, const KnownShapes& known, std::vector<WeighedTurn>& turns);
// The expert's choice among them: the first of the least cost.
const WeighedTurn& ExpertChoice(const std::vector<WeighedTurn>& turns);

// A view's knowledge as shapes.
KnownShapes KnownFrom(const ComputerView& view, const ShapeReach& reach);
// The card of the view's hand that holds the shape, -1 for none.
int CardOfShape(const ComputerView& view, const ShapeReach& reach, int shape);

// The reach of a shape table, built once and again only for another table.
ShapeReach& ReachFor(std::unique_ptr<ShapeReach>& reach, const ShapeTable& shapes);

class ExpertPlayer {
public:
    // The turn chosen, carried out by the given computer's rules of a turn.
    ComputerMove Decide(const ComputerView& view, const ShapeTable& shapes, ComputerPlayer& carrier);

private:
    std::unique_ptr<ShapeReach> reach_;
    std::vector<WeighedTurn> turns_;
};

}  // namespace zendrix
