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

}  // namespace zendrix
