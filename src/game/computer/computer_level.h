// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three computers the player can choose to play against. Standard is the computer of the
// rules; the others play by the same rules with a weaker or a more careful choice of turn.

#include <optional>
#include <string_view>

namespace zendrix {

enum class ComputerLevel { Beginner, Standard, Expert };

inline constexpr ComputerLevel kAllLevels[] = {ComputerLevel::Beginner, ComputerLevel::Standard,
                                               ComputerLevel::Expert};

// "Beginner", "Standard", "Expert": as the settings file stores the level.
std::string_view LevelName(ComputerLevel level);
// "beginner", "standard", "expert": as the tools print and read it.
std::string_view LevelWord(ComputerLevel level);
// Either spelling, without regard to case or surrounding blanks; nothing for anything else.
std::optional<ComputerLevel> ParseLevel(std::string_view text);

}  // namespace zendrix
