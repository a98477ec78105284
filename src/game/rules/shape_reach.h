// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which shapes of the table a figure shows, and which it can show after one stick move in any
// orientation: what a side can match on its turn.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "core/figure.h"
#include "game/rules/shapes.h"

namespace zendrix {

// A set of shapes of the table, one bit per shape index.
using ShapeSet = uint64_t;
static_assert(kShapeTableRows <= 64, "a shape set holds every shape of the table");

inline constexpr ShapeSet ShapeBit(int shape) { return ShapeSet{1} << shape; }

// Every move of one stick to a place no stick holds, after which the figure is still connected,
// with the places a search over the figure's box reaches (one cell around it): visit(stick,
// place, moved figure).
template <typename Visit>
void ForEachStickMove(const Figure& figure, Visit&& visit) {
    const Bounds box = FigureBounds(figure);
    for (int stick = 0; stick < kSticks; ++stick) {
        for (const bool lying : {false, true}) {
            const int dx = lying ? kGridStep : 0;
            const int dy = lying ? 0 : kGridStep;
            for (int y1 = box.minY1 - (lying ? 0 : kGridStep); y1 <= box.maxY2; y1 += kGridStep) {
                for (int x1 = box.minX1 - dx; x1 <= box.maxX2; x1 += kGridStep) {
                    const FigureRow place{ToCoordinate(x1), ToCoordinate(x1 + dx), ToCoordinate(y1),
                                          ToCoordinate(y1 + dy)};
                    if (place == figure[static_cast<std::size_t>(stick)]) continue;
                    Figure moved = figure;
                    moved[static_cast<std::size_t>(stick)] = place;
                    if (HasRepeatedRow(moved) || !CheckCandidateConnected(moved)) continue;
                    visit(stick, place, moved);
                }
            }
        }
    }
}

class ShapeReach {
public:
    explicit ShapeReach(const ShapeTable& shapes);

    // The table's shape of the figure in any of its orientations, -1 when the table has none.
    int ShapeOf(const Figure& figure) const;
    // The shapes the figure shows as it stands or after one stick move, in any orientation.
    ShapeSet Reach(const Figure& figure);
    // The same for a shape of the table.
    ShapeSet ReachOfShape(int shape);
    // Whether the reach was built from this table.
    bool Holds(const ShapeTable& shapes) const;
    int NumShapes() const { return numShapes_; }
    const Figure& Shape(int shape) const { return shapes_[static_cast<std::size_t>(shape)]; }

private:
    std::unordered_map<uint64_t, int> shapeByKey_;  // every orientation of every shape
    std::unordered_map<uint64_t, ShapeSet> reachByKey_;
    std::array<Figure, kShapeTableRows> shapes_{};
    std::array<ShapeSet, kShapeTableRows> shapeReach_{};
    int numShapes_ = 0;
};

}  // namespace zendrix
