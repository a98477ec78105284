// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computer_level.h"

#include "core/text.h"

namespace zendrix {

// Both spellings are compared in upper case, so " expert " becomes EXPERT and matches; an empty or
// all-blank text equals no row and gives nullopt.
std::optional<ComputerLevel> ParseLevel(std::string_view text) {
    const std::string wanted = UpperCase(Trim(text));
    for (const LevelRow& row : kLevels) {
        if (UpperCase(row.name) == wanted || UpperCase(row.word) == wanted) return row.level;
    }
    return std::nullopt;
}

}  // namespace zendrix
