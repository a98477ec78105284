// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program that rewrites the settings file in place, as some editors save: it truncates
// the file, and a moment later writes it again, while copies of the game read and write it. Reads
// that meet the file empty or cut short do not become what the game takes the file to hold;
// writes that meet it so wait for it to settle; none writes back a file without its parts.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "storage/profile.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

using namespace std::chrono_literals;

constexpr int kTrials = 100;
constexpr int kWriters = 4;
constexpr int kRounds = 3;  // of a read and a write, for each copy of the game

std::string SettingsText() {
    std::string text = "[Zendrix]\nTimer=0\nWatch=No\n\n[Shapes]\n";
    for (int n = 1; n <= 55; ++n) {
        text += "S" + std::string(n < 10 ? "00" : "0") + std::to_string(n) +
                "=2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025002500\n";
    }
    return text + "\n[Saved Game]\nCSHP=1\n\n[Scores]\nScore01=00025400012960307JD\n";
}

// Reads the file, truncates it, waits about a millisecond and writes back what it read, until
// `stop` is closed: it always stops after a whole rewrite, since a killed write may leave the file
// cut short, which would be its loss, not the game's.
[[noreturn]] void RewriteInPlace(const std::filesystem::path& file, int stop) {
    char buffer[1 << 16];
    ::fcntl(stop, F_SETFL, O_NONBLOCK);
    char byte = 0;
    while (::read(stop, &byte, 1) < 0) {
        const int in = ::open(file.c_str(), O_RDONLY);
        const ssize_t size = in >= 0 ? ::read(in, buffer, sizeof buffer) : -1;
        if (in >= 0) ::close(in);
        const int out = ::open(file.c_str(), O_WRONLY | O_TRUNC);
        if (out < 0 || size <= 0) ::_exit(2);
        std::this_thread::sleep_for(1ms);
        if (::write(out, buffer, static_cast<std::size_t>(size)) != size) ::_exit(3);
        ::close(out);
        std::this_thread::sleep_for(1ms);
    }
    ::_exit(0);
}

// Each copy of the game reads the file whole, as the start-up does, says so on `ready`, and once
// `go` is readable reads the file again and writes an option, a few times over, as a player who
// looks at the scores and changes the options does.
[[noreturn]] void PlayAGame(const std::filesystem::path& file, int writer, int ready, int go) {
    Profile profile(file);
    profile.Snapshot();
    char byte = 0;
    if (::write(ready, &byte, 1) != 1 || ::read(go, &byte, 1) != 1) ::_exit(2);
    for (int round = 0; round < kRounds; ++round) {
        profile.Snapshot();
        profile.Write("Zendrix", "Timer", std::to_string(writer * kRounds + round));
    }
    ::_exit(0);
}

// On a disk, where a sync takes a while, and where it is cheap (tmpfs): the windows in which the
// rewriter can meet the game differ.
enum class Medium { Disk, Memory };

std::filesystem::path DirectoryOn(Medium medium) {
    if (medium == Medium::Memory && std::filesystem::is_directory("/dev/shm")) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

bool KeepsItsParts(const ProfileSnapshot& file) {
    for (int n = 1; n <= 55; ++n) {
        if (file.Read("Shapes", "S" + std::string(n < 10 ? "00" : "0") + std::to_string(n), 90).size() != 84) return false;
    }
    return file.Read("Saved Game", "CSHP", 20) == "1" && !file.Read("Scores", "Score01", 60).empty();
}

class ProfileRewriterTest : public ::testing::TestWithParam<Medium> {};

TEST_P(ProfileRewriterTest, CopiesOfTheGameDuringAnInPlaceRewriteLoseNoPartOfTheFile) {
    int lost = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        ScratchDir dir(DirectoryOn(GetParam()));
        const std::filesystem::path file = dir.File("z.INI");
        dir.Put("z.INI", SettingsText());
        int ready[2], go[2], stop[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(stop), 0);
        std::vector<pid_t> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) PlayAGame(file, writer, ready[1], go[0]);
            writers.push_back(pid);
        }
        char bytes[kWriters];
        for (int got = 0; got < kWriters;) {
            const ssize_t n = ::read(ready[0], bytes, sizeof bytes);
            ASSERT_GT(n, 0);
            got += static_cast<int>(n);
        }
        const pid_t rewriter = ::fork();
        ASSERT_GE(rewriter, 0);
        if (rewriter == 0) {
            ::close(stop[1]);
            RewriteInPlace(file, stop[0]);
        }
        ::close(stop[0]);
        std::this_thread::sleep_for(1ms);
        ASSERT_EQ(::write(go[1], "gogo", kWriters), kWriters);
        for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
        for (pid_t pid : writers) ASSERT_EQ(::waitpid(pid, nullptr, 0), pid);
        ::close(stop[1]);
        ASSERT_EQ(::waitpid(rewriter, nullptr, 0), rewriter);
        if (!KeepsItsParts(Profile(file).Snapshot())) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << kTrials << " trials";
}

