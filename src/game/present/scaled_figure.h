// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reduced drawing of a figure on a card picture or a last-move picture.

#include "core/figure.h"

namespace zendrix {

constexpr double kCardScale = 0.3;

struct ScaledFigure {
    Figure figure{};  // each coordinate (value - minimum) x 0.3, rounded
    int offsetX = 0;  // (picture width - scaled width) / 2, fraction dropped
    int offsetY = 0;
};

ScaledFigure ScaleFigure(const Figure& figure, int pictureWidth, int pictureHeight);

}  // namespace zendrix
