// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/profile.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// One text covers the reading rules. Zendrix has two blocks that differ in case: Timer stands in
// both, 90 first and 30 later, while Debug stands only in the second. Keep the exact blanks of
// "Timer = 90  ", which a write case looks up, and keep the text longer than 64 bytes, the file
// size limit that the cut-short write runs under.
constexpr std::string_view kSettings =
    "; Zendrix settings\r\n"
    "[Zendrix]\r\n"
    "Timer = 90  \r\n"
    "  Watch=Yes\r\n"
    "Confirm=\r\n"
    "\r\n"
    "[Shapes]\r\n"
    "S001=0000050000000000,0500050000000500\r\n"
    "# a comment = not a key\r\n"
    "[Scores]\r\n"
    "Score01=00025400012960307JD\r\n"
    "[zendrix]\r\n"
    "Debug=YES\r\n"
    "Timer=30\r\n";

// `capacity` counts a terminator as a C buffer would, so at most capacity - 1 characters come
// back: 11 gives the first ten of S001, and both 1 and 0 give an empty string.
struct ReadCase {
    std::string section, key;
    std::size_t capacity;
    std::string expected;
};

// GoogleTest builds a new fixture for each parameter, so each case has its own directory and no
// case sees the file of another.
class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {
protected:
    ScratchDir dir;
};

TEST_P(ProfileReadTest, ReadsTheFirstValueTrimmedAndCut) {
    dir.Put("z.INI", kSettings);
    const ReadCase& c = GetParam();
    EXPECT_EQ(Profile(dir.File("z.INI")).Read(c.section, c.key, c.capacity), c.expected)
        << c.section << "/" << c.key << " capacity " << c.capacity;
}

// Timer expects 90, not the 30 of the later block: the first match wins, yet the search goes on
// through later blocks of the section, or Debug would not be found. An empty value, a missing key
// and a missing section all read as the same empty string.
INSTANTIATE_TEST_SUITE_P(Keys, ProfileReadTest, ::testing::Values(
    ReadCase{"Zendrix", "Timer", 20, "90"},          // blanks around the value trimmed
    ReadCase{"ZENDRIX", "tImEr", 20, "90"},          // names match without regard to case
    ReadCase{"Zendrix", "Watch", 20, "Yes"},         // blanks before the key skipped
    ReadCase{"Zendrix", "Confirm", 20, ""},          // empty value
    ReadCase{"Zendrix", "Missing", 20, ""},          // absent key
    ReadCase{"Nowhere", "Timer", 20, ""},            // absent section
    ReadCase{"Zendrix", "Debug", 20, "YES"},         // a later block of the same section
    ReadCase{"Shapes", "# a comment", 20, ""},       // comment lines hold no keys
    ReadCase{"Shapes", "S001", 11, "0000050000"},    // cut to capacity - 1
    ReadCase{"Shapes", "S001", 1, ""},
    ReadCase{"Shapes", "S001", 0, ""},
    ReadCase{"Scores", "Score01", 60, "00025400012960307JD"}),
    [](const auto& test) { return CaseName(test.index, test.param.section, test.param.key, test.param.capacity); });

// A file that does not exist is no error for a reader; it gives the same empty string as an absent
// key.
TEST(Profile, MissingFileReadsEmpty) {
    ScratchDir dir;
    EXPECT_EQ(Profile(dir.File("absent.INI")).Read("Zendrix", "Timer", 20), "");
}

// The three bytes of the mark stand right before the bracket, so a parser that did not skip them
// would miss the section header. The write must put them back, or the file would change its
// encoding mark on the first saved option.
TEST(Profile, ReadsAfterAByteOrderMark) {
    ScratchDir dir;
    dir.Put("z.INI", "\xEF\xBB\xBF[Zendrix]\nTimer=5\n");
    Profile profile(dir.File("z.INI"));
    EXPECT_EQ(profile.Read("Zendrix", "Timer", 20), "5");
    ASSERT_TRUE(profile.Write("Zendrix", "Timer", "6"));
    EXPECT_EQ(dir.Get("z.INI"), "\xEF\xBB\xBF[Zendrix]\nTimer=6\n");
}

// The cases fill these members by position and all are strings, so two swapped entries still
// compile. `before` and `after` are whole files, and `name` becomes part of the test's name, so it
// must be unique and hold only letters and digits.
struct WriteCase {
    std::string name, before, section, key, value, after;
};

