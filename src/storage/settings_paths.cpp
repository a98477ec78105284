// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string_view>
#include <system_error>

#include "core/log.h"
#include "storage/profile.h"
#include "storage/settings.h"
#include "storage/storage_texts.h"

namespace zendrix {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kConfigFolder = "Zendrix";

// The program's own file of this extension; where none is found, the one beside the program,
// whose absence then reads as an empty settings file.
fs::path ShippedFileOfProgram(const SettingsSearch& search, std::string_view extension) {
    return FindShippedFile(search.programFile, search.dataDir, FileBesideProgram(search.programFile, extension).filename());
}

// The copy is written as every settings write is (temporary file, rename), so a full disk or a
// killed start leaves no copy rather than half of one; a copy made from a read-only file gets
// the permissions of a new settings file (0600, the user's alone), so it takes writes.
std::string MakeUserCopy(const fs::path& shipped, const fs::path& copy) {
    const auto failed = [&](std::string_view why) { return text::Format(text::kNoCopyAt, {copy.string(), why}); };
    std::error_code error;
    fs::create_directories(copy.parent_path(), error);
    if (error) return failed(error.message());
    std::string problem;
    const std::optional<std::string> shippedText = ReadSettingsFile(shipped, problem);
    if (!shippedText) return text::Format(text::kShippedProblem, {shipped.string(), problem});
    const WriteResult made = ProvideFile(
        copy, *shippedText, [&](const std::string& existing) { return !IsPartialCopy(existing, *shippedText); });
    return made ? std::string() : failed(made.reason);
}

// Says which files the run uses and why, for a bug report: the log's texts stay English.
SettingsPaths Chosen(SettingsPaths paths, std::string_view why) {
    log::Write(log::Area::Settings, "settings file " + paths.settings.string() + ": " + std::string(why));
    log::Write(log::Area::Settings, "shape table read from " + paths.shapes.string());
    log::Write(log::Area::Settings, "help file " + paths.help.string());
    return paths;
}

}  // namespace

// The effective user's rights, which are the ones the writes will meet.
bool CanWriteFile(const fs::path& file) {
    std::error_code error;
    fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::faccessat(AT_FDCWD, directory.c_str(), W_OK, AT_EACCESS) != 0) return false;
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return errno == ENOENT;
    return (status.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

fs::path UserConfigDir(const char* xdgConfigHome, const char* home, std::string& problem) {
    problem.clear();
    if (xdgConfigHome != nullptr && fs::path(xdgConfigHome).is_absolute()) return fs::path(xdgConfigHome) / kConfigFolder;
    if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".config" / kConfigFolder;
    problem = std::string(home == nullptr || *home == '\0' ? text::kNoHome : text::kHomeNotAbsolute);
    return {};
}

fs::path RunningProgramFile(const char* argv0) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) return self;
    return argv0 != nullptr ? fs::absolute(argv0, error) : fs::path();
}

fs::path FindShippedFile(const fs::path& programFile, const fs::path& dataDir, const fs::path& fileName) {
    std::error_code error;
    fs::path beside = programFile.parent_path() / fileName;
    if (fs::exists(beside, error) || dataDir.empty()) return beside;
    fs::path installed = (programFile.parent_path() / dataDir / fileName).lexically_normal();
    return fs::exists(installed, error) ? installed : beside;
}

bool IsPartialCopy(const std::string& copy, const std::string& shipped) {
    if (copy.size() >= shipped.size() || !std::string_view(shipped).starts_with(copy)) return false;
    return copy.empty() || (copy.back() != '\n' && copy.back() != '\r');
}

SettingsPaths LocateSettings(const SettingsSearch& search, const std::function<bool(const fs::path&)>& canWrite) {
    SettingsPaths paths;
    paths.help = ShippedFileOfProgram(search, ".HLP");
    if (!search.option.empty()) {
        paths.settings = paths.shapes = search.option;
        return Chosen(paths, "given with --settings");
    }
    fs::path shipped = ShippedFileOfProgram(search, ".INI");
    paths.settings = paths.shapes = shipped;
    bool besideProgram = shipped.parent_path() == search.programFile.parent_path();
    if (besideProgram && canWrite(shipped)) return Chosen(paths, "beside the program, and it can be written");
    if (search.configDir.empty()) {
        paths.readOnlyReason =
            text::Format(text::kNoCopy, {search.configProblem.empty() ? std::string_view(text::kNoConfigDir)
                                                                      : std::string_view(search.configProblem)});
        return Chosen(paths, "the shipped file, as there is no user's copy");
    }
    const fs::path copy = search.configDir / shipped.filename();
    std::error_code error;
    // Without a shipped file there is nothing to copy; a copy already there serves alone.
    if (!fs::exists(shipped, error) && fs::exists(copy, error)) {
        paths.settings = copy;
        return Chosen(paths, "the user's copy, as there is no shipped file");
    }
    paths.readOnlyReason = MakeUserCopy(shipped, copy);
    if (!paths.readOnlyReason.empty()) return Chosen(paths, "the shipped file, as the user's copy failed");
    paths.settings = copy;
    return Chosen(paths, "the user's copy of the shipped file, which is not written");
}

}  // namespace zendrix
