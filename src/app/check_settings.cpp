// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/check_settings.h"

#include <string>
#include <string_view>

#include "game/card_conservation.h"
#include "game/computer_level.h"
#include "game/shapes.h"
#include "storage/profile.h"
#include "storage/saved_game.h"
#include "storage/scores.h"
#include "storage/settings.h"
#include "storage/statistics.h"

namespace zendrix {

namespace {

const char* YesNo(bool value) { return value ? "Yes" : "No"; }

void PrintSavedGame(const ProfileSnapshot& snapshot, const ShapeTable& shapes, std::ostream& out) {
    if (!HasSavedGame(snapshot)) {
        out << "saved game: none\n";
        return;
    }
    SavedGame saved;
    const SavedGameRead read = ReadSavedGame(snapshot, saved);
    const std::string refusal = read ? CardConservationProblem(saved, shapes) : read.refusal;
    out << "saved game: " << (refusal.empty() ? "valid" : "refused: " + refusal) << '\n';
}

// One line for each level that has games, as the statistics count them.
void PrintStatistics(const ProfileSnapshot& snapshot, std::ostream& out) {
    for (const ComputerLevel level : kAllLevels) {
        const LevelStatistics s = LoadStatistics(snapshot, LevelName(level));
        if (s.played == 0) continue;
        out << "statistics " << LevelWord(level) << ": played=" << s.played << " won=" << s.won << " lost=" << s.lost
            << " given_up=" << s.givenUp << " streak=" << s.streak << " best_streak=" << s.bestStreak << '\n';
    }
}

}  // namespace

int CheckSettings(const std::filesystem::path& file, std::ostream& out) {
    if (const std::string problem = SettingsFileProblem(file); !problem.empty()) {
        out << "shapes: none: " << file.string() << ": " << problem << "\n";
        return 1;
    }
    const ProfileSnapshot snapshot = Profile(file).Snapshot();
    if (!snapshot.Readable()) {
        out << "shapes: none: " << file.string() << " cannot be read\n";
        return 1;
    }
    const ShapeTable shapes = LoadShapeTable(snapshot);
    if (shapes.NumShapes > 0) {
        out << "shapes: " << shapes.NumShapes << " valid\n";
    } else {
        out << "shapes: none valid: S001 is missing or not a shape record of 84 characters\n";
    }
    PrintSavedGame(snapshot, shapes, out);
    const ScoreListRead scores = ReadScoreList(snapshot);
    out << "top ten: " << scores.list.size() << " entries, " << scores.ignored << " ignored\n";
    const Options options = LoadSettings(snapshot);
    out << "options: Timer=" << options.TimeLimit << " Debug=" << YesNo(options.Debug)
        << " Watch=" << YesNo(options.Watch) << " Confirm=" << YesNo(options.Confirm) << '\n';
    PrintStatistics(snapshot, out);
    return shapes.NumShapes > 0 ? 0 : 1;
}

}  // namespace zendrix
