// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every option of the settings file, declared once: where it lives, what it holds, what a
// missing or bad value reads as, and how it is written. The settings layer reads and writes
// options only through these rows; a new option is a new row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zendrix {

inline constexpr std::string_view AppTitle = "Zendrix";

enum class OptionType {
    Switch,      // on when the value begins with "YES" (blanks and letter case aside)
    Seconds,     // a whole number in [low, high], as the number rule reads it
    WindowSize,  // "<width>x<height>", with " maximized" after it; sides in [low, high]
    Word,        // a name the game reads, blanks trimmed; the game says what any other value means
    Choice,      // one of `words` (blanks and letter case aside), read as its place among them
};

// The looks of Options / Appearance, as the "Appearance" option stores them.
enum class Appearance { Classic, Light, Dark, Desktop };
inline constexpr std::string_view kAppearanceWords[] = {"Classic", "Light", "Dark", "Desktop"};

struct OptionSpec {
    std::string_view section;
    std::string_view key;
    OptionType type;
    std::size_t capacity;  // the longest value read
    // What a missing or empty value reads as. A Switch's other values read as off, a number
    // outside its range as the fallback; a bad window size as none.
    int32_t fallback = 0;
    int32_t low = 0, high = 0;
    std::string_view on{}, off{};  // a Switch's words as written
    std::span<const std::string_view> words{};  // a Choice's words as written; other values read as the fallback
    // A Switch that an item of the Options menu turns on and off, or a Choice whose items it
    // chooses among: the item writes it at once, and opening the menu takes it again from the
    // file when another copy of the game changed it.
    bool menuItem = false;
    bool checked = true;  // --check-settings names it on its options line
};

namespace option {
inline constexpr OptionSpec Timer{.section = AppTitle, .key = "Timer", .type = OptionType::Seconds, .capacity = 20,
                                  .fallback = 0, .low = 1, .high = 3600};
inline constexpr OptionSpec Debug{.section = AppTitle, .key = "Debug", .type = OptionType::Switch, .capacity = 20,
                                  .on = "Yes", .off = "No"};
inline constexpr OptionSpec Watch{.section = AppTitle, .key = "Watch", .type = OptionType::Switch, .capacity = 20,
                                  .on = "Yes", .off = "No", .menuItem = true};
inline constexpr OptionSpec Confirm{.section = AppTitle, .key = "Confirm", .type = OptionType::Switch, .capacity = 20,
                                    .fallback = 1, .on = "YES", .off = "NO", .menuItem = true};
inline constexpr OptionSpec WindowSize{.section = AppTitle, .key = "WindowSize", .type = OptionType::WindowSize,
                                       .capacity = 40, .low = 1, .high = 32767, .checked = false};
// The computer's level: "Beginner", "Standard" or "Expert"; anything else plays as Standard.
inline constexpr OptionSpec Computer{.section = AppTitle, .key = "Computer", .type = OptionType::Word, .capacity = 20};
// The colours of the board, the panels and the cards. A file from before this option has no
// line for it and keeps the classic look; the shipped file, from which new ones are made, says Desktop.
inline constexpr OptionSpec Appearance{.section = AppTitle, .key = "Appearance", .type = OptionType::Choice,
                                       .capacity = 20, .words = kAppearanceWords, .menuItem = true};
// The window's own: its motions (where the desktop allows them) and its sounds for the beeps.
inline constexpr OptionSpec Motion{.section = AppTitle, .key = "Motion", .type = OptionType::Switch, .capacity = 20,
                                   .fallback = 1, .on = "Yes", .off = "No", .menuItem = true};
inline constexpr OptionSpec Sounds{.section = AppTitle, .key = "Sounds", .type = OptionType::Switch, .capacity = 20,
                                   .fallback = 1, .on = "Yes", .off = "No", .menuItem = true};
}  // namespace option

// In the order the start-up reads them, and --check-settings names them.
inline constexpr std::array kOptionSchema{&option::Timer,      &option::Debug,    &option::Watch,     &option::Confirm,
                                         &option::WindowSize, &option::Computer, &option::Appearance, &option::Motion,
                                         &option::Sounds};
inline constexpr std::size_t kOptionCount = kOptionSchema.size();

// The option's place in the schema; kOptionCount for a row that is not in it, which no file
// holds and nothing stores. Rows are told apart by where they are stored, not by their
// addresses: a sanitized build cannot compare those at compile time.
constexpr std::size_t OptionIndex(const OptionSpec& option) {
    std::size_t i = 0;
    while (i < kOptionCount && (kOptionSchema[i]->section != option.section || kOptionSchema[i]->key != option.key)) {
        ++i;
    }
    return i;
}

}  // namespace zendrix
