#include "storage/settings_paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <string_view>
#include <system_error>

#include "storage/settings.h"

namespace zendrix {

namespace fs = std::filesystem;

namespace {

// The file beside the program when it is there, else the installed one when that is there, else
// the file beside the program, whose absence then reads as an empty settings file.
fs::path FindShippedFile(const SettingsSearch& search, std::string_view extension) {
    std::error_code error;
    fs::path beside = FileBesideProgram(search.programFile, extension);
    if (fs::exists(beside, error) || search.dataDir.empty()) return beside;
    fs::path installed = (search.programFile.parent_path() / search.dataDir / beside.filename()).lexically_normal();
    return fs::exists(installed, error) ? installed : beside;
}

// A copy made from a read-only file would be read-only too; the user's copy must take writes.
bool MakeUserCopy(const fs::path& shipped, const fs::path& copy) {
    std::error_code error;
    if (fs::exists(copy, error)) return true;
    fs::create_directories(copy.parent_path(), error);
    if (error || !fs::copy_file(shipped, copy, error)) return false;
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, error);
    return true;
}

}  // namespace

// The effective user's rights, which are the ones the writes will meet.
bool CanWriteFile(const fs::path& file) {
    std::error_code error;
    fs::path directory = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (::faccessat(AT_FDCWD, directory.c_str(), W_OK, AT_EACCESS) != 0) return false;
    return !fs::exists(file, error) || ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0;
}

SettingsPaths LocateSettings(const SettingsSearch& search, const std::function<bool(const fs::path&)>& canWrite) {
    SettingsPaths paths;
    paths.help = FindShippedFile(search, ".HLP");
    if (!search.option.empty()) {
        paths.settings = paths.shapes = search.option;
        return paths;
    }
    fs::path shipped = FindShippedFile(search, ".INI");
    paths.settings = paths.shapes = shipped;
    bool besideProgram = shipped.parent_path() == search.programFile.parent_path();
    if (besideProgram && canWrite(shipped)) return paths;
    fs::path copy = search.configDir / shipped.filename();
    if (!search.configDir.empty() && MakeUserCopy(shipped, copy)) paths.settings = copy;
    return paths;
}

}  // namespace zendrix
