// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening and reading a file that anything may stand in the place of: the open never blocks (a
// named pipe there would hang the game), only a regular file is read, and never more than a
// limit, however the file grows meanwhile. The settings file, its shipped copy, the help and its
// pictures and the catalogues of texts are all read so.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zendrix {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept;
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor() { Close(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // The error of close(), which is where some file systems report a failed write.
    int Close();

private:
    int fd_ = -1;
};

// Why a guarded open or read refused the file; the caller words it.
struct FileRefusal {
    enum class Kind { None, Unavailable, NotRegular, TooLarge };
    Kind kind = Kind::None;
    int error = 0;            // errno, for Unavailable (not there, no rights, a failed read)
    unsigned mode = 0;        // the file's type, for NotRegular
    std::uintmax_t size = 0;  // for TooLarge
};

// `file` open for reading when it is a regular file of at most `limit` bytes; else none, with why.
Descriptor OpenGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal);

// The whole of an open file, read straight into the text, which starts at the file's size and
// grows if the file does, to no more than one byte past `most`; none when a read fails.
std::optional<std::string> ReadAll(int fd, std::size_t most = SIZE_MAX - 1);

// OpenGuarded, then the whole file, held to `limit` bytes however it grows.
std::optional<std::string> ReadGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal);

}  // namespace zendrix
