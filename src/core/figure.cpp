#include "core/figure.h"

#include <algorithm>
#include <limits>

namespace zendrix {

// Coordinates come from 4-character fields (-999..9999), so the values of one figure lie within
// 10998 of each other. Normalising keeps that spread and starts it at 0, a transform maps v to
// W - v or leaves it, and centring adds an offset smaller than the board: every result stays well
// inside the 16-bit range. The arithmetic is done in int and only the result is narrowed; holding
// it in range keeps even a hand-made figure from wrapping.
int16_t ToCoordinate(int value) {
    return static_cast<int16_t>(
        std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void NormalizeFigure(Figure& figure) {
    int smallestX1 = 32767;
    int smallestY1 = 32767;
    for (const FigureRow& row : figure) {
        if (row[X1] < smallestX1) smallestX1 = row[X1];
        if (row[Y1] < smallestY1) smallestY1 = row[Y1];
    }
    for (FigureRow& row : figure) {
        row[X1] = ToCoordinate(row[X1] - smallestX1);
        row[X2] = ToCoordinate(row[X2] - smallestX1);
        row[Y1] = ToCoordinate(row[Y1] - smallestY1);
        row[Y2] = ToCoordinate(row[Y2] - smallestY1);
    }
}

namespace {

// The first row of b equal to row, column by column; kSticks when there is none.
int FindEqualRow(const FigureRow& row, const Figure& b) {
    for (int j = 0; j < kSticks; ++j) {
        if (b[j] == row) return j;
    }
    return kSticks;
}

}  // namespace

bool FiguresEqual(const Figure& a, const Figure& b) {
    int found = 0;
    for (int i = 0; i < kSticks; ++i) {
        if (FindEqualRow(a[i], b) < kSticks) ++found;
        if (found < i + 1) return false;
    }
    return found == kSticks;
}

void QuarterTurn(Figure& figure, int boardWidth) {
    for (FigureRow& row : figure) {
        const FigureRow old = row;
        row[X1] = ToCoordinate(boardWidth - old[Y2]);
        row[X2] = ToCoordinate(boardWidth - old[Y1]);
        row[Y1] = old[X1];
        row[Y2] = old[X2];
    }
}

void MirrorTopBottom(Figure& figure, int boardHeight) {
    for (FigureRow& row : figure) {
        const int y1 = row[Y1];
        row[Y1] = ToCoordinate(boardHeight - row[Y2]);
        row[Y2] = ToCoordinate(boardHeight - y1);
    }
}

void MirrorLeftRight(Figure& figure, int boardWidth) {
    for (FigureRow& row : figure) {
        const int x1 = row[X1];
        row[X1] = ToCoordinate(boardWidth - row[X2]);
        row[X2] = ToCoordinate(boardWidth - x1);
    }
}

Bounds FigureBounds(const Figure& figure) {
    Bounds bounds;
    for (const FigureRow& row : figure) {
        if (row[X1] < bounds.minX1) bounds.minX1 = row[X1];
        if (row[Y1] < bounds.minY1) bounds.minY1 = row[Y1];
        if (row[X2] > bounds.maxX2) bounds.maxX2 = row[X2];
        if (row[Y2] > bounds.maxY2) bounds.maxY2 = row[Y2];
    }
    return bounds;
}

bool HasRepeatedRow(const Figure& figure) {
    for (int i = 0; i < kSticks; ++i) {
        for (int j = i + 1; j < kSticks; ++j) {
            if (figure[i] == figure[j]) return true;
        }
    }
    return false;
}

}  // namespace zendrix
