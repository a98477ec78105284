// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/shape_reach.h"

#include "game/computer/orientation_search.h"
#include "game/rules/board.h"

namespace zendrix {

// The first loop must finish before the second starts: Reach finds shapes through shapeByKey_ and
// stores its answers, so a half-filled map would leave incomplete sets behind.
ShapeReach::ShapeReach(const ShapeTable& shapes) : shapes_(shapes.Shapes), numShapes_(shapes.NumShapes) {
    for (int shape = 0; shape < numShapes_; ++shape) {
        Figure turned = shapes.Shapes[static_cast<std::size_t>(shape)];
        for (int mirror = 0; mirror < 2; ++mirror) {
            for (int turn = 0; turn < 4; ++turn) {
                const uint64_t key = FigureKey(turned);
                // emplace keeps the first entry, so symmetric orientations add nothing, and a key
                // met again under a later shape stays with the lower index.
                if (key != kNoFigureKey) shapeByKey_.emplace(key, shape);
                QuarterTurn(turned, kBoardWidth);
            }
            // Four quarter turns have brought the figure back to its start, so the mirror gives
            // the other four of up to eight orientations.
            MirrorTopBottom(turned, kBoardHeight);
        }
    }
    for (int shape = 0; shape < numShapes_; ++shape) {
        Board board(Shape(shape));
        board.Centre();
        shapeReach_[static_cast<std::size_t>(shape)] = Reach(board.Sticks());
    }
}

int ShapeReach::ShapeOf(const Figure& figure) const {
    const auto found = shapeByKey_.find(FigureKey(figure));
    return found == shapeByKey_.end() ? -1 : found->second;
}

ShapeSet ShapeReach::Reach(const Figure& figure) {
    const uint64_t key = FigureKey(figure);
    // A figure without a key is worked out anew on each call and never stored.
    if (key != kNoFigureKey) {
        if (const auto known = reachByKey_.find(key); known != reachByKey_.end()) return known->second;
    }
    ShapeSet reach = 0;
    const auto add = [&](const Figure& shown) {
        // The -1 of an unknown figure must not reach ShapeBit, where a negative shift is
        // undefined; shapes 0 and 3 together give 1 | 8 = 9.
        if (const int shape = ShapeOf(shown); shape >= 0) reach |= ShapeBit(shape);
    };
    add(figure);
    ForEachStickMove(figure, [&](int, const FigureRow&, const Figure& moved) { add(moved); });
    if (key != kNoFigureKey) reachByKey_.emplace(key, reach);
    return reach;
}

// The index is not checked: it must lie within the table.
ShapeSet ShapeReach::ReachOfShape(int shape) { return shapeReach_[static_cast<std::size_t>(shape)]; }

bool ShapeReach::Holds(const ShapeTable& shapes) const {
    return shapes.NumShapes == numShapes_ && shapes.Shapes == shapes_;
}

}  // namespace zendrix
