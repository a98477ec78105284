// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/shapes.h"

#include <algorithm>
#include <cstdio>


namespace zendrix {

namespace {

constexpr std::size_t kShapeRecordCapacity = 90;

}  // namespace

std::string ShapeKey(int number) {
    char key[8];
    std::snprintf(key, sizeof key, "S%03d", std::clamp(number, 0, 999));
    return key;
}

ShapeTable LoadShapeTable(const Profile& profile) { return LoadShapeTable(profile.Snapshot()); }

ShapeTable LoadShapeTable(const ProfileSnapshot& profile) {
    ShapeTable table;
    int n = 0;
    while (true) {
        ++n;
        const std::string record = profile.Read(kShapesSection, ShapeKey(n), kShapeRecordCapacity);
        if (n - 1 > kMaxShapes) {
            // The table is full; a 56th good record has filled its last row, which nothing uses.
            n = kShapeTableRows;
            break;
        }
        if (record.size() != kRecordLength) break;
        // A record that is no figure the board could hold would be dealt and drawn across the
        // panel: it counts as missing, which ends the table as a malformed record does.
        const Figure shape = ReadFigureRecord(record);
        if (!IsBoardFigure(shape, kBoardWidth, kBoardHeight)) break;
        table.Shapes[n - 1] = shape;
    }
    table.NumShapes = n - 1;
    return table;
}

}  // namespace zendrix
