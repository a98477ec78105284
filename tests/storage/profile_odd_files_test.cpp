// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not regular files where the settings file or its lock file belong: a write
// fails at once and says why; no open waits, as one on a named pipe would wait for a writer.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "storage/profile.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSettings = "[Zendrix]\nWatch=No\n";
constexpr unsigned kHangSeconds = 5;  // a write still running by then is taken to hang

enum class Odd { LockFifoReadOnly, SettingsFifo, SettingsDirectory };

struct OddCase {
    std::string name;
    Odd odd;
    std::string reason;  // the failure's message holds this
};

void MakeOddFile(const ScratchDir& dir, Odd odd) {
    switch (odd) {
        case Odd::LockFifoReadOnly:
            dir.Put("z.INI", kSettings);
            ASSERT_EQ(::mkfifo(dir.File("z.INI.lock").c_str(), 0444), 0);
            break;
        case Odd::SettingsFifo:
            ASSERT_EQ(::mkfifo(dir.File("z.INI").c_str(), 0666), 0);
            break;
        case Odd::SettingsDirectory:
            fs::create_directory(dir.File("z.INI"));
            break;
    }
}

class ProfileOddFileTest : public ::testing::TestWithParam<OddCase> {};

// The write runs in a child that an alarm ends if it hangs; the child's exit status says whether
// the write failed with the reason.
TEST_P(ProfileOddFileTest, AWriteFailsAtOnceWithTheReason) {
    const OddCase& c = GetParam();
    ScratchDir dir;
    MakeOddFile(dir, c.odd);
    fs::permissions(dir.Path(), fs::perms::all);
    const int status = ExitStatusWithin(kHangSeconds, [&] {
        // As another user the lock file of mode 444 cannot be opened for writing.
        if (::geteuid() == 0 && ::seteuid(65534) != 0) return 3;
        const WriteResult result = Profile(dir.File("z.INI")).Write("Zendrix", "Watch", "Yes");
        return !result && result.Message().find(c.reason) != std::string::npos ? 0 : 1;
    });
    ASSERT_NE(status, kHung) << "the write hung";
    EXPECT_EQ(status, 0) << "the write did not fail with: " << c.reason;
    if (c.odd == Odd::LockFifoReadOnly) {
        EXPECT_EQ(dir.Get("z.INI"), kSettings);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileOddFileTest, ::testing::Values(
    OddCase{"LockFileIsAReadOnlyNamedPipe", Odd::LockFifoReadOnly, "z.INI.lock cannot serve: it is not a regular file"},
    OddCase{"SettingsFileIsANamedPipe", Odd::SettingsFifo, "z.INI: it is not a regular file"},
    OddCase{"SettingsFileIsADirectory", Odd::SettingsDirectory, "z.INI: it is a directory"}),
    [](const ::testing::TestParamInfo<OddCase>& c) { return c.param.name; });

// A file past the size limit (sparse here) is neither read into memory nor written.
TEST(ProfileOddFile, AFileLargerThanTheLimitIsRefusedWithItsSize) {
    ScratchDir dir;
    dir.Put("z.INI", kSettings);
    fs::resize_file(dir.File("z.INI"), kSettingsFileLimit + 1);
    Profile profile(dir.File("z.INI"));
    EXPECT_FALSE(profile.Snapshot().Readable());
    const WriteResult result = profile.Write("Zendrix", "Watch", "Yes");
    EXPECT_FALSE(result);
    EXPECT_NE(result.reason.find(std::to_string(kSettingsFileLimit + 1) + " bytes"), std::string::npos) << result.reason;
    EXPECT_EQ(fs::file_size(dir.File("z.INI")), kSettingsFileLimit + 1);
    EXPECT_EQ(SettingsFileProblem(dir.File("z.INI")), result.reason);
}

}  // namespace
}  // namespace zendrix
