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
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
}

Descriptor OpenGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal) {
    refusal = {};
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

std::optional<std::string> ReadAll(int fd, std::size_t most) {
    struct stat status {};
    const std::size_t expected = ::fstat(fd, &status) == 0 && status.st_size > 0 ? static_cast<std::size_t>(status.st_size) : 0;
    std::string text(std::min(expected, most) + 1, '\0');
    std::size_t at = 0;
    while (at <= most) {
        if (at == text.size()) text.resize(std::min(text.size() * 2, most) + 1);
        const ssize_t got = ::pread(fd, text.data() + at, text.size() - at, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        at += static_cast<std::size_t>(got);
    }
    text.resize(at);
    return text;
}

std::optional<std::string> ReadGuarded(const std::filesystem::path& file, std::uintmax_t limit, FileRefusal& refusal) {
    const Descriptor fd = OpenGuarded(file, limit, refusal);
    if (!fd) return std::nullopt;
    std::optional<std::string> text = ReadAll(fd.get(), static_cast<std::size_t>(std::min<std::uintmax_t>(limit, SIZE_MAX - 1)));
    if (!text) {
        refusal = {FileRefusal::Kind::Unavailable, errno};
        return std::nullopt;
    }
    if (text->size() > limit) {
        refusal = {FileRefusal::Kind::TooLarge, 0, 0, text->size()};
        return std::nullopt;
    }
    return text;
}

}  // namespace zendrix
