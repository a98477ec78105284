// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics dialog's table: a row for each figure, a column for each computer, every cell
// a text in the chosen language.

#include <array>
#include <string>
#include <vector>

#include "storage/profile.h"
#include "storage/statistics.h"

namespace zendrix {

struct StatisticsTable {
    std::array<std::string, 3> headings;  // Beginner, Standard, Expert
    struct Row {
        std::string label;
        std::array<std::string, 3> cells;
    };
    std::vector<Row> rows;
};

StatisticsTable StatisticsTableOf(const std::array<LevelStatistics, 3>& levels);
// Each level's figures as the file holds them now, Beginner first.
std::array<LevelStatistics, 3> ReadAllStatistics(const ProfileSnapshot& snapshot);

}  // namespace zendrix
