// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Two or more instances of the game on one settings file.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log.h"
#include "storage/profile.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

using namespace std::chrono_literals;

constexpr int kWriters = 4;
constexpr int kKeysEach = 60;

std::string KeyOf(int writer, int n) { return "P" + std::to_string(writer) + "K" + std::to_string(n); }

// Each child writes its keys one write at a time and reports by its exit status how many of
// them it was told had failed; the keys that succeeded are the ones it did not list on its pipe.
TEST(ProfileLock, WritersInSeveralProcessesLoseNoWriteThatSucceeded) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nWatch=No\n");
    std::vector<pid_t> children;
    std::vector<int> pipes;
    for (int writer = 0; writer < kWriters; ++writer) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Profile profile(dir.File("z.INI"));
            for (int n = 0; n < kKeysEach; ++n) {
                const char ok = profile.Write("Race", KeyOf(writer, n), std::to_string(n)) ? 1 : 0;
                if (::write(fds[1], &ok, 1) != 1) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        children.push_back(pid);
        pipes.push_back(fds[0]);
    }
    std::set<std::string> succeeded;
    for (int writer = 0; writer < kWriters; ++writer) {
        char ok = 0;
        for (int n = 0; n < kKeysEach && ::read(pipes[writer], &ok, 1) == 1; ++n) {
            if (ok) succeeded.insert(KeyOf(writer, n));
        }
        ::close(pipes[writer]);
        int status = 0;
        ASSERT_EQ(::waitpid(children[writer], &status, 0), children[writer]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const ProfileSnapshot file = Profile(dir.File("z.INI")).Snapshot();
    int missing = 0;
    for (const std::string& key : succeeded) {
        if (file.Read("Race", key, 20).empty()) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << succeeded.size() << " writes that reported success";
    EXPECT_EQ(succeeded.size(), static_cast<std::size_t>(kWriters * kKeysEach));  // two seconds is time enough
    EXPECT_EQ(file.Read("Zendrix", "Watch", 20), "No");
    EXPECT_EQ(dir.FileCount(), 1);  // no lock file, no temporary file left
}

// What another instance holds while it writes: the lock file, or the settings file itself (the
// game's own copy, which only its user can open). Both are made 0600, as the game makes them.
enum class Held { LockFile, SettingsFile };

int HoldLock(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX) != 0) ADD_FAILURE() << "cannot lock " << file;
    return fd;
}

class ProfileLockHeldTest : public ::testing::TestWithParam<Held> {};

TEST_P(ProfileLockHeldTest, AWriterWaitsThenFailsAndLeavesTheFile) {
    ScratchDir dir;
    const std::string before = "[Zendrix]\nWatch=No\n";
    dir.Put("z.INI", before);
    std::filesystem::permissions(dir.File("z.INI"), std::filesystem::perms(0600));
    const int fd = HoldLock(dir.File(GetParam() == Held::LockFile ? "z.INI.lock" : "z.INI"));
    ASSERT_GE(fd, 0);

    Profile profile(dir.File("z.INI"));
    profile.SetLockTimeout(150ms);
    const auto start = std::chrono::steady_clock::now();
    const WriteResult result = profile.Write("Zendrix", "Watch", "Yes");
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result);
    EXPECT_EQ(result.file, dir.File("z.INI"));
    EXPECT_NE(result.reason.find("locked"), std::string::npos) << result.reason;
    EXPECT_GE(waited, 150ms);
    EXPECT_EQ(dir.Get("z.INI"), before);

    ::close(fd);
    EXPECT_TRUE(profile.Write("Zendrix", "Watch", "Yes"));
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nWatch=Yes\n");
}

INSTANTIATE_TEST_SUITE_P(Locks, ProfileLockHeldTest, ::testing::Values(Held::LockFile, Held::SettingsFile),
                         [](const ::testing::TestParamInfo<Held>& c) { return c.param == Held::LockFile ? "LockFile" : "SettingsFile"; });

