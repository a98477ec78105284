// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include <string>

#include "core/number.h"
#include "core/text.h"

namespace zendrix {

namespace {

constexpr std::size_t kOptionCapacity = 20;
constexpr int32_t kLongestTimeLimit = 3600;

std::string ReadOption(const ProfileSnapshot& profile, std::string_view key) {
    return profile.Read(AppTitle, key, kOptionCapacity);
}

bool StoredYes(const ProfileSnapshot& profile, std::string_view key) {
    const std::string value = ReadOption(profile, key);
    return !value.empty() && IsYes(value);
}

}  // namespace

std::filesystem::path FileBesideProgram(const std::filesystem::path& programFile, std::string_view extension) {
    return programFile.parent_path() / (programFile.stem().string() + std::string(extension));
}

std::filesystem::path IniFileName(const std::filesystem::path& programFile) {
    return FileBesideProgram(programFile, ".INI");
}

bool IsYes(std::string_view value) { return UpperCase(Trim(value)).starts_with("YES"); }

Options LoadSettings(const Profile& profile) { return LoadSettings(profile.Snapshot()); }

Options LoadSettings(const ProfileSnapshot& profile) {
    Options options;
    const std::string timer = ReadOption(profile, "Timer");
    if (!timer.empty()) {
        const int32_t seconds = ReadInt32(timer);
        if (seconds >= 1 && seconds <= kLongestTimeLimit) options.TimeLimit = seconds;
    }
    options.Debug = StoredYes(profile, "Debug");
    options.Watch = StoredYes(profile, "Watch");
    const std::string confirm = ReadOption(profile, "Confirm");
    options.Confirm = confirm.empty() || IsYes(confirm);
    return options;
}

WriteResult WriteConfirm(Profile& profile, bool checked) { return profile.Write(AppTitle, "Confirm", checked ? "YES" : "NO"); }

WriteResult WriteWatch(Profile& profile, bool checked) { return profile.Write(AppTitle, "Watch", checked ? "Yes" : "No"); }

WriteResult WriteTimer(Profile& profile, std::string_view text) { return profile.Write(AppTitle, "Timer", Trim(text)); }

namespace {

constexpr std::string_view kWindowSizeKey = "WindowSize";
constexpr std::string_view kMaximized = "maximized";
constexpr std::size_t kWindowSizeCapacity = 40;

// Digits only, 1 to kLargestWindowSide.
std::optional<int> WindowSide(std::string_view digits) {
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > kLargestWindowSide) return std::nullopt;
    return value;
}

}  // namespace

std::optional<WindowSize> LoadWindowSize(const ProfileSnapshot& snapshot) {
    const std::string value = std::string(Trim(snapshot.Read(AppTitle, kWindowSizeKey, kWindowSizeCapacity)));
    std::string_view rest = value;
    WindowSize size;
    const std::size_t blank = rest.find(' ');
    if (blank != std::string_view::npos) {
        if (Trim(rest.substr(blank)) != kMaximized) return std::nullopt;
        size.maximized = true;
        rest = rest.substr(0, blank);
    }
    const std::size_t by = rest.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = WindowSide(rest.substr(0, by));
    const std::optional<int> height = WindowSide(rest.substr(by + 1));
    if (!width || !height) return std::nullopt;
    size.width = *width;
    size.height = *height;
    return size;
}

WriteResult WriteWindowSize(Profile& profile, const WindowSize& size) {
    std::string value = std::to_string(size.width) + "x" + std::to_string(size.height);
    if (size.maximized) value += " " + std::string(kMaximized);
    return profile.Write(AppTitle, kWindowSizeKey, value);
}

}  // namespace zendrix
