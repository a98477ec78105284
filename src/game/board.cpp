#include "game/board.h"

#include <algorithm>

namespace zendrix {

namespace {

constexpr int kHitMargin = 45;

}  // namespace

Figure Board::ToFigure() const {
    Figure figure{};
    for (int i = 0; i < kSticks; ++i) {
        const StickLine& stick = Stick[i];
        figure[i] = {ToCoordinate(stick.X1), ToCoordinate(stick.X2), ToCoordinate(stick.Y1), ToCoordinate(stick.Y2)};
    }
    return figure;
}

void Board::SetFigure(const Figure& figure) {
    for (int i = 0; i < kSticks; ++i) {
        Stick[i].X1 = figure[i][X1];
        Stick[i].X2 = figure[i][X2];
        Stick[i].Y1 = figure[i][Y1];
        Stick[i].Y2 = figure[i][Y2];
    }
    UpdateStickHitBoxes();
}

void Board::UpdateStickHitBoxes() {
    for (int i = 0; i < kSticks; ++i) {
        const StickLine& stick = Stick[i];
        StickHitBox[i] = {static_cast<float>(stick.X1 - kHitMargin), static_cast<float>(stick.X2 + kHitMargin),
                          static_cast<float>(stick.Y1 - kHitMargin), static_cast<float>(stick.Y2 + kHitMargin)};
    }
}

void Board::FindStickAt(float x, float y) {
    HitStick = 0;
    for (int i = 0; i < kSticks; ++i) {
        const HitBox& box = StickHitBox[i];
        if (box.left < x && x < box.right && box.top < y && y < box.bottom) {
            HitStick = i + 1;
            return;
        }
    }
}

void Board::CheckFigureConnected() { FigureConnected = CheckCandidateConnected(ToFigure(), FigureSignatures); }

Bounds Board::FigureBounds() const { return zendrix::FigureBounds(ToFigure()); }

namespace {

// Half the free space, remainder dropped; an offset off the grid moves half a cell on.
int CentringOffset(int boardSize, int figureSize) {
    int offset = (boardSize - figureSize) / 2;
    if (offset % kGridStep != 0) offset += kGridStep / 2;
    return offset;
}

}  // namespace

void Board::CenterFigure() {
    Figure figure = ToFigure();
    const Bounds bounds = zendrix::FigureBounds(figure);
    const int offsetX = CentringOffset(BoardWidth, bounds.maxX2 - bounds.minX1);
    const int offsetY = CentringOffset(BoardHeight, bounds.maxY2 - bounds.minY1);
    NormalizeFigure(figure);
    for (FigureRow& row : figure) {
        row[X1] = ToCoordinate(row[X1] + offsetX);
        row[X2] = ToCoordinate(row[X2] + offsetX);
        row[Y1] = ToCoordinate(row[Y1] + offsetY);
        row[Y2] = ToCoordinate(row[Y2] + offsetY);
    }
    SetFigure(figure);
}

void Board::RotateBoard() {
    Figure figure = ToFigure();
    QuarterTurn(figure, BoardWidth);
    SetFigure(figure);
    CenterFigure();
}

void Board::FlipBoard(int mode) {
    Figure figure = ToFigure();
    if (mode == 0) MirrorTopBottom(figure, BoardHeight);
    if (mode == 1) MirrorLeftRight(figure, BoardWidth);
    SetFigure(figure);
    CenterFigure();
}

void Board::PlaceShape(const Figure& shape) { SetFigure(shape); }

}  // namespace zendrix