class ProfileWriteTest : public ::testing::TestWithParam<WriteCase> {
protected:
    ScratchDir dir;
};

TEST_P(ProfileWriteTest, ChangesOnlyTheLinesOfTheKey) {
    const WriteCase& c = GetParam();
    dir.Put("z.INI", c.before);
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(profile.Write(c.section, c.key, c.value));
    // The whole file is compared byte for byte, so a changed line end, blank line or comment
    // elsewhere fails the case too.
    EXPECT_EQ(dir.Get("z.INI"), c.after);
    // The read goes through the same Profile that wrote, so an object that went on showing its
    // state from before the write would fail here.
    EXPECT_EQ(profile.Read(c.section, c.key, 128), c.value);
    EXPECT_EQ(dir.FileCount(), 1);
}

// A new line takes the line end that the file uses: "n=4" gets \r\n in the CRLF file and \n in the
// others. It goes right after the section's last key, ahead of the blank line and the comment
// about B. A replaced key takes the caller's spelling (WATCH), while the header stays as it was.
// The texts with a NUL byte pass their length, 16, since a string built from the bare literal
// would end at the NUL. Neither " [ " nor "[B" counts as a header, so k after "[B" still belongs
// to A.
INSTANTIATE_TEST_SUITE_P(Edits, ProfileWriteTest, ::testing::Values(
    WriteCase{"ReplacesAValue", std::string(kSettings), "Zendrix", "Timer", "120",
              std::string(kSettings).replace(kSettings.find("Timer = 90  "), 12, "Timer=120")},
    WriteCase{"MatchesNamesWithoutCase", "[Zendrix]\nTimer=5\nWatch=No\n", "ZENDRIX", "WATCH", "Yes",
              "[Zendrix]\nTimer=5\nWATCH=Yes\n"},
    WriteCase{"ReplacesOnlyTheFirstCopy", "[A]\nk=1\nk=2\n", "A", "k", "3", "[A]\nk=3\nk=2\n"},
    WriteCase{"AddsAKeyAfterTheSectionsLastKey", "[A]\r\nk=1\r\n\r\n; about B\r\n[B]\r\nj=2\r\n", "A", "n", "4",
              "[A]\r\nk=1\r\nn=4\r\n\r\n; about B\r\n[B]\r\nj=2\r\n"},
    WriteCase{"AddsAKeyToAnEmptySection", "[A]\n[B]\nj=2\n", "A", "n", "4", "[A]\nn=4\n[B]\nj=2\n"},
    WriteCase{"AddsASectionAtTheEnd", "[A]\nk=1\n", "B", "j", "2", "[A]\nk=1\n[B]\nj=2\n"},
    WriteCase{"EndsAnUnfinishedLastLine", "[A]\nk=1", "A", "n", "4", "[A]\nk=1\nn=4\n"},
    WriteCase{"FillsAnEmptyFile", "", "Zendrix", "Confirm", "NO", "[Zendrix]\nConfirm=NO\n"},
    WriteCase{"KeepsLoneCarriageReturns", "[A]\rk=1\r[B]\rj=2\r", "B", "j", "5", "[A]\rk=1\r[B]\rj=5\r"},
    WriteCase{"WritesAnEmptyValue", "[A]\nk=1\n", "A", "k", "", "[A]\nk=\n"},
    WriteCase{"WritesBeyondANulByte", std::string("[A]\nk=\0\n[B]\nj=1\n", 16), "B", "j", "2",
              std::string("[A]\nk=\0\n[B]\nj=2\n", 16)},
    WriteCase{"WritesAfterALoneBracket", "[A]\n [ \n[B]\nj=1\n", "B", "j", "2", "[A]\n [ \n[B]\nj=2\n"},
    WriteCase{"WritesAfterAnUnclosedSectionName", "[A]\n[B\nk=1\n", "A", "k", "2", "[A]\n[B\nk=2\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& param) { return param.param.name; });

TEST(Profile, WriteCreatesAMissingFile) {
    ScratchDir dir;
    Profile profile(dir.File("new.INI"));
    ASSERT_TRUE(profile.Write("Zendrix", "Watch", "Yes"));
    EXPECT_EQ(dir.Get("new.INI"), "[Zendrix]\nWatch=Yes\n");
}

// Write makes a missing file but not the directories above it.
TEST(Profile, WriteIntoAMissingDirectoryFails) {
    ScratchDir dir;
    EXPECT_FALSE(Profile(dir.File("no/such/dir.INI")).Write("Zendrix", "Watch", "Yes"));
}

// 0640 is not the usual 0644 of a new file, so a write that left a file with default permissions
// in place of the old one would show here.
TEST(Profile, WriteKeepsTheFilesPermissions) {
    ScratchDir dir;
    dir.Put("z.INI", "[A]\nk=1\n");
    std::filesystem::permissions(dir.File("z.INI"), std::filesystem::perms(0640));
    ASSERT_TRUE(Profile(dir.File("z.INI")).Write("A", "k", "2"));
    EXPECT_EQ(std::filesystem::status(dir.File("z.INI")).permissions(), std::filesystem::perms(0640));
}

// Each refused text would be read back as something else: the line break would start a Shapes
// section, "k=x" would become key k with value "x=1", the blank before k would be skipped, ";k"
// would be a comment, and the bracket in "A]" would end the name early. A lone \r also ends a
// line, so ReplaceSection must check its keys as well.
TEST(Profile, RefusesNamesAndValuesThatWouldNotReadBack) {
    ScratchDir dir;
    const std::string before = "[A]\nk=1\n";
    dir.Put("z.INI", before);
    Profile profile(dir.File("z.INI"));
    EXPECT_FALSE(profile.Write("A", "k", "1\n[Shapes]"));
    EXPECT_FALSE(profile.Write("A", "k=x", "1"));
    EXPECT_FALSE(profile.Write("A", "", "1"));
    EXPECT_FALSE(profile.Write("A", " k", "1"));
    EXPECT_FALSE(profile.Write("A", ";k", "1"));
    EXPECT_FALSE(profile.Write("A]", "k", "1"));
    EXPECT_FALSE(profile.Write("", "k", "1"));
    EXPECT_FALSE(profile.ReplaceSection("A", {{"k\r", "1"}}));
    EXPECT_EQ(dir.Get("z.INI"), before);
}

// Root passes over permission bits, so the calls have to run as another user for mode 0555 to
// matter. Reading still works there, as only changes need write access to the directory.
TEST(Profile, WriteIntoAReadOnlyDirectoryFailsAndLeavesTheFile) {
    ZENDRIX_SKIP_WITHOUT_ROOT();
    ScratchDir dir;
    dir.Put("z.INI", kSettings);
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0555));
    {
        // The inner block ends this object's life before the checks below look at the directory
        // again.
        AsOrdinaryUser user;
        Profile profile(dir.File("z.INI"));
        EXPECT_FALSE(profile.Write("Zendrix", "Timer", "5"));
        EXPECT_FALSE(profile.DeleteSection("Shapes"));
        EXPECT_EQ(profile.Read("Zendrix", "Timer", 20), "90");
    }
    EXPECT_EQ(dir.Get("z.INI"), kSettings);
    EXPECT_EQ(dir.FileCount(), 1);
}

TEST(Profile, WriteIntoAReadOnlyFileFailsAndLeavesIt) {
    ScratchDir dir;
    dir.Put("z.INI", kSettings);
    // With the directory open to all, only the file's own mode 0444 can make the write fail. POSIX
    // lets a rename replace a read-only file in a writable directory, so Write may not rely on the
    // directory's permissions alone.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    std::filesystem::permissions(dir.File("z.INI"), std::filesystem::perms(0444));
    {
        AsOrdinaryUser user;
        EXPECT_FALSE(Profile(dir.File("z.INI")).Write("Zendrix", "Timer", "5"));
    }
    EXPECT_EQ(dir.Get("z.INI"), kSettings);
    EXPECT_EQ(dir.FileCount(), 1);
}

// A disk that fills up in the middle of a write: the limit on file size makes the same happen.
TEST(Profile, WriteCutShortLeavesTheOldFileWhole) {
    ScratchDir dir;
    dir.Put("z.INI", kSettings);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error that Profile can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Only the soft limit drops, since a process without privileges could not raise a lowered hard
    // limit again. 64 bytes end inside the "Confirm=" line, so the new text cannot be written
    // whole.
    tight.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const bool written = Profile(dir.File("z.INI")).Write("Zendrix", "Timer", "5");
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The handler comes back only after the limit is lifted, so no write meets the tight limit
    // with the deadly default action. The checks wait until then too, as their own output may go
    // to a file.
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.Get("z.INI"), kSettings);
    EXPECT_EQ(dir.FileCount(), 1);
}

