// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options section [Zendrix] and the file name rule.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "storage/option_schema.h"
#include "storage/profile.h"

namespace zendrix {

// The directory of the program file, its name without extension, and the given extension.
std::filesystem::path FileBesideProgram(const std::filesystem::path& programFile, std::string_view extension);
std::filesystem::path IniFileName(const std::filesystem::path& programFile);  // ".INI"

// Trimmed, upper-cased, begins with "YES".
bool IsYes(std::string_view value);

struct Options {
    // Each Switch, Seconds and Choice option as its schema row reads it (a Switch as 1 or 0, a
    // Choice as its word's place), by its place in the schema; the others hold their fallback.
    std::array<int32_t, kOptionCount> values = Fallbacks();
    // "Computer": the name of the level the computer plays at, as stored (empty when missing);
    // the game takes anything but a level's name as Standard.
    std::string Computer;

    int32_t Value(const OptionSpec& option) const {
        const std::size_t index = OptionIndex(option);
        return index < kOptionCount ? values[index] : option.fallback;
    }
    bool On(const OptionSpec& option) const { return Value(option) != 0; }
    int32_t TimeLimit() const { return Value(option::Timer); }  // 0 = untimed

private:
    static constexpr std::array<int32_t, kOptionCount> Fallbacks() {
        std::array<int32_t, kOptionCount> values{};
        for (std::size_t i = 0; i < kOptionCount; ++i) values[i] = kOptionSchema[i]->fallback;
        return values;
    }
};

// One option as its schema row reads it: a Switch as 1 or 0, Seconds as its number, a Choice
// as its word's place.
int32_t ReadOption(const ProfileSnapshot& snapshot, const OptionSpec& option);
// A Switch written in its own words; any other option's text, blanks trimmed.
WriteResult WriteSwitch(Profile& profile, const OptionSpec& option, bool on);
WriteResult WriteChoice(Profile& profile, const OptionSpec& option, int32_t value);  // in its word
WriteResult WriteOptionText(Profile& profile, const OptionSpec& option, std::string_view text);

// Reads the Switch, Seconds and Choice options and the computer's level, in the schema's order.
Options LoadSettings(const ProfileSnapshot& snapshot);
Options LoadSettings(const Profile& profile);  // from one snapshot

// A failure names the file and the reason; the option still holds for this run.
WriteResult WriteTimer(Profile& profile, std::string_view text);  // the dialog's text, blanks trimmed
WriteResult WriteComputer(Profile& profile, std::string_view level);  // "Beginner", "Standard", "Expert"

// The main window's size as the player left it, in logical pixels: "WindowSize=1034x860", with
// " maximized" after it when the window was maximised (the size is then its normal size).
struct WindowSize {
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool operator==(const WindowSize&) const = default;
};
inline constexpr int kLargestWindowSide = option::WindowSize.high;

// Nothing for a missing value, or one that is not two whole numbers from 1 to kLargestWindowSide.
std::optional<WindowSize> LoadWindowSize(const ProfileSnapshot& snapshot);
WriteResult WriteWindowSize(Profile& profile, const WindowSize& size);

}  // namespace zendrix
