// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include <algorithm>
#include <string>

#include "core/number.h"
#include "core/text.h"

namespace zendrix {

// Only the last extension is replaced: "game.bin" with ".INI" gives "game.INI" in the same
// directory. The extension must bring its own dot.
std::filesystem::path FileBesideProgram(const std::filesystem::path& programFile, std::string_view extension) {
    return programFile.parent_path() / (programFile.stem().string() + std::string(extension));
}

std::filesystem::path IniFileName(const std::filesystem::path& programFile) {
    return FileBesideProgram(programFile, ".INI");
}

// A longer word counts too, as long as it begins this way: " yes, always" is a yes.
bool IsYes(std::string_view value) { return UpperCase(Trim(value)).starts_with("YES"); }

namespace {

std::string StoredText(const ProfileSnapshot& snapshot, const OptionSpec& option) {
    return snapshot.Read(option.section, option.key, option.capacity);
}

// The fallback stands in for a missing value only. Any other text that is no yes turns the switch
// off, even where the fallback is on.
int32_t SwitchValue(std::string_view stored, const OptionSpec& option) {
    if (stored.empty()) return option.fallback;
    return IsYes(stored) ? 1 : 0;
}

int32_t SecondsValue(std::string_view stored, const OptionSpec& option) {
    if (stored.empty()) return option.fallback;
    const int32_t value = ReadInt32(stored);
    // A number outside the range gives the fallback, not the nearest bound.
    return value >= option.low && value <= option.high ? value : option.fallback;
}

// Both sides are upper-cased, so the case in the file does not matter. The result is the word's
// place in the option's list, which WriteChoice turns back into the word.
int32_t ChoiceValue(std::string_view stored, const OptionSpec& option) {
    const std::string wanted = UpperCase(Trim(stored));
    for (std::size_t i = 0; i < option.words.size(); ++i)
        if (UpperCase(option.words[i]) == wanted) return static_cast<int32_t>(i);
    return option.fallback;
}

// Digits only, within the option's range.
std::optional<int> WindowSide(std::string_view digits) {
    // Five digits reach 99999 at most, so the sum below cannot overflow before the range is
    // tested.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < option::WindowSize.low || value > option::WindowSize.high) return std::nullopt;
    return value;
}

// Compared exactly as written, so another case, such as "Maximized", is not recognised.
constexpr std::string_view kMaximized = "maximized";

}  // namespace

int32_t ReadOption(const ProfileSnapshot& snapshot, const OptionSpec& option) {
    const std::string stored = StoredText(snapshot, option);
    switch (option.type) {
        case OptionType::Switch: return SwitchValue(stored, option);
        case OptionType::Seconds: return SecondsValue(stored, option);
        case OptionType::Choice: return ChoiceValue(stored, option);
        // These two hold text that no number stands for, so they yield the fallback; LoadSettings
        // and LoadWindowSize read their text themselves.
        case OptionType::WindowSize:
        case OptionType::Word: break;
    }
    return option.fallback;
}

WriteResult WriteSwitch(Profile& profile, const OptionSpec& option, bool on) {
    return profile.Write(option.section, option.key, on ? option.on : option.off);
}

WriteResult WriteChoice(Profile& profile, const OptionSpec& option, int32_t value) {
    // A negative value selects the fallback's word and one past the end the last word. The list
    // must hold at least one word, or size() - 1 would wrap around.
    const auto index = static_cast<std::size_t>(value < 0 ? option.fallback : value);
    return profile.Write(option.section, option.key, option.words[std::min(index, option.words.size() - 1)]);
}

WriteResult WriteOptionText(Profile& profile, const OptionSpec& option, std::string_view text) {
    return profile.Write(option.section, option.key, Trim(text));
}

Options LoadSettings(const Profile& profile) { return LoadSettings(profile.Snapshot()); }

Options LoadSettings(const ProfileSnapshot& snapshot) {
    Options options;
    // The place in the schema is also the place in values, which is how Options::Value finds an
    // option again.
    for (std::size_t i = 0; i < kOptionCount; ++i) options.values[i] = ReadOption(snapshot, *kOptionSchema[i]);
    options.Computer = std::string(Trim(StoredText(snapshot, option::Computer)));
    return options;
}

WriteResult WriteComputer(Profile& profile, std::string_view level) {
    return WriteOptionText(profile, option::Computer, level);
}

// The text is stored without a check of its number; SecondsValue judges the range when it is read
// back.
WriteResult WriteTimer(Profile& profile, std::string_view text) { return WriteOptionText(profile, option::Timer, text); }

std::optional<WindowSize> LoadWindowSize(const ProfileSnapshot& snapshot) {
    const std::string value = std::string(Trim(StoredText(snapshot, option::WindowSize)));
    std::string_view rest = value;
    WindowSize size;
    const std::size_t blank = rest.find(' ');
    if (blank != std::string_view::npos) {
        // What follows the first blank must be this word alone. "1034x860 maximized" goes on with
        // "1034x860", while "1034 x 860" is refused as a whole, since "x 860" is left after its
        // first blank.
        if (Trim(rest.substr(blank)) != kMaximized) return std::nullopt;
        size.maximized = true;
        rest = rest.substr(0, blank);
    }
    const std::size_t by = rest.find('x');
    if (by == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = WindowSide(rest.substr(0, by));
    // A second "x" ends up in the height, where WindowSide refuses it as no digit. An empty side,
    // as in "1034x", is refused too.
    const std::optional<int> height = WindowSide(rest.substr(by + 1));
    if (!width || !height) return std::nullopt;
    size.width = *width;
    size.height = *height;
    return size;
}

// Writes the form LoadWindowSize takes apart: no blanks around the "x" and one before the word.
// The sides are not checked here, so the caller must keep them within the option's range for the
// size to be read back.
WriteResult WriteWindowSize(Profile& profile, const WindowSize& size) {
    std::string value = std::to_string(size.width) + "x" + std::to_string(size.height);
    if (size.maximized) value += " " + std::string(kMaximized);
    return WriteOptionText(profile, option::WindowSize, value);
}

}  // namespace zendrix
