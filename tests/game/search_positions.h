// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Positions for the computer's search: figures in each of the twelve orientations, random
// connected figures, one-stick moves of a figure, and damaged figures such as a bad shape table
// can hold (a repeated stick, a coordinate off the grid).

#include <algorithm>
#include <random>
#include <vector>

#include "core/figure.h"
#include "figure_builders.h"
#include "game/rules/board.h"

namespace zendrix::testing {

constexpr int kBoardSize = 5000;

// Orientation 1 to 12 in the order the search tries them.
inline Figure Orientation(Figure figure, int order) {
    const int group = (order - 1) / 4;
    if (group == 1) MirrorTopBottom(figure, kBoardSize);
    if (group == 2) MirrorLeftRight(figure, kBoardSize);
    for (int turn = 0; turn < (order - 1) % 4; ++turn) QuarterTurn(figure, kBoardSize);
    return figure;
}

// Moved by whole cells; a card or a board figure stands anywhere.
inline Figure ShiftedCells(const Figure& figure, int cellsRight, int cellsDown) {
    return Shifted(figure, cellsRight * kGridStep, cellsDown * kGridStep);
}

inline Figure Centred(const Figure& figure) {
    Board board;
    board.SetFigure(figure);
    board.Centre();
    return board.Sticks();
}

// Shapes that no single stick move of StraightRow() reaches in any orientation: a straight row
// minus one stick has no square and no point where four sticks meet.
inline std::vector<Figure> ShapesAwayFromStraightRow() {
    const Figure squareWithTail = MakeFigure({{2, 2, 'h'}, {2, 3, 'h'}, {2, 2, 'v'}, {3, 2, 'v'}, {3, 3, 'h'}});
    std::vector<Figure> shapes;
    for (int order = 1; order <= 8; ++order) shapes.push_back(Orientation(squareWithTail, order));
    for (int order = 1; order <= 4; ++order) shapes.push_back(Orientation(PlusWithTail(), order));
    return shapes;
}

// A straight row whose first stick, stood upright on its right end, gives the first valid
// placement of the scan (standing on its own left end it touches nothing): the stick goes from
// (500, 1000, 2000, 2000) to (1000, 1000, 1500, 2000).
inline Figure StraightRowFirstMove() {
    Figure moved = StraightRow();
    moved[0] = StickRow({2, 3, 'v'});
    return moved;
}

// Cards that no one-stick move of StraightRow() shows, repeated as often as the count asks.
inline std::vector<Figure> UnreachableHand(int count) {
    const std::vector<Figure> shapes = ShapesAwayFromStraightRow();
    std::vector<Figure> hand;
    for (int k = 0; k < count; ++k) hand.push_back(shapes[static_cast<std::size_t>(k) % shapes.size()]);
    return hand;
}

class PositionMaker {
public:
    explicit PositionMaker(uint32_t seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool OneIn(int n) { return Below(n) == 0; }

    // Grown stick by stick, each new stick sharing an end with one already placed.
    Figure ConnectedFigure() {
        std::vector<FigureRow> rows{StickRow({3 + Below(4), 3 + Below(4), OneIn(2) ? 'h' : 'v'})};
        while (rows.size() < kSticks) {
            const FigureRow& from = rows[static_cast<std::size_t>(Below(static_cast<int>(rows.size())))];
            const bool atStart = OneIn(2);
            const int x = atStart ? from[X1] : from[X2];
            const int y = atStart ? from[Y1] : from[Y2];
            FigureRow next{};
            switch (Below(4)) {
                case 0: next = Row(x, x + kGridStep, y, y); break;
                case 1: next = Row(x - kGridStep, x, y, y); break;
                case 2: next = Row(x, x, y, y + kGridStep); break;
                default: next = Row(x, x, y - kGridStep, y); break;
            }
            if (std::find(rows.begin(), rows.end(), next) == rows.end()) rows.push_back(next);
        }
        std::shuffle(rows.begin(), rows.end(), random_);
        Figure figure{};
        std::copy(rows.begin(), rows.end(), figure.begin());
        return figure;
    }

    // Some valid figure one stick move away from the given one, as a card would show it.
    Figure OneMoveAway(const Figure& figure) {
        for (;;) {
            Figure moved = figure;
            moved[static_cast<std::size_t>(Below(kSticks))] =
                StickRow({Below(10), Below(10), OneIn(2) ? 'h' : 'v'});
            if (moved != figure && !HasRepeatedRow(moved) && CheckCandidateConnected(moved)) return moved;
        }
    }

    Figure AnyOrientation(const Figure& figure) { return ShiftedCells(Orientation(figure, 1 + Below(12)), Below(3), Below(3)); }

    // One stick laid on another, or one end half a cell off the grid.
    Figure Damaged(Figure figure) {
        const auto i = static_cast<std::size_t>(Below(kSticks));
        if (OneIn(2)) {
            figure[i] = figure[(i + 1) % kSticks];
        } else {
            auto& coordinate = figure[i][static_cast<std::size_t>(Below(4))];
            coordinate = ToCoordinate(coordinate + kGridStep / 2);
        }
        return figure;
    }

    // Cards close to the figure (its own orientations, one move away), unrelated ones, and now
    // and then a damaged one.
    std::vector<Figure> HandFor(const Figure& figure, int count) {
        std::vector<Figure> hand;
        for (int k = 0; k < count; ++k) {
            Figure card{};
            switch (Below(8)) {
                case 0: card = AnyOrientation(figure); break;
                case 1: case 2: card = AnyOrientation(OneMoveAway(figure)); break;
                case 3: card = Damaged(AnyOrientation(OneMoveAway(figure))); break;
                default: card = ConnectedFigure(); break;
            }
            hand.push_back(card);
        }
        return hand;
    }

private:
    static FigureRow Row(int x1, int x2, int y1, int y2) {
        return {ToCoordinate(x1), ToCoordinate(x2), ToCoordinate(y1), ToCoordinate(y2)};
    }

    std::mt19937 random_;
};

}  // namespace zendrix::testing
