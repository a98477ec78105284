// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every option of the settings file, declared once: where it lives, what it holds, what a
// missing or bad value reads as, and how it is written. The settings layer reads and writes
// options only through these rows; a new option is a new row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zendrix {

inline constexpr std::string_view AppTitle = "Zendrix";

enum class OptionType {
    Switch,      // on when the value begins with "YES" (blanks and letter case aside)
    Seconds,     // a whole number in [low, high], as the number rule reads it
    WindowSize,  // "<width>x<height>", with " maximized" after it; sides in [low, high]
    Word,        // a name the game reads, blanks trimmed; the game says what any other value means
};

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
};

namespace option {
inline constexpr OptionSpec Timer{AppTitle, "Timer", OptionType::Seconds, 20, 0, 1, 3600};
inline constexpr OptionSpec Debug{AppTitle, "Debug", OptionType::Switch, 20, 0, 0, 0, "Yes", "No"};
inline constexpr OptionSpec Watch{AppTitle, "Watch", OptionType::Switch, 20, 0, 0, 0, "Yes", "No"};
inline constexpr OptionSpec Confirm{AppTitle, "Confirm", OptionType::Switch, 20, 1, 0, 0, "YES", "NO"};
inline constexpr OptionSpec WindowSize{AppTitle, "WindowSize", OptionType::WindowSize, 40, 0, 1, 32767};
// The computer's level: "Beginner", "Standard" or "Expert"; anything else plays as Standard.
inline constexpr OptionSpec Computer{AppTitle, "Computer", OptionType::Word, 20};
}  // namespace option

// In the order the start-up reads them.
inline constexpr std::array<const OptionSpec*, 6> kOptionSchema{&option::Timer,   &option::Debug,
                                                                &option::Watch,   &option::Confirm,
                                                                &option::WindowSize, &option::Computer};

}  // namespace zendrix
