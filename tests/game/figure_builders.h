// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Figures for tests, written as grid sticks: a corner point in grid cells and a direction.

#include <initializer_list>

#include "core/figure.h"

namespace zendrix::testing {

struct GridStick {
    int x = 0;             // grid cells from the left
    int y = 0;             // grid cells from the top
    char direction = 'h';  // 'h' to the right, 'v' downwards
};

inline FigureRow StickRow(GridStick stick) {
    const int x = stick.x * kGridStep;
    const int y = stick.y * kGridStep;
    const bool horizontal = stick.direction == 'h';
    return {static_cast<int16_t>(x), static_cast<int16_t>(horizontal ? x + kGridStep : x), static_cast<int16_t>(y),
            static_cast<int16_t>(horizontal ? y : y + kGridStep)};
}

inline Figure MakeFigure(std::initializer_list<GridStick> sticks) {
    Figure figure{};
    int i = 0;
    for (GridStick stick : sticks) figure[i++] = StickRow(stick);
    return figure;
}

inline Figure Normalized(Figure figure) {
    NormalizeFigure(figure);
    return figure;
}

// Moved by twips.
inline Figure Shifted(Figure figure, int dx, int dy) {
    for (FigureRow& row : figure) {
        row = {ToCoordinate(row[X1] + dx), ToCoordinate(row[X2] + dx), ToCoordinate(row[Y1] + dy),
               ToCoordinate(row[Y2] + dy)};
    }
    return figure;
}

// Five lying sticks in a row, the left end at (x, y) in twips.
inline Figure StraightRowAt(int x, int y) {
    Figure figure{};
    for (int j = 0; j < kSticks; ++j) {
        const auto left = static_cast<int16_t>(x + j * kGridStep);
        figure[j] = {left, static_cast<int16_t>(left + kGridStep), static_cast<int16_t>(y), static_cast<int16_t>(y)};
    }
    return figure;
}

// A few connected shapes used throughout.
inline Figure StraightRow() { return MakeFigure({{1, 4, 'h'}, {2, 4, 'h'}, {3, 4, 'h'}, {4, 4, 'h'}, {5, 4, 'h'}}); }
inline Figure LShape() { return MakeFigure({{2, 2, 'v'}, {2, 3, 'v'}, {2, 4, 'v'}, {2, 5, 'h'}, {3, 5, 'h'}}); }
inline Figure PlusWithTail() { return MakeFigure({{3, 3, 'h'}, {4, 3, 'h'}, {4, 2, 'v'}, {4, 3, 'v'}, {5, 3, 'h'}}); }

}  // namespace zendrix::testing