// Both [Zendrix] and [zendrix] go, with their keys. The comment above the first header and the
// blank line that ended its block stay.
TEST(Profile, DeleteSectionRemovesEveryBlockOfItAndNothingElse) {
    ScratchDir dir;
    dir.Put("z.INI", kSettings);
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(profile.DeleteSection("ZENDRIX"));
    EXPECT_EQ(dir.Get("z.INI"),
              "; Zendrix settings\r\n"
              "\r\n"
              "[Shapes]\r\n"
              "S001=0000050000000000,0500050000000500\r\n"
              "# a comment = not a key\r\n"
              "[Scores]\r\n"
              "Score01=00025400012960307JD\r\n");
    EXPECT_EQ(profile.Read("Zendrix", "Debug", 20), "");
}

// Deleting what is not there counts as success, and it must not create the missing file.
TEST(Profile, DeletingAnAbsentSectionChangesNothing) {
    ScratchDir dir;
    dir.Put("z.INI", kSettings);
    EXPECT_TRUE(Profile(dir.File("z.INI")).DeleteSection("Saved Game"));
    EXPECT_EQ(dir.Get("z.INI"), kSettings);
    EXPECT_TRUE(Profile(dir.File("absent.INI")).DeleteSection("Saved Game"));
    EXPECT_FALSE(std::filesystem::exists(dir.File("absent.INI")));
}