// A lock on a file that other accounts can open: another account could hold it for ever. The
// process that holds it here stands in for one.
struct OpenLockCase {
    std::string name;
    std::string held;  // the file whose lock is held
    ::mode_t mode;
    bool anotherAccounts;  // the file belongs to another account (only root can make one here)
};

class ProfileOpenLockTest : public ::testing::TestWithParam<OpenLockCase> {};

constexpr unsigned kHangSeconds = 10;  // a write still running by then waits for the lock

// With a wait longer than the alarm, a write that waited for the lock would be ended by it.
TEST_P(ProfileOpenLockTest, NeitherAWriteNorAReadWaitsForIt) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nWatch=No\n");
    const std::filesystem::path held = dir.File(GetParam().held);
    const int fd = ::open(held.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, GetParam().mode), 0);
    if (GetParam().anotherAccounts && ::fchown(fd, 65534, 65534) != 0) {
        ::close(fd);
        GTEST_SKIP() << "only root can give a file to another account";
    }
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    const int status = ExitStatusWithin(kHangSeconds, [&] {
        Profile profile(dir.File("z.INI"));
        profile.SetLockTimeout(std::chrono::minutes(1));
        if (profile.Read("Zendrix", "Watch", 20) != "No") return 1;
        if (!profile.Write("Zendrix", "Watch", "Yes")) return 2;
        return 0;
    });
    ::close(fd);
    ASSERT_NE(status, kHung) << "it waited for the lock";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nWatch=Yes\n");
    // An open lock file of this user's gave way to a new one, removed after the write; another
    // account's stays.
    EXPECT_EQ(dir.FileCount(), GetParam().anotherAccounts ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Locks, ProfileOpenLockTest, ::testing::Values(
    OpenLockCase{"SettingsFile", "z.INI", 0644, false},
    OpenLockCase{"LockFileOfAnOlderVersion", "z.INI.lock", 0644, false},
    OpenLockCase{"LockFileOfAnotherAccount", "z.INI.lock", 0600, true}),
    [](const ::testing::TestParamInfo<OpenLockCase>& c) { return c.param.name; });

// The lock file, while a write holds it, and a settings file the game makes are this user's alone.
TEST(ProfileLock, TheLockFileAndANewSettingsFileAreTheUsersAlone) {
    ScratchDir dir;
    ::mode_t lockMode = 0;
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(profile.Update([&](const ProfileSnapshot&, ProfileEdit& edit) {
        struct stat status {};
        if (::stat(dir.File("z.INI.lock").c_str(), &status) == 0) lockMode = status.st_mode & 07777;
        edit.Set("Zendrix", "Watch", "Yes");
    }));
    EXPECT_EQ(lockMode, 0600u);
    EXPECT_EQ(std::filesystem::status(dir.File("z.INI")).permissions(), std::filesystem::perms(0600));
}

std::vector<std::string> logged;

void Capture(log::Area area, std::string_view message) {
    if (area == log::Area::Settings) logged.emplace_back(message);
}

// For a bug report: a wait for another program's lock says so when it starts and when it ends;
// a write that finds no lock held says nothing.
TEST(ProfileLock, EachWaitForTheLockIsLogged) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nWatch=No\n");
    logged.clear();
    log::SetSink(Capture);
    Profile profile(dir.File("z.INI"));
    profile.SetLockTimeout(20ms);
    EXPECT_TRUE(profile.Write("Zendrix", "Watch", "Yes"));
    EXPECT_TRUE(logged.empty());

    const int fd = HoldLock(dir.File("z.INI.lock"));
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(profile.Write("Zendrix", "Watch", "No"));
    ::close(fd);
    log::SetSink(nullptr);
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_EQ(logged[0], "waiting for another program's lock on " + dir.File("z.INI.lock").string());
    EXPECT_TRUE(logged[1].starts_with("gave up waiting for the lock on " + dir.File("z.INI.lock").string() + " after "))
        << logged[1];
}

TEST(ProfileLock, AStaleLockFileOfAKilledWriterDoesNotBlock) {
    ScratchDir dir;
    dir.Put("z.INI", "[A]\nk=1\n");
    dir.Put("z.INI.lock", "");
    EXPECT_TRUE(Profile(dir.File("z.INI")).Write("A", "k", "2"));
    EXPECT_EQ(dir.FileCount(), 1);
}

