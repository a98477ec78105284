// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computer_level.h"

#include "core/text.h"

namespace zendrix {

std::string_view LevelName(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Beginner: return "Beginner";
        case ComputerLevel::Expert: return "Expert";
        case ComputerLevel::Standard: break;
    }
    return "Standard";
}

std::string_view LevelWord(ComputerLevel level) {
    switch (level) {
        case ComputerLevel::Beginner: return "beginner";
        case ComputerLevel::Expert: return "expert";
        case ComputerLevel::Standard: break;
    }
    return "standard";
}

std::optional<ComputerLevel> ParseLevel(std::string_view text) {
    const std::string wanted = UpperCase(Trim(text));
    for (const ComputerLevel level : kAllLevels) {
        if (UpperCase(LevelName(level)) == wanted) return level;
    }
    return std::nullopt;
}

}  // namespace zendrix
