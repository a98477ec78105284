// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 84-character text form of a figure, shared by the shape table and the saved game, and the
// sizes of the tables that hold figures.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/figure.h"

namespace zendrix {

constexpr int kShapeTableRows = 56;
constexpr int kMaxShapes = 55;
constexpr int kHandCapacity = 56;
constexpr std::size_t kRecordLength = 84;

using Hand = std::array<Figure, kHandCapacity>;

// A record of five groups of X1 X2 Y1 Y2, four characters each, groups 17 characters apart.
// Reading takes the field at 17r + 4c (0-based) by the number rule; a short record reads its
// missing fields as 0.
Figure ReadFigureRecord(std::string_view record);
// Four digits with leading zeros per field, groups separated by commas: always 84 characters.
// A value below -999 or above 9999 is written as -999 or 9999, the ends of what a field holds.
std::string WriteFigureRecord(const Figure& figure);

}  // namespace zendrix
