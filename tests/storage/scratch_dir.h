// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A directory of its own for each test, removed afterwards, with helpers to put and get files.

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace zendrix {

class ScratchDir {
public:
    ScratchDir() : ScratchDir(std::filesystem::temp_directory_path()) {}
    explicit ScratchDir(const std::filesystem::path& base) {
        std::string pattern = (base / "zendrix-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a scratch directory";
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path File(std::string_view name) const { return path_ / name; }

    void Put(std::string_view name, std::string_view text) const {
        std::ofstream out(File(name), std::ios::binary);
        out << text;
    }
    std::string Get(std::string_view name) const {
        std::ifstream in(File(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Every file in the directory: a write must leave no temporary file behind.
    int FileCount() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path_)) ++count;
        return count;
    }

private:
    std::filesystem::path path_;
};

// File permissions bind root only while it acts as another user: tests of read-only files and
// directories run as "nobody" when the test runner is root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : wasRoot_(::geteuid() == 0) {
        if (wasRoot_) {
            EXPECT_EQ(::seteuid(65534), 0);
        }
    }
    ~AsOrdinaryUser() {
        if (wasRoot_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool wasRoot_;
};

// A test of a file or directory of another account needs root, the only one that can make them:
// where the tests run without it, as in a package build, the test is skipped.
#define ZENDRIX_SKIP_WITHOUT_ROOT() \
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give files to another account"

// Where the fault would be a hang: runs `body` in a child process that an alarm ends after
// `seconds`, and gives the child's exit status (body's result), or kHung when the alarm ended it.
inline constexpr int kHung = -1;

inline int ExitStatusWithin(unsigned seconds, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid < 0) {
        ADD_FAILURE() << "cannot fork";
        return kHung;
    }
    if (pid == 0) {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) ADD_FAILURE() << "lost the child";
    return WIFEXITED(status) ? WEXITSTATUS(status) : kHung;
}

}  // namespace zendrix
