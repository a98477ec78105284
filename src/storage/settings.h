// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options section [Zendrix] and the file name rule.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "storage/profile.h"

namespace zendrix {

inline constexpr std::string_view AppTitle = "Zendrix";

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
};

// Reads "Timer", "Debug", "Watch" and "Confirm" in this order, each with capacity 20.
Options LoadSettings(const ProfileSnapshot& snapshot);
Options LoadSettings(const Profile& profile);  // from one snapshot

// A failure names the file and the reason; the option still holds for this run.
WriteResult WriteConfirm(Profile& profile, bool checked);        // "YES" / "NO"
WriteResult WriteWatch(Profile& profile, bool checked);          // "Yes" / "No"
WriteResult WriteTimer(Profile& profile, std::string_view text);  // the dialog's text, blanks trimmed

// The main window's size as the player left it, in logical pixels: "WindowSize=1034x860", with
// " maximized" after it when the window was maximised (the size is then its normal size).
struct WindowSize {
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool operator==(const WindowSize&) const = default;
};
inline constexpr int kLargestWindowSide = 32767;

// Nothing for a missing value, or one that is not two whole numbers from 1 to kLargestWindowSide.
std::optional<WindowSize> LoadWindowSize(const ProfileSnapshot& snapshot);
WriteResult WriteWindowSize(Profile& profile, const WindowSize& size);

}  // namespace zendrix
