// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/guarded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace zendrix {

// Reads files through descriptors that close themselves, up to a size limit. OpenGuarded opens a
// file and checks its kind and size on the open descriptor, ReadAll reads the bytes, and
// ReadGuarded joins the two and checks the size again, as the file may grow in between. FileHolds
// compares a file with a text piece by piece. Reads give their own offset, so the descriptor's
// file position is neither used nor moved.
Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

int Descriptor::Close() {
    if (fd_ < 0) return 0;
    // The member is -1 before close runs, so even a failed close is not tried again by a later
    // call.
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

Descriptor OpenGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal) {
    refusal = {};
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; the S_ISREG test below
    // then refuses it.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!fd || ::fstat(fd.get(), &status) != 0) {
        refusal = {FileRefusal::Kind::Unavailable, errno};
        return {};
    }
    if (!S_ISREG(status.st_mode)) {
        refusal = {FileRefusal::Kind::NotRegular, 0, static_cast<unsigned>(status.st_mode)};
        return {};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        refusal = {FileRefusal::Kind::TooLarge, 0, 0, static_cast<std::uintmax_t>(status.st_size)};
        return {};
    }
    return fd;
}

FileBytes::FileBytes(std::string_view text) : bytes_(std::make_unique_for_overwrite<char[]>(text.size())), size_(text.size()) {
    std::copy(text.begin(), text.end(), bytes_.get());
}

namespace {

// pread, again when a signal cut it short; false with errno set on failure.
bool ReadAt(int fd, char* into, std::size_t size, std::size_t at, std::size_t& got) {
    while (true) {
        const ssize_t read = ::pread(fd, into, size, static_cast<off_t>(at));
        if (read >= 0) {
            got = static_cast<std::size_t>(read);
            return true;
        }
        if (errno != EINTR) return false;
    }
}

}  // namespace

// Returns up to most + 1 bytes: the extra one tells the caller that the file exceeds most. With
// most 4 and a file of 10 bytes, the capacity is 5 and the loop ends at 5.
std::optional<FileBytes> ReadAll(int fd, std::size_t most) {
    struct stat status {};
    const std::size_t expected = ::fstat(fd, &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    // One byte more than the file holds, so that the read that finds its end needs no more room.
    std::size_t capacity = std::min(expected, most) + 1;
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t at = 0;
    while (at <= most) {
        // A full buffer here holds at most `most` bytes, so the new one is always larger: 11 grows
        // to 23 when most is 100.
        if (at == capacity) {
            // The file grew while it was read.
            const std::size_t larger = std::min(capacity * 2, most) + 1;
            auto grown = std::make_unique_for_overwrite<char[]>(larger);
            std::copy(bytes.get(), bytes.get() + at, grown.get());
            bytes = std::move(grown);
            capacity = larger;
        }
        std::size_t got = 0;
        if (!ReadAt(fd, bytes.get() + at, capacity - at, at, got)) return std::nullopt;
        if (got == 0) break;
        at += got;
    }
    return FileBytes(std::move(bytes), at);
}

bool FileHolds(int fd, std::string_view text) {
    constexpr std::size_t kPiece = 64 << 10;
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    std::size_t at = 0;
    while (true) {
        std::size_t got = 0;
        if (!ReadAt(fd, piece.get(), kPiece, at, got)) return false;
        if (got == 0) return at == text.size();
        // at never passes text.size(), so the subtraction cannot wrap; a file longer than the text
        // fails here, a shorter one at the end of the file.
        if (got > text.size() - at || text.compare(at, got, std::string_view(piece.get(), got)) != 0) return false;
        at += got;
    }
}

std::optional<std::string> ReadGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal) {
    const Descriptor fd = OpenGuarded(file, limit, refusal);
    if (!fd) return std::nullopt;
    // Stays one below SIZE_MAX so that most + 1 in ReadAll cannot overflow.
    const std::size_t most = static_cast<std::size_t>(std::min<std::uintmax_t>(limit, SIZE_MAX - 1));
    const std::optional<FileBytes> text = ReadAll(fd.get(), most);
    if (!text) {
        refusal = {FileRefusal::Kind::Unavailable, errno};
        return std::nullopt;
    }
    if (text->size() > limit) {
        refusal = {FileRefusal::Kind::TooLarge, 0, 0, text->size()};
        return std::nullopt;
    }
    return std::string(text->View());
}

}  // namespace zendrix
