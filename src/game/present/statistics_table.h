// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics dialog's table: a row for each figure, a column for each computer, every cell
// a text in the chosen language.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/computer/computer_level.h"
#include "storage/profile.h"
#include "storage/statistics.h"

namespace zendrix {

// Each level's figures, in the order of the levels.
using LevelsStatistics = std::array<LevelStatistics, kLevelCount>;

struct StatisticsTable {
    std::array<std::string, kLevelCount> headings;  // in the order of the levels
    struct Row {
        std::string label;
        std::array<std::string, kLevelCount> cells;
    };
    std::vector<Row> rows;
};

StatisticsTable StatisticsTableOf(const LevelsStatistics& levels);

// Today's deals' rows under their heading: a label and its figure each; the current run as it
// stands on `today` (yyyymmdd).
struct DailyTable {
    std::string heading;
    std::vector<std::pair<std::string, std::string>> rows;
};
DailyTable DailyTableOf(const DailyStatistics& daily, int32_t today);
// Each level's figures as the file holds them now.
LevelsStatistics ReadAllStatistics(const ProfileSnapshot& snapshot);

}  // namespace zendrix
