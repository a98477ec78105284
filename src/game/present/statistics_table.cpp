// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/statistics_table.h"

#include <functional>
#include <utility>

#include "game/present/result_texts.h"
#include "game/present/texts.h"
#include "game/rules/play_clock.h"

namespace zendrix {

namespace {

// Turns stored game figures into tables of finished text that a dialog can show as they are.
// ReadAllStatistics loads one set of figures per level from a profile snapshot, and
// StatisticsTableOf runs each set through a list of label and formatter pairs, one pair to a row.
// DailyTableOf builds the smaller table of the daily deals directly. Level figures, headings and
// cells share one index, the level's, which keeps a column together.
std::string Number(int32_t value) { return std::to_string(value); }

// Zero or less stands for no timed win yet and gets words instead of a clock time.
std::string Fastest(int32_t seconds) { return seconds > 0 ? ClockText(seconds) : std::string(text::kNoTimedWin); }

using Cell = std::function<std::string(const LevelStatistics&)>;

const std::vector<std::pair<text::Message, Cell>>& Rows() {
    // Built on the first call and then kept. The order here is the order of the rows in the table,
    // and a new row needs just a new pair.
    static const std::vector<std::pair<text::Message, Cell>> rows{
        {text::kPlayedRow, [](const LevelStatistics& s) { return Number(s.played); }},
        {text::kWonRow, [](const LevelStatistics& s) { return Number(s.won); }},
        {text::kLostRow, [](const LevelStatistics& s) { return Number(s.lost); }},
        {text::kLostAfterTimeOutRow, [](const LevelStatistics& s) { return Number(s.lostAfterTimeOut); }},
        {text::kGivenUpRow, [](const LevelStatistics& s) { return Number(s.givenUp); }},
        {text::kWinRateRow, [](const LevelStatistics& s) { return text::Percent(s.WinPercent()); }},
        {text::kStreakRow, [](const LevelStatistics& s) { return Number(s.streak); }},
        {text::kBestStreakRow, [](const LevelStatistics& s) { return Number(s.bestStreak); }},
        {text::kFastestRow, [](const LevelStatistics& s) { return Fastest(s.fastestTimedWin); }},
        {text::kMostShapesRow, [](const LevelStatistics& s) { return Number(s.mostShapes); }},
        {text::kHintWinsRow, [](const LevelStatistics& s) { return Number(s.wonAfterHint); }},
    };
    return rows;
}

}  // namespace

StatisticsTable StatisticsTableOf(const LevelsStatistics& levels) {
    StatisticsTable table;
    // Headings are taken by plain position, so kLevelTexts has to follow the same order as
    // LevelIndex.
    for (std::size_t i = 0; i < kLevelCount; ++i) table.headings[i] = std::string(text::kLevelTexts[i].column);
    for (const auto& [label, cell] : Rows()) {
        StatisticsTable::Row row{std::string(label), {}};
        for (std::size_t i = 0; i < levels.size(); ++i) row.cells[i] = cell(levels[i]);
        table.rows.push_back(std::move(row));
    }
    return table;
}

DailyTable DailyTableOf(const DailyStatistics& daily, int32_t today) {
    return {std::string(text::kTodaysDealHeading),
            {{std::string(text::kDaysPlayedRow), Number(daily.daysPlayed)},
             {std::string(text::kDaysWonRow), Number(daily.daysWon)},
             {std::string(text::kDayRunRow), Number(daily.RunOn(today))},
             {std::string(text::kBestDayRunRow), Number(daily.bestRun)}}};
}

LevelsStatistics ReadAllStatistics(const ProfileSnapshot& snapshot) {
    LevelsStatistics levels;
    // LevelIndex picks the slot, so the result does not depend on the order of kLevels.
    for (const LevelRow& row : kLevels) levels[LevelIndex(row.level)] = LoadStatistics(snapshot, row.statistics);
    return levels;
}

}  // namespace zendrix
