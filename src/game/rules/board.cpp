// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/board.h"

#include <algorithm>

namespace zendrix {

namespace {

// Keeps the sticks and their hit boxes in step: a change of the figure ends in SetFigure, which
// rebuilds every box, so StickAt has no stale box to read. The quarter turn and the mirrors work
// on a copy against the board's size, store it and then call Centre, which moves all rows by one
// CentringShift.
constexpr int kHitMargin = 45;

}  // namespace

void Board::SetFigure(const Figure& figure) {
    sticks_ = figure;
    for (int i = 0; i < kSticks; ++i) {
        const FigureRow& stick = sticks_[i];
        // The margin widens the box on all four sides: a stick with X1 and X2 both 1000 is hit
        // from just above 955 to just below 1045.
        hitBoxes_[i] = {static_cast<float>(stick[X1] - kHitMargin), static_cast<float>(stick[X2] + kHitMargin),
                        static_cast<float>(stick[Y1] - kHitMargin), static_cast<float>(stick[Y2] + kHitMargin)};
    }
}

void Board::MoveStick(int stick, const FigureRow& place) {
    Figure figure = sticks_;
    figure[static_cast<std::size_t>(stick)] = place;
    SetFigure(figure);
}

int Board::StickAt(float x, float y) const {
    for (int i = 0; i < kSticks; ++i) {
        const HitBox& box = hitBoxes_[i];
        if (box.left < x && x < box.right && box.top < y && y < box.bottom) return i;
    }
    return kNoStick;
}

namespace {

// Half the free space, remainder dropped; an offset off the grid moves half a cell on.
int CentringOffset(int boardSize, int figureSize) {
    int offset = (boardSize - figureSize) / 2;
    if (offset % kGridStep != 0) offset += kGridStep / 2;
    return offset;
}

}  // namespace

Shift CentringShift(const Figure& figure) {
    const Bounds bounds = zendrix::FigureBounds(figure);
    // The offset is where the figure's near edge should end up, so its present edge is taken off:
    // offset 2000 with minX1 300 gives dx 1700.
    return {CentringOffset(kBoardWidth, bounds.maxX2 - bounds.minX1) - bounds.minX1,
            CentringOffset(kBoardHeight, bounds.maxY2 - bounds.minY1) - bounds.minY1};
}

FigureRow Shifted(const FigureRow& row, const Shift& shift) {
    return {ToCoordinate(row[X1] + shift.dx), ToCoordinate(row[X2] + shift.dx), ToCoordinate(row[Y1] + shift.dy),
            ToCoordinate(row[Y2] + shift.dy)};
}

FigureRow Oriented(FigureRow row, const Orientation& orientation) {
    if (orientation.mirror == Mirror::TopBottom) MirrorTopBottom(row, kBoardHeight);
    if (orientation.mirror == Mirror::LeftRight) MirrorLeftRight(row, kBoardWidth);
    // The turns must follow the mirror, since the two do not commute; with no mirror set, both
    // tests above fail and only the turns apply.
    for (int turn = 0; turn < orientation.quarterTurns; ++turn) QuarterTurn(row, kBoardWidth);
    return row;
}

void Board::Centre() {
    const Shift shift = CentringShift(sticks_);
    Figure figure = sticks_;
    for (FigureRow& row : figure) row = Shifted(row, shift);
    SetFigure(figure);
}

void Board::Rotate() {
    Figure figure = sticks_;
    QuarterTurn(figure, kBoardWidth);
    SetFigure(figure);
    Centre();
}

void Board::Reflect(Mirror mirror) {
    Figure figure = sticks_;
    if (mirror == Mirror::TopBottom) MirrorTopBottom(figure, kBoardHeight);
    if (mirror == Mirror::LeftRight) MirrorLeftRight(figure, kBoardWidth);
    SetFigure(figure);
    Centre();
}

}  // namespace zendrix
