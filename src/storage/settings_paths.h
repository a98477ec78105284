#pragma once
// Which settings file a run of the program uses. A settings file beside the program that can be
// written is used as it is (a build tree, an unpacked copy). An installed program keeps its shipped
// file in its data directory, which is never written: each user then plays on a copy in the user's
// configuration directory, made from the shipped file on first start, while the shapes are still
// read from the shipped file, so that a new shape table reaches every user.

#include <filesystem>
#include <functional>

namespace zendrix {

struct SettingsSearch {
    std::filesystem::path programFile;
    std::filesystem::path dataDir;    // the installed data, relative to the program's directory
    std::filesystem::path configDir;  // the user's configuration directory
    std::filesystem::path option;     // --settings FILE; empty when not given
};

struct SettingsPaths {
    std::filesystem::path settings;  // options, saved game and top-ten list: read and written
    std::filesystem::path shapes;    // the "Shapes" section: only read
    std::filesystem::path help;
};

// The file, or when it does not exist yet its directory, may be written by this process.
bool CanWriteFile(const std::filesystem::path& file);

// Makes the user's copy when it is needed and missing. When it cannot be made, the shipped file
// serves for everything: the options read as shipped and writes fail silently.
SettingsPaths LocateSettings(const SettingsSearch& search,
                             const std::function<bool(const std::filesystem::path&)>& canWrite = CanWriteFile);

}  // namespace zendrix
