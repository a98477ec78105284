/*
 * Holds the figure on the board and finds which stick lies under a point. Changes to the figure
 * are made on a copy and stored through SetFigure, which rebuilds the hit boxes with it, so the
 * two cannot drift apart. Turns and mirrors end by centring the result, while a single moved stick
 * stays exactly where it was put.
 */
#include "game/board.h"

#include <algorithm>

namespace zendrix {

namespace {

// Without a margin an upright stick's box would have no width and could never be hit; at X1 = X2 =
// 1000 it takes x between 955 and 1045, ends excluded.
constexpr int kHitMargin = 45;

}  // namespace

void Board::SetFigure(const Figure& figure) {
    sticks_ = figure;
    for (int i = 0; i < kSticks; ++i) {
        const FigureRow& stick = sticks_[i];
        hitBoxes_[i] = {static_cast<float>(stick[X1] - kHitMargin), static_cast<float>(stick[X2] + kHitMargin),
                        static_cast<float>(stick[Y1] - kHitMargin), static_cast<float>(stick[Y2] + kHitMargin)};
    }
}

void Board::MoveStick(int stick, const FigureRow& place) {
    Figure figure = sticks_;
    figure[static_cast<std::size_t>(stick)] = place;
    SetFigure(figure);
}

// Where boxes overlap, as near a shared end, the stick with the lowest index wins.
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

void Board::Centre() {
    Figure figure = sticks_;
    const Bounds bounds = zendrix::FigureBounds(figure);
    const int offsetX = CentringOffset(kBoardWidth, bounds.maxX2 - bounds.minX1);
    const int offsetY = CentringOffset(kBoardHeight, bounds.maxY2 - bounds.minY1);
    // The offsets count from the board's edge, so they are added after normalizing; added to the
    // old coordinates they would shift the figure from wherever it stood.
    NormalizeFigure(figure);
    for (FigureRow& row : figure) {
        row[X1] = ToCoordinate(row[X1] + offsetX);
        row[X2] = ToCoordinate(row[X2] + offsetX);
        row[Y1] = ToCoordinate(row[Y1] + offsetY);
        row[Y2] = ToCoordinate(row[Y2] + offsetY);
    }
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
