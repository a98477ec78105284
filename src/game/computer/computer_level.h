// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computers the player can choose to play against, one row each. Standard is the computer of
// the rules; the others play by the same rules with a weaker or a more careful choice of turn.
// A new level is a value here, its row, and its row of texts (text::kLevelTexts).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/figure.h"

namespace zendrix {

enum class ComputerLevel : uint8_t { Beginner, Standard, Expert, Master };

enum class PlayerKind : uint8_t {
    Searcher,  // the rules' search through the figure's orientations and one-stick moves
    Expert,    // weighs every turn the rules allow against the chances of the turn after
    Master,    // plays the expert's best turns through against deals of what it cannot see
};

struct LevelRow {
    ComputerLevel level;
    std::string_view name;        // as the settings file stores the level
    std::string_view word;        // as the tools print and read it
    std::string_view statistics;  // the key its statistics are stored under
    const char* command;          // the name of its item in the Computer menu
    PlayerKind player;
    // A searcher's handicaps: measured by self-play, the standard computer wins about two
    // thirds of the games against the beginner.
    bool tryMirrorImages = true;
    int sticksMoved = kSticks;
};

// In the order of the Computer menu and of the statistics' columns.
inline constexpr std::array kLevels{
    LevelRow{ComputerLevel::Beginner, "Beginner", "beginner", "Beginner", "computerBeginner", PlayerKind::Searcher,
             false, kSticks - 1},
    LevelRow{ComputerLevel::Standard, "Standard", "standard", "Standard", "computerStandard", PlayerKind::Searcher},
    LevelRow{ComputerLevel::Expert, "Expert", "expert", "Expert", "computerExpert", PlayerKind::Expert},
    LevelRow{ComputerLevel::Master, "Master", "master", "Master", "computerMaster", PlayerKind::Master},
};
inline constexpr std::size_t kLevelCount = kLevels.size();

constexpr bool LevelsInOrder() {
    for (std::size_t i = 0; i < kLevelCount; ++i) {
        if (static_cast<std::size_t>(kLevels[i].level) != i) return false;
    }
    return true;
}
static_assert(LevelsInOrder(), "a level's row stands at its value");

inline constexpr std::array<ComputerLevel, kLevelCount> kAllLevels = [] {
    std::array<ComputerLevel, kLevelCount> levels{};
    for (std::size_t i = 0; i < kLevelCount; ++i) levels[i] = kLevels[i].level;
    return levels;
}();

constexpr std::size_t LevelIndex(ComputerLevel level) { return static_cast<std::size_t>(level); }
constexpr const LevelRow& LevelOf(ComputerLevel level) { return kLevels[LevelIndex(level)]; }

// "Beginner", "Standard", "Expert", "Master": as the settings file stores the level.
constexpr std::string_view LevelName(ComputerLevel level) { return LevelOf(level).name; }
// "beginner", "standard", "expert", "master": as the tools print and read it.
constexpr std::string_view LevelWord(ComputerLevel level) { return LevelOf(level).word; }
// Either spelling, without regard to case or surrounding blanks; nothing for anything else.
std::optional<ComputerLevel> ParseLevel(std::string_view text);

}  // namespace zendrix
