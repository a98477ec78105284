// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/last_move_dialog.h"

namespace zendrix {

// Pairs one recorded figure, reduced by ScaleFigure, with a colour for each stick; at() throws for
// an i other than 0 or 1.
LastMoveDrawing PrepareLastMoveFigure(const std::array<Figure, 2>& lastMoveFigures, int16_t movedStick, int i) {
    LastMoveDrawing drawing;
    drawing.scaled = ScaleFigure(lastMoveFigures.at(static_cast<std::size_t>(i)), kLastMovePictureSize,
                                 kLastMovePictureSize);
    // With movedStick -1 no j matches, so all sticks stay black.
    for (int j = 0; j < kSticks; ++j) drawing.colour[j] = j == movedStick ? kSelectedStickColour : kBlack;
    return drawing;
}

}  // namespace zendrix
