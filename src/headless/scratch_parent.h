// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the fuzzers and the soak keep their settings files: every write of the game syncs the
// file and its folder, which on a memory file system costs next to nothing, so /dev/shm serves
// where it is a folder this process may write; otherwise the system's temporary directory.

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace zendrix {

inline std::filesystem::path ScratchParent() {
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    if (std::filesystem::is_directory(memory, error) && ::access(memory.c_str(), W_OK | X_OK) == 0) return memory;
    return std::filesystem::temp_directory_path();
}

}  // namespace zendrix
