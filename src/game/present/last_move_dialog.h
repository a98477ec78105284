// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings of the last-move dialog without its window: each recorded figure reduced like
// a card and centred in its picture, the stick the computer moved in red.

#include <array>
#include <cstdint>

#include "core/figure.h"
#include "game/present/scaled_figure.h"
#include "game/present/screen.h"

namespace zendrix {

constexpr int kLastMovePictureSize = 1005;  // twips, border included

struct LastMoveDrawing {
    ScaledFigure scaled;
    std::array<Colour, kSticks> colour{};
};

// Picture i (0 before the turn, 1 after it); movedStick is 0 to 4, or -1 when none moved.
LastMoveDrawing PrepareLastMoveFigure(const std::array<Figure, 2>& lastMoveFigures, int16_t movedStick, int i);

}  // namespace zendrix
