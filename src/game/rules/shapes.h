// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shape table read from the "Shapes" section.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/figure.h"
#include "core/figure_record.h"
#include "game/rules/board.h"
#include "storage/profile.h"

namespace zendrix {

struct ShapeTable {
    std::array<Figure, kShapeTableRows> Shapes{};
    int NumShapes = 0;
};

inline constexpr std::string_view kShapesSection = "Shapes";
std::string ShapeKey(int number);  // "S" and the number in three digits: ShapeKey(1) is "S001"

// S001, S002, ... up to the first record that is not 84 characters long or not a connected
// figure of five unit sticks on the board's grid.
ShapeTable LoadShapeTable(const ProfileSnapshot& snapshot);
ShapeTable LoadShapeTable(const Profile& profile);  // from one snapshot

}  // namespace zendrix
