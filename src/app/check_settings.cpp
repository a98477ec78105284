// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/check_settings.h"

#include <string>
#include <string_view>

#include "game/computer/computer_level.h"
#include "game/present/texts.h"
#include "game/rules/card_conservation.h"
#include "game/rules/shapes.h"
#include "storage/profile.h"
#include "storage/saved_game.h"
#include "storage/scores.h"
#include "storage/settings.h"
#include "storage/statistics.h"

namespace zendrix {

namespace {

// The settings file's own words for an option's value, in every language.
const char* YesNo(bool value) { return value ? "Yes" : "No"; }

void PrintSavedGame(const ProfileSnapshot& snapshot, const ShapeTable& shapes, std::ostream& out) {
    if (!HasSavedGame(snapshot)) {
        out << text::kCheckNoSavedGame << '\n';
        return;
    }
    SavedGame saved;
    SavedGameRead read = ReadSavedGame(snapshot, saved);
    if (read) read = CardConservationProblem(saved, shapes);
    // The check names the file's keys: it is about the file, not a game.
    out << (read ? std::string(text::kCheckSavedGameValid) : text::Format(text::kCheckSavedGameRefused, {read.detail}))
        << '\n';
}

// An option as the game reads it, in the file's key: "Timer=20", "Watch=No".
std::string CheckedOption(const OptionSpec& option, const Options& options) {
    std::string value;
    switch (option.type) {
        case OptionType::Seconds: value = std::to_string(options.Value(option)); break;
        case OptionType::Switch: value = YesNo(options.On(option)); break;
        // The one word the game reads is the level: a missing or unknown name plays Standard.
        case OptionType::Word:
            value = LevelName(ParseLevel(options.Computer).value_or(ComputerLevel::Standard));
            break;
        case OptionType::Choice: value = option.words[static_cast<std::size_t>(options.Value(option))]; break;
        case OptionType::WindowSize: break;
    }
    return std::string(option.key) + "=" + value;
}

// Each option the check names, in the schema's order, a blank between them.
std::string OptionsLine(const Options& options) {
    std::string line;
    for (const OptionSpec* option : kOptionSchema) {
        if (!option->checked) continue;
        if (!line.empty()) line += ' ';
        line += CheckedOption(*option, options);
    }
    return line;
}

// One line for each level that has games, as the statistics count them, and one for today's
// deals once a day has been played.
void PrintStatistics(const ProfileSnapshot& snapshot, std::ostream& out) {
    for (const ComputerLevel level : kAllLevels) {
        const LevelStatistics s = LoadStatistics(snapshot, LevelOf(level).statistics);
        if (s.played == 0) continue;
        out << text::Format(text::kCheckStatistics, {LevelWord(level), StatisticsText(s)}) << '\n';
    }
    const DailyStatistics daily = LoadDailyStatistics(snapshot);
    if (daily.daysPlayed > 0) out << text::Format(text::kCheckTodaysDeal, {DailyStatisticsText(daily)}) << '\n';
}

}  // namespace

int CheckSettings(const std::filesystem::path& file, std::ostream& out) {
    if (const std::string problem = SettingsFileProblem(file); !problem.empty()) {
        out << text::Format(text::kCheckFileProblem, {file.string(), problem}) << '\n';
        return 1;
    }
    const ProfileSnapshot snapshot = Profile(file).Snapshot();
    if (!snapshot.Readable()) {
        out << text::Format(text::kCheckFileUnreadable, {file.string()}) << '\n';
        return 1;
    }
    const ShapeTable shapes = LoadShapeTable(snapshot);
    if (shapes.NumShapes > 0) {
        out << text::CheckShapesValid(shapes.NumShapes) << '\n';
    } else {
        out << text::kCheckNoValidShapes << '\n';
    }
    PrintSavedGame(snapshot, shapes, out);
    const ScoreListRead scores = ReadScoreList(snapshot);
    out << text::CheckTopTen(static_cast<int>(scores.list.size()), scores.ignored) << '\n';
    out << text::Format(text::kCheckOptions, {OptionsLine(LoadSettings(snapshot))}) << '\n';
    PrintStatistics(snapshot, out);
    return shapes.NumShapes > 0 ? 0 : 1;
}

}  // namespace zendrix
