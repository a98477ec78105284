// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options section [Zendrix] and the file name rule.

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
    int32_t TimeLimit = 0;  // 0 = untimed
    bool Debug = false;
    bool Watch = false;
    bool Confirm = true;
    // "Computer": the name of the level the computer plays at, as stored (empty when missing);
    // the game takes anything but a level's name as Standard.
    std::string Computer;
};

// One option as its schema row reads it: a Switch as 1 or 0, Seconds as its number.
int32_t ReadOption(const ProfileSnapshot& snapshot, const OptionSpec& option);
// A Switch written in its own words; any other option's text, blanks trimmed.
WriteResult WriteSwitch(Profile& profile, const OptionSpec& option, bool on);
WriteResult WriteOptionText(Profile& profile, const OptionSpec& option, std::string_view text);

// Reads "Timer", "Debug", "Watch" and "Confirm" in this order.
Options LoadSettings(const ProfileSnapshot& snapshot);
Options LoadSettings(const Profile& profile);  // from one snapshot

// A failure names the file and the reason; the option still holds for this run.
WriteResult WriteConfirm(Profile& profile, bool checked);        // "YES" / "NO"
WriteResult WriteWatch(Profile& profile, bool checked);          // "Yes" / "No"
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
