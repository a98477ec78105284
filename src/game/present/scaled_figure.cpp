// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/scaled_figure.h"

#include <cmath>

namespace zendrix {

namespace {

// A distance from the smallest value, reduced and rounded. Any distance between two 16-bit values
// is below 65536, and below 19661 after reduction, so the result always fits a coordinate.
int16_t Reduce(int distance) { return static_cast<int16_t>(std::lround(distance * kCardScale)); }

}  // namespace

ScaledFigure ScaleFigure(const Figure& figure, int pictureWidth, int pictureHeight) {
    const Bounds bounds = FigureBounds(figure);
    ScaledFigure scaled;
    for (int i = 0; i < kSticks; ++i) {
        const FigureRow& row = figure[i];
        scaled.figure[i] = {Reduce(row[X1] - bounds.minX1), Reduce(row[X2] - bounds.minX1),
                            Reduce(row[Y1] - bounds.minY1), Reduce(row[Y2] - bounds.minY1)};
    }
    const int scaledWidth = Reduce(bounds.maxX2 - bounds.minX1);
    const int scaledHeight = Reduce(bounds.maxY2 - bounds.minY1);
    // Integer division drops the fraction toward zero, also for a figure larger than the picture.
    scaled.offsetX = (pictureWidth - scaledWidth) / 2;
    scaled.offsetY = (pictureHeight - scaledHeight) / 2;
    return scaled;
}

}  // namespace zendrix
