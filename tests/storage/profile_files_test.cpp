// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a write does to the file it replaces: links, owner, permissions, the directory it lies
// in, and the temporary files of writes that were killed.

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "storage/profile.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

namespace fs = std::filesystem;

// Checks on a real file system what a settings write leaves behind, beyond the changed value. Most
// tests put these first bytes in a scratch directory, set up links, permissions or leftovers,
// write Watch=Yes and compare the file with the second text. The inode number tells the two ways
// of writing apart: a replaced file gets a new one, a file written in place keeps its own. A file
// count of 1 at the end shows that neither a lock file nor a temporary file was left.
constexpr std::string_view kBefore = "[Zendrix]\nWatch=No\n";
constexpr std::string_view kAfter = "[Zendrix]\nWatch=Yes\n";

// Each call makes a new Profile, so no state from an earlier write carries over. Where the file is
// missing, the section header is created along with the key, which gives kAfter as well.
WriteResult WriteWatch(const fs::path& file) { return Profile(file).Write("Zendrix", "Watch", "Yes"); }

// Follows symbolic links, as stat does. A failure is recorded and a zeroed status returned: the
// ASSERT macros cannot be used in a function that returns a value.
struct stat StatOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status;
}

TEST(ProfileFiles, WriteThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
    ScratchDir dir;
    fs::create_directory(dir.File("real"));
    dir.Put("real/z.INI", kBefore);
    fs::create_symlink("real/z.INI", dir.File("link.INI"));  // relative to the link's directory
    fs::create_symlink(dir.File("link.INI"), dir.File("link2.INI"));
    ASSERT_TRUE(WriteWatch(dir.File("link2.INI")));
    // Renaming a new file onto the path that was given would turn the outer link into a regular
    // file and leave the target with its old text.
    EXPECT_TRUE(fs::is_symlink(dir.File("link.INI")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link2.INI")));
    EXPECT_EQ(dir.Get("real/z.INI"), kAfter);
    EXPECT_EQ(fs::read_symlink(dir.File("link.INI")), "real/z.INI");
}

TEST(ProfileFiles, WriteThroughADanglingLinkCreatesItsTarget) {
    ScratchDir dir;
    fs::create_symlink("target.INI", dir.File("link.INI"));
    ASSERT_TRUE(WriteWatch(dir.File("link.INI")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link.INI")));
    EXPECT_EQ(dir.Get("target.INI"), kAfter);
}

// The two links lead to each other, so no target can be found. The test asks for some reason, not
// for a particular wording.
TEST(ProfileFiles, ALoopOfLinksFailsWithAReason) {
    ScratchDir dir;
    fs::create_symlink("b.INI", dir.File("a.INI"));
    fs::create_symlink("a.INI", dir.File("b.INI"));
    const WriteResult result = WriteWatch(dir.File("a.INI"));
    EXPECT_FALSE(result);
    EXPECT_FALSE(result.reason.empty());
}

TEST(ProfileFiles, WriteKeepsHardLinksTogether) {
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    // A replacement would give z.INI an inode of its own and leave other.INI with the old text, so
    // a file with a second name has to be written in place.
    fs::create_hard_link(dir.File("z.INI"), dir.File("other.INI"));
    ASSERT_TRUE(WriteWatch(dir.File("z.INI")));
    EXPECT_EQ(dir.Get("other.INI"), kAfter);
    EXPECT_EQ(fs::hard_link_count(dir.File("z.INI")), 2u);
}

// Root writing a user's file leaves it the user's.
TEST(ProfileFiles, WriteKeepsOwnerGroupAndPermissions) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file away";
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    ASSERT_EQ(::chown(dir.File("z.INI").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(dir.File("z.INI").c_str(), 0640), 0);
    const ino_t before = StatOf(dir.File("z.INI")).st_ino;
    ASSERT_TRUE(WriteWatch(dir.File("z.INI")));
    const struct stat after = StatOf(dir.File("z.INI"));
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
    // The mask removes the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, before);  // replaced, not written in place
    EXPECT_EQ(dir.Get("z.INI"), kAfter);
}

TEST(ProfileFiles, AFileWithoutWritePermissionIsReadOnlyEvenForRoot) {
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    // Root may open a file for writing whatever its mode says, so the refusal has to come from a
    // look at the permission bits, not from a failed open.
    fs::permissions(dir.File("z.INI"), fs::perms(0444));
    const WriteResult result = WriteWatch(dir.File("z.INI"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "Permission denied");
    EXPECT_EQ(dir.Get("z.INI"), kBefore);
    EXPECT_EQ(dir.FileCount(), 1);
}

// Where the file may be written but not replaced, it is written in place.
struct InPlaceCase {
    const char* name;
    fs::perms directory;
    // Counts the four characters of .INI too, so it must be at least 4: the subtraction in the
    // test would wrap around below that.
    std::size_t nameLength;  // of the settings file
};

class ProfileInPlaceTest : public ::testing::TestWithParam<InPlaceCase> {};

TEST_P(ProfileInPlaceTest, AWritableFileIsWrittenWhereItsDirectoryIsNot) {
    const InPlaceCase& c = GetParam();
    // Only another account's file in a sticky directory cannot be replaced.
    if (c.directory == fs::perms(01777)) {
        // In a sticky directory a file's owner, the directory's owner and root may still replace
        // it. Root has to own both and the write has to run as someone else, or the file would
        // simply be replaced.
        ZENDRIX_SKIP_WITHOUT_ROOT();
    }
    ScratchDir dir;
    const std::string name = std::string(c.nameLength - 4, 'z') + ".INI";
    dir.Put(name, kBefore);
    fs::permissions(dir.File(name), fs::perms(0666));
    // Comes after the file is put there: under mode 0555 an ordinary user could no longer create
    // it.
    fs::permissions(dir.Path(), c.directory);
    const ino_t before = StatOf(dir.File(name)).st_ino;
    {
        AsOrdinaryUser user;  // root owns the file and the directory
        const WriteResult result = WriteWatch(dir.File(name));
        EXPECT_TRUE(result) << result.Message();
        EXPECT_TRUE(Profile(dir.File(name)).Write("Zendrix", "Watch", "N"));  // shorter: cut to length
    }
    EXPECT_EQ(dir.Get(name), "[Zendrix]\nWatch=N\n");
    EXPECT_EQ(StatOf(dir.File(name)).st_ino, before);
    // Deleting an entry needs write permission on the directory, which mode 0555 denies to an
    // owner who is not root.
    fs::permissions(dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(dir.FileCount(), 1);
}

// Each case blocks replacement at another point. In the first no new file can be created, in the
// second it can be created but not renamed over the old one. In the third the name is too long:
// 250 characters and a suffix such as .tmp-a1B2c3, 11 more, make 261, above the usual limit of
// 255.
INSTANTIATE_TEST_SUITE_P(Directories, ProfileInPlaceTest, ::testing::Values(
    InPlaceCase{"ReadOnlyDirectory", fs::perms(0555), 5},
    InPlaceCase{"StickyDirectory", fs::perms(01777), 5},
    InPlaceCase{"NameTooLongForATemporary", fs::perms(0777), 250}),
    [](const ::testing::TestParamInfo<InPlaceCase>& c) { return std::string(c.param.name); });

TEST(ProfileFiles, AWriteInPlacePastTheSizeLimitFailsBeforeChangingTheFile) {
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    fs::permissions(dir.File("z.INI"), fs::perms(0666));
    // With the directory closed to the ordinary user, the write has to go in place, where a
    // failure halfway would damage the one copy there is.
    fs::permissions(dir.Path(), fs::perms(0555));
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process. Ignored, it lets the system call fail with an error
    // that the write can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // The old text has 19 bytes, so the limit is 20, and the new one needs 38. Lowering the soft
    // limit alone lets a user without privileges raise it again.
    tight.rlim_cur = kBefore.size() + 1;
    // Declared outside the block so that the checks run after the limit and the user are restored.
    WriteResult result;
    {
        AsOrdinaryUser user;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
        result = Profile(dir.File("z.INI")).Write("Zendrix", "Watch", "Yes, and a long value");
        ::setrlimit(RLIMIT_FSIZE, &old);
    }
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "File too large");
    EXPECT_EQ(dir.Get("z.INI"), kBefore);
}

// A leftover is known by the file's full name, then .tmp- and six letters or digits. The eight
// characters of toolong1 do not match, and neither does a name that starts with other.INI.
TEST(ProfileFiles, AWriteRemovesTheTemporaryFilesOfKilledWritesOnly) {
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    dir.Put("z.INI.tmp-a1B2c3", "a whole copy left by a write that was killed");
    dir.Put("z.INI.tmp-Zz9Zz9", "another");
    dir.Put("z.INI.backup", "the user's own");
    dir.Put("z.INI.tmp-toolong1", "not a name a write makes");
    dir.Put("other.INI.tmp-a1B2c3", "another file's");
    ASSERT_TRUE(WriteWatch(dir.File("z.INI")));
    EXPECT_FALSE(fs::exists(dir.File("z.INI.tmp-a1B2c3")));
    EXPECT_FALSE(fs::exists(dir.File("z.INI.tmp-Zz9Zz9")));
    EXPECT_TRUE(fs::exists(dir.File("z.INI.backup")));
    EXPECT_TRUE(fs::exists(dir.File("z.INI.tmp-toolong1")));
    EXPECT_TRUE(fs::exists(dir.File("other.INI.tmp-a1B2c3")));
    EXPECT_EQ(dir.Get("z.INI"), kAfter);
}

// Another copy of the game killed in the middle of a write leaves its lock file beside its
// temporary one: the next write of a copy that has written before still removes it.
TEST(ProfileFiles, ALaterWriteRemovesTheTemporaryFileOfAWriteKilledSince) {
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    // One Profile makes both writes. The leftovers appear after its first, so a cleanup done once
    // per Profile would miss them.
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(profile.Write("Zendrix", "Watch", "Yes"));
    dir.Put("z.INI.lock", "");
    fs::permissions(dir.File("z.INI.lock"), fs::perms(0600));
    dir.Put("z.INI.tmp-a1B2c3", "a whole copy left by a write that was killed");
    ASSERT_TRUE(profile.Write("Zendrix", "Watch", "No"));
    EXPECT_FALSE(fs::exists(dir.File("z.INI.tmp-a1B2c3")));
    // The second write turns Yes back into No, which restores the first text byte for byte.
    EXPECT_EQ(dir.Get("z.INI"), kBefore);
    EXPECT_EQ(dir.FileCount(), 1);
}

// The reason given to SetReadOnly comes back unchanged in the result, and Message puts the file's
// path before it. Replacing a section is refused as well, while reading goes on working.
TEST(ProfileFiles, AReadOnlyProfileNeverWritesAndSaysWhy) {
    ScratchDir dir;
    dir.Put("z.INI", kBefore);
    Profile profile(dir.File("z.INI"));
    profile.SetReadOnly("no copy of the settings could be made");
    const WriteResult result = profile.Write("Zendrix", "Watch", "Yes");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "no copy of the settings could be made");
    EXPECT_EQ(result.Message(), dir.File("z.INI").string() + ": no copy of the settings could be made");
    EXPECT_FALSE(profile.ReplaceSection("Saved Game", {{"CSHP", "x"}}));
    EXPECT_EQ(dir.Get("z.INI"), kBefore);
    EXPECT_EQ(profile.Read("Zendrix", "Watch", 20), "No");
}

// Missing directories are not created on the way to the file.
TEST(ProfileFiles, AFailedWriteNamesTheFileAndTheReason) {
    ScratchDir dir;
    const WriteResult result = WriteWatch(dir.File("no/such/dir.INI"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.file, dir.File("no/such/dir.INI"));
    EXPECT_EQ(result.reason, "No such file or directory");
}

TEST(ProfileFiles, ProvideFileWritesAWholeFileUnlessTheOneThereIsKept) {
    ScratchDir dir;
    const auto keepAny = [](const std::string&) { return true; };
    ASSERT_TRUE(ProvideFile(dir.File("z.INI"), kBefore, keepAny));
    EXPECT_EQ(dir.Get("z.INI"), kBefore);
    // Keeping the file that is there counts as success, so the result does not tell whether
    // anything was written.
    ASSERT_TRUE(ProvideFile(dir.File("z.INI"), "other", keepAny));
    EXPECT_EQ(dir.Get("z.INI"), kBefore);
    // A false answer from the callback gives up the existing file, and the new text takes the
    // place of all of it.
    ASSERT_TRUE(ProvideFile(dir.File("z.INI"), "other", [](const std::string&) { return false; }));
    EXPECT_EQ(dir.Get("z.INI"), "other");
    EXPECT_EQ(dir.FileCount(), 1);
}

}  // namespace
}  // namespace zendrix
