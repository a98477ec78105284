// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which settings file a run of the program uses. A settings file beside the program that can be
// written is used as it is (a build tree, an unpacked copy). An installed program keeps its shipped
// file in its data directory, which is never written: each user then plays on a copy in the user's
// configuration directory, made from the shipped file on first start, while the shapes are still
// read from the shipped file, so that a new shape table reaches every user. Where no copy can be
// made the game plays on the shipped file read only, and says why.
//
// Paths are the system's bytes throughout, as they came from the command line, the environment
// and the program's location: a folder or file name that is not valid UTF-8 works like any other.

#include <filesystem>
#include <functional>
#include <string>

namespace zendrix {

struct SettingsSearch {
    std::filesystem::path programFile;
    std::filesystem::path dataDir;    // the installed data, relative to the program's directory
    std::filesystem::path configDir;  // the game's folder in the user's configuration directory
    std::filesystem::path option;     // --settings FILE; empty when not given
    std::string configProblem;        // why there is no configDir, when it is empty
};

struct SettingsPaths {
    std::filesystem::path settings;  // options, saved game and top-ten list: read and written
    std::filesystem::path shapes;    // the "Shapes" section: only read
    std::filesystem::path help;
    // Not empty when the settings may only be read (they are the shipped file): why, to be told
    // to the player once.
    std::string readOnlyReason;
};

// The file, or when it does not exist yet its directory, may be written by this process. A file
// without any write permission bit is not writable, for root either.
bool CanWriteFile(const std::filesystem::path& file);

// $XDG_CONFIG_HOME/Zendrix, or $HOME/.config/Zendrix when XDG_CONFIG_HOME is unset, empty or
// relative (relative values are to be ignored). Empty, with the reason in `problem`, when HOME is
// unset, empty or relative too: a copy there would land in the working directory or under "/".
std::filesystem::path UserConfigDir(const char* xdgConfigHome, const char* home, std::string& problem);

// The running program's file as the system names it, for finding the files beside it.
std::filesystem::path RunningProgramFile(const char* argv0);

// The shipped file of this name beside the program when it is there, else the one in the
// installed data directory (relative to the program's directory) when that is there, else the
// one beside the program.
std::filesystem::path FindShippedFile(const std::filesystem::path& programFile, const std::filesystem::path& dataDir,
                                      const std::filesystem::path& fileName);

// A user's copy that an interrupted copy left: the start of the shipped file, cut off in a line.
bool IsPartialCopy(const std::string& copy, const std::string& shipped);

// Makes the user's copy when it is needed and missing (or partial), in one atomic write, so that
// a copy at its place is always whole. When it cannot be made, the shipped file serves for
// everything, read only, and readOnlyReason says why.
SettingsPaths LocateSettings(const SettingsSearch& search,
                             const std::function<bool(const std::filesystem::path&)>& canWrite = CanWriteFile);

}  // namespace zendrix
