// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board and its five sticks: hit boxes, connectivity, centring, the quarter turn and the
// two mirrors. A value type: the computer searches on a copy.

#include <array>
#include <optional>

#include "core/figure.h"  // also the connectivity rule, CheckCandidateConnected

namespace zendrix {

constexpr int kBoardWidth = 5000;
constexpr int kBoardHeight = 5000;
constexpr int kNoStick = -1;

struct HitBox {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const HitBox&) const = default;
};

enum class Mirror { TopBottom, LeftRight };

// One of the twelve orientations the computer's search tries: a mirror image or none, then so
// many quarter turns. The player reaches it with V-flip or H-flip, then Rotate.
struct Orientation {
    std::optional<Mirror> mirror;
    int quarterTurns = 0;
    bool operator==(const Orientation&) const = default;
};
// A row carried through the orientation as its figure is carried (no centring).
FigureRow Oriented(FigureRow row, const Orientation& orientation);

// How far Centre moves every stick of a figure.
struct Shift {
    int dx = 0;
    int dy = 0;
};
Shift CentringShift(const Figure& figure);
FigureRow Shifted(const FigureRow& row, const Shift& shift);

class Board {
public:
    Board() { SetFigure(Figure{}); }
    explicit Board(const Figure& figure) { SetFigure(figure); }

    const Figure& Sticks() const { return sticks_; }
    void SetFigure(const Figure& figure);  // positions and hit boxes
    void MoveStick(int stick, const FigureRow& place);

    // The stick whose hit box holds the point strictly inside, the lowest index first.
    int StickAt(float x, float y) const;
    const HitBox& HitBoxOf(int stick) const { return hitBoxes_[static_cast<std::size_t>(stick)]; }
    bool Connected() const { return CheckCandidateConnected(sticks_); }
    Bounds FigureBounds() const { return zendrix::FigureBounds(sticks_); }

    void Centre();                // in the middle of the board, on the grid
    void Rotate();                // a quarter turn, then centred
    void Reflect(Mirror mirror);  // then centred

    bool operator==(const Board&) const = default;

private:
    Figure sticks_{};
    std::array<HitBox, kSticks> hitBoxes_{};
};

}  // namespace zendrix