// Each write starts from the file as it is, not from what this instance read earlier.
// Their value changes the file's size, or only its bytes.
TEST(ProfileLock, AWriteKeepsWhatAnotherInstanceWroteSinceThisOneRead) {
    for (const std::string theirValue : {"30", "5"}) {
        SCOPED_TRACE(theirValue);
        ScratchDir dir;
        dir.Put("z.INI", "[Zendrix]\nTimer=0\nWatch=No\n");
        Profile mine(dir.File("z.INI"));
        Profile theirs(dir.File("z.INI"));
        EXPECT_EQ(mine.Read("Zendrix", "Timer", 20), "0");
        ASSERT_TRUE(theirs.Write("Zendrix", "Timer", theirValue));
        ASSERT_TRUE(mine.Write("Zendrix", "Watch", "Yes"));
        EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nTimer=" + theirValue + "\nWatch=Yes\n");
        EXPECT_EQ(mine.Read("Zendrix", "Timer", 20), theirValue);
    }
}

TEST(ProfileLock, UpdateDecidesOnTheFileAsItIsUnderTheLock) {
    ScratchDir dir;
    dir.Put("z.INI", "[A]\nn=1\n");
    Profile mine(dir.File("z.INI"));
    EXPECT_EQ(mine.Read("A", "n", 20), "1");
    ASSERT_TRUE(Profile(dir.File("z.INI")).Write("A", "n", "5"));
    ASSERT_TRUE(mine.Update([](const ProfileSnapshot& now, ProfileEdit& edit) {
        edit.Set("A", "n", std::to_string(std::stoi(now.Read("A", "n", 20)) + 1));
    }));
    EXPECT_EQ(dir.Get("z.INI"), "[A]\nn=6\n");
}

// A load takes its keys from one read: a save in between does not show in the snapshot.
TEST(ProfileSnapshot, HoldsOneVersionOfTheFile) {
    ScratchDir dir;
    dir.Put("z.INI", "[Saved Game]\nUCNT=01\nU001=a\n");
    Profile profile(dir.File("z.INI"));
    const ProfileSnapshot snapshot = profile.Snapshot();
    ASSERT_TRUE(Profile(dir.File("z.INI")).ReplaceSection("Saved Game", {{"UCNT", "02"}, {"U001", "b"}, {"U002", "c"}}));
    EXPECT_EQ(snapshot.Read("Saved Game", "UCNT", 20), "01");
    EXPECT_EQ(snapshot.Read("Saved Game", "U001", 20), "a");
    EXPECT_EQ(snapshot.Read("Saved Game", "U002", 20), "");
    EXPECT_EQ(profile.Read("Saved Game", "U002", 20), "c");  // a new read sees the new file
    EXPECT_TRUE(snapshot.Readable());
}

// A change in place keeps the file's size and inode; the read still finds it.
TEST(ProfileSnapshot, AReadSeesAChangeOfTheSameSizeMadeInPlace) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=10\n");
    std::filesystem::create_hard_link(dir.File("z.INI"), dir.File("link.INI"));  // written in place
    Profile mine(dir.File("z.INI"));
    EXPECT_EQ(mine.Read("Zendrix", "Timer", 20), "10");
    ASSERT_TRUE(Profile(dir.File("link.INI")).Write("Zendrix", "Timer", "20"));
    EXPECT_EQ(mine.Read("Zendrix", "Timer", 20), "20");
}

TEST(ProfileSnapshot, AnUnreadableFileReadsEmptyAndSaysSo) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("z.INI"));
    const ProfileSnapshot snapshot = Profile(dir.File("z.INI")).Snapshot();
    EXPECT_FALSE(snapshot.Readable());
    EXPECT_EQ(snapshot.Read("A", "k", 20), "");
    EXPECT_TRUE(Profile(dir.File("absent.INI")).Snapshot().Readable());
}

}  // namespace
}  // namespace zendrix