// The same, one step at a time: the file is found cut short, as a rewriter leaves it for a moment.
struct CutCase {
    std::string name;
    std::function<std::string(const std::string& whole)> cut;
};

class ProfileCutShortTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(ProfileCutShortTest, AReadOfTheFileCutShortIsNotTakenForTheFileAndNoWriteKeepsItSo) {
    ScratchDir dir;
    const std::filesystem::path file = dir.File("z.INI");
    const std::string whole = SettingsText();
    const std::string cut = GetParam().cut(whole);
    dir.Put("z.INI", whole);
    Profile profile(file);
    ASSERT_TRUE(KeepsItsParts(profile.Snapshot()));
    dir.Put("z.INI", cut);  // in place, as the rewriter truncates and writes
    EXPECT_FALSE(KeepsItsParts(profile.Snapshot()));  // the read shows what is there

    profile.SetLockTimeout(100ms);
    const WriteResult result = profile.Write("Zendrix", "Timer", "5");
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find("lost parts"), std::string::npos) << result.reason;
    EXPECT_EQ(dir.Get("z.INI"), cut);

    dir.Put("z.INI", whole);  // the rewriter is done
    EXPECT_TRUE(profile.Write("Zendrix", "Timer", "5"));
    const ProfileSnapshot after = Profile(file).Snapshot();
    EXPECT_TRUE(KeepsItsParts(after));
    EXPECT_EQ(after.Read("Zendrix", "Timer", 20), "5");
}

INSTANTIATE_TEST_SUITE_P(Cuts, ProfileCutShortTest, ::testing::Values(
    CutCase{"Empty", [](const std::string&) { return std::string(); }},
    CutCase{"InALine", [](const std::string& whole) { return whole.substr(0, whole.find("S030=") + 10); }},
    CutCase{"AtTheEndOfALine", [](const std::string& whole) { return whole.substr(0, whole.find("[Saved Game]")); }}),
    [](const ::testing::TestParamInfo<CutCase>& c) { return c.param.name; });

// A section that another copy of the game removed, or a hand edit, is gone for good once the file
// has stood still for a while: writes go on without it.
TEST(ProfileRewriter, ASectionGoneFromAFileThatStoodStillIsTakenAsGone) {
    ScratchDir dir;
    const std::filesystem::path file = dir.File("z.INI");
    dir.Put("z.INI", SettingsText());
    Profile mine(file);
    ASSERT_TRUE(KeepsItsParts(mine.Snapshot()));
    ASSERT_TRUE(Profile(file).DeleteSection("Scores"));
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - 10s);  // as if long ago

    mine.SetLockTimeout(100ms);
    ASSERT_TRUE(mine.Write("Zendrix", "Timer", "5"));
    const ProfileSnapshot after = Profile(file).Snapshot();
    EXPECT_EQ(after.Read("Zendrix", "Timer", 20), "5");
    EXPECT_EQ(after.Read("Scores", "Score01", 60), "");
    EXPECT_EQ(after.Read("Saved Game", "CSHP", 20), "1");
}

INSTANTIATE_TEST_SUITE_P(Media, ProfileRewriterTest, ::testing::Values(Medium::Disk, Medium::Memory),
                         [](const ::testing::TestParamInfo<Medium>& c) { return c.param == Medium::Disk ? "Disk" : "Memory"; });

}  // namespace
}  // namespace zendrix