// The new keys take the place of all the old ones, so U002 and CSHP vanish though the call does
// not name them. The header takes the caller's spelling, and the blank line before [B] survives.
TEST(Profile, ReplaceSectionWritesTheKeysInOrderWhereTheSectionWas) {
    ScratchDir dir;
    dir.Put("z.INI", "[A]\nk=1\n[Saved Game]\nU001=x\nU002=y\nCSHP=z\n\n[B]\nj=2\n");
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(profile.ReplaceSection("saved game", {{"SDAT", "03-07-1996"}, {"U001", "w"}}));
    EXPECT_EQ(dir.Get("z.INI"), "[A]\nk=1\n[saved game]\nSDAT=03-07-1996\nU001=w\n\n[B]\nj=2\n");
    EXPECT_EQ(profile.Read("Saved Game", "U002", 128), "");
}

TEST(Profile, ReplaceSectionAppendsAMissingSection) {
    ScratchDir dir;
    dir.Put("z.INI", "[A]\nk=1\n");
    ASSERT_TRUE(Profile(dir.File("z.INI")).ReplaceSection("B", {{"j", "2"}, {"i", "3"}}));
    EXPECT_EQ(dir.Get("z.INI"), "[A]\nk=1\n[B]\nj=2\ni=3\n");
}

// Keys already in the file keep their places whatever the order of the list: Score02 is given
// first but stays second. Score04 is new and goes after the last key.
TEST(Profile, WriteKeysChangesSeveralKeysAndLeavesTheOthers) {
    ScratchDir dir;
    dir.Put("z.INI", "[Scores]\nScore01=a\nScore02=b\nScore03=c\n");
    ASSERT_TRUE(Profile(dir.File("z.INI")).WriteKeys("Scores", {{"Score02", "B"}, {"Score01", "A"}, {"Score04", "D"}}));
    EXPECT_EQ(dir.Get("z.INI"), "[Scores]\nScore01=A\nScore02=B\nScore03=c\nScore04=D\n");
}

// Of the 200 sevens, 127 come back, which is 128 - 1. A key that is present but empty, as DCNT is,
// reports IniFound as false, and that second read must also clear the true left by the first.
TEST(IniRequest, ReadsWithCapacity128AndReportsWhetherFound) {
    ScratchDir dir;
    const std::string longValue(200, '7');
    dir.Put("z.INI", "[Saved Game]\nUSED=" + longValue + "\nDCNT=\n");
    Profile profile(dir.File("z.INI"));
    IniRequest request;
    request.IniSection = "Saved Game";
    request.IniKey = "USED";
    request.ReadIniValue(profile);
    EXPECT_TRUE(request.IniFound);
    EXPECT_EQ(request.IniValue, longValue.substr(0, 127));
    request.IniKey = "DCNT";
    request.ReadIniValue(profile);
    EXPECT_FALSE(request.IniFound);
    EXPECT_EQ(request.IniValue, "");
    request.Clear();
    EXPECT_EQ(request.IniSection, "");
    EXPECT_EQ(request.IniKey, "");
    EXPECT_FALSE(request.IniFound);
}

}  // namespace
}  // namespace zendrix
