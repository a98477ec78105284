// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line, read before the application object is made, so that --help and
// --version answer where there is no display. Values stay the system's bytes from argv: a file
// name that is not valid UTF-8 works like any other. Qt's own options are left to Qt.

#include <filesystem>
#include <string>

namespace zendrix::app {

struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, CheckSettings, Refuse };
    Action action = Action::Play;
    std::filesystem::path settings;  // --settings FILE: empty when not given; the last one counts
    std::filesystem::path checkedSettings;  // --check-settings FILE
    bool quitAfterStartup = false;
    std::string problem;  // why the command line was refused
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text --help prints: the usage, then one line or more for each option of the table.
std::string HelpText();

// The text --version prints.
std::string VersionText();

// Exit statuses of a command line that does not start the game.
inline constexpr int kExitAnswered = 0;
inline constexpr int kExitRefused = 2;

}  // namespace zendrix::app
