// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Puts a fuzzer's input into a settings file of this process's own, so that the storage code
// reads (and may replace) a real file as it does in the game.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "headless/scratch_parent.h"

namespace zendrix {

inline const std::filesystem::path& InputFile() {
    static const std::filesystem::path file = [] {
        auto directory = ScratchParent() / ("zendrix-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory);
        return directory / "zendrix.INI";
    }();
    return file;
}

inline void RemoveInputDirectory() {
    std::error_code error;
    std::filesystem::remove_all(InputFile().parent_path(), error);
}

inline std::filesystem::path WriteInputFile(std::string_view content) {
    const std::filesystem::path& file = InputFile();
    static const bool removedAtExit = std::atexit(RemoveInputDirectory) == 0;
    static_cast<void>(removedAtExit);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(content.data(), std::streamsize(content.size()));
    return file;
}

// A broken property of the code under test: say which, and stop as a crash would.
inline void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace zendrix
