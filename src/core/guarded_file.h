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
#include <memory>
#include <optional>
#include <string>
#include <string_view>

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

// A file's bytes as a read found them. The read fills the memory straight from the file: nothing
// is written to it first, which on a large file would cost as much as the read.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string_view text);  // a copy of a text made in memory

    std::string_view View() const { return {bytes_.get(), size_}; }
    std::size_t size() const { return size_; }

private:
    friend std::optional<FileBytes> ReadAll(int fd, std::size_t most);
    FileBytes(std::unique_ptr<char[]> bytes, std::size_t size) : bytes_(std::move(bytes)), size_(size) {}

    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
};

// The whole of an open file, read straight into the text, which starts at the file's size and
// grows if the file does, to no more than one byte past `most`; none when a read fails.
std::optional<FileBytes> ReadAll(int fd, std::size_t most = SIZE_MAX - 1);

// Whether an open file holds `text` and nothing more, read a piece at a time: a file read again to
// see whether it changed is never held twice. False when a read fails.
bool FileHolds(int fd, std::string_view text);

// OpenGuarded, then the whole file, held to `limit` bytes however it grows.
std::optional<std::string> ReadGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal);

}  // namespace zendrix
