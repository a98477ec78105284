// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/log.h"
#include "storage/profile.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

namespace fs = std::filesystem;

// Checks which settings, shape and help files LocateSettings picks from a small tree built under
// the temporary directory, and how CanWriteFile, IsPartialCopy and UserConfigDir answer on their
// own. A test lays files at Beside, Installed or UserCopy, passes Search() with a writability
// predicate, then compares the returned paths and the files left on disk. The predicate is mostly
// a stub, so those answers do not hang on the account that runs the tests. SetUp must have set
// root before the path helpers are of use, and the parameterized no-copy tests inherit the same
// tree.
class SettingsPathsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes running side by side out of each
        // other's tree. The name of a parameterized test holds a slash, so its root lies one level
        // deeper, and create_directories makes both levels.
        root = fs::temp_directory_path() /
               ("zendrix-paths-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier process with the same id may have left; a path that does not
        // exist is no error here.
        fs::remove_all(root);
        // Only the program's folder is made. The rest is left to the tests, some of which put a
        // file where a directory of the home tree would go.
        fs::create_directories(root / "usr/bin");
    }
    void TearDown() override { fs::remove_all(root); }

    static void WriteText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before the next line of a test reads it.
        std::ofstream(file) << text;
    }
    // A missing file reads as "", just like an empty one, so tests that care about absence ask
    // fs::exists.
    static std::string ReadText(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    // The data directory is relative to the program's folder: usr/bin with ../share/zendrix gives
    // the usr/share/zendrix of Installed. Tests that need an option or a config problem set it by
    // name on the returned value.
    SettingsSearch Search() const {
        return {root / "usr/bin/zendrix", "../share/zendrix", root / "home/.config/zendrix", {}, {}};
    }
    fs::path Beside(const char* name) const { return root / "usr/bin" / name; }
    // Paths compare by their text, not by the file they lead to, so LocateSettings must return
    // this form without the "..": usr/bin/../share/zendrix would not be equal.
    fs::path Installed(const char* name) const { return root / "usr/share/zendrix" / name; }
    // Must stay under the config directory that Search() passes.
    fs::path UserCopy() const { return root / "home/.config/zendrix/zendrix.INI"; }

    // The two stubs ignore the path: the answer is fixed whatever the permission bits say.
    static bool Writable(const fs::path&) { return true; }
    static bool ReadOnly(const fs::path&) { return false; }

    fs::path root;
};

TEST_F(SettingsPathsTest, WritableFileBesideTheProgramServesForEverything) {
    WriteText(Beside("zendrix.INI"), "[Zendrix]\n");
    WriteText(Beside("zendrix.HLP"), "help");
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, Beside("zendrix.INI"));
    EXPECT_EQ(paths.shapes, Beside("zendrix.INI"));
    EXPECT_EQ(paths.help, Beside("zendrix.HLP"));
    // A writable file beside the program needs no copy, so none may appear.
    EXPECT_FALSE(fs::exists(UserCopy()));
}

TEST_F(SettingsPathsTest, ReadOnlyFileBesideTheProgramIsCopiedForTheUser) {
    WriteText(Beside("zendrix.INI"), "[Zendrix]\nConfirm=NO\n");
    SettingsPaths paths = LocateSettings(Search(), ReadOnly);
    EXPECT_EQ(paths.settings, UserCopy());
    // Settings and shapes part here: the user's copy takes the writes, while the shapes are still
    // read from the original.
    EXPECT_EQ(paths.shapes, Beside("zendrix.INI"));
    EXPECT_EQ(ReadText(UserCopy()), "[Zendrix]\nConfirm=NO\n");
}

TEST_F(SettingsPathsTest, InstalledProgramUsesTheUserCopyAndTheShippedShapes) {
    WriteText(Installed("zendrix.INI"), "[Shapes]\n");
    WriteText(Installed("zendrix.HLP"), "help");
    // The installed data is never written, even where this process could write it.
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, UserCopy());
    EXPECT_EQ(paths.shapes, Installed("zendrix.INI"));
    EXPECT_EQ(paths.help, Installed("zendrix.HLP"));
    // The copy takes the shipped text whole, with the shapes in it, although the shapes are not
    // read from there.
    EXPECT_EQ(ReadText(UserCopy()), "[Shapes]\n");
}

TEST_F(SettingsPathsTest, ExistingUserCopyIsKept) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\nWatch=No\n");
    // The two files differ in Watch, so that a copy overwritten by the shipped text would show.
    WriteText(UserCopy(), "[Zendrix]\nWatch=Yes\n");
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, UserCopy());
    EXPECT_EQ(ReadText(UserCopy()), "[Zendrix]\nWatch=Yes\n");
}

// The copy is the user's alone: no other account can open it, and so none can hold its lock.
TEST_F(SettingsPathsTest, CopyOfAReadOnlyShippedFileTakesWritesAndIsTheUsersAlone) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    // The source is 0444. A copy that took over its mode could not be written, and others could
    // read it; the test wants exactly 0600.
    fs::permissions(Installed("zendrix.INI"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    LocateSettings(Search(), Writable);
    EXPECT_EQ(fs::status(UserCopy()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SettingsPathsTest, WithoutAUserCopyTheShippedFileServesForEverything) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    // A regular file in the directory's place stops the copy for root too, which permission bits
    // would not do.
    WriteText(root / "home/.config", "a file where the directory should be");
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, Installed("zendrix.INI"));
    EXPECT_EQ(paths.shapes, Installed("zendrix.INI"));
    EXPECT_NE(paths.readOnlyReason.find(UserCopy().string()), std::string::npos) << paths.readOnlyReason;
}

TEST_F(SettingsPathsTest, SettingsOptionWinsOverBothFiles) {
    WriteText(Beside("zendrix.INI"), "[Zendrix]\n");
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    SettingsSearch search = Search();
    // This file is never created: the option is taken as given, whether or not the file exists.
    search.option = root / "elsewhere.ini";
    // With ReadOnly, a file beside the program would be copied for the user, so the missing copy
    // below shows that the option comes first.
    SettingsPaths paths = LocateSettings(search, ReadOnly);
    EXPECT_EQ(paths.settings, root / "elsewhere.ini");
    EXPECT_EQ(paths.shapes, root / "elsewhere.ini");
    EXPECT_FALSE(fs::exists(UserCopy()));
}

// Kept at namespace scope because Capture is a plain function with no object to collect into.
std::vector<std::string> logged;

// Lines of other areas are dropped, or they would shift the positions the test checks. The text is
// stored as a string of its own, since a view need not outlive the call.
void Capture(log::Area area, std::string_view message) {
    if (area == log::Area::Settings) logged.emplace_back(message);
}

// For a bug report: the settings file, why it was chosen, and the shape table's file.
TEST_F(SettingsPathsTest, TheChoiceAndItsReasonAreLogged) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    logged.clear();
    log::SetSink(Capture);
    const SettingsPaths paths = LocateSettings(Search(), ReadOnly);
    // The sink is taken off before the first assertion, because a failing ASSERT leaves the test
    // at once and would leave Capture in place.
    log::SetSink(nullptr);
    ASSERT_GE(logged.size(), 2U);
    EXPECT_EQ(logged[0], "settings file " + paths.settings.string() + ": the user's copy of the shipped file, which is not written");
    EXPECT_EQ(logged[1], "shape table read from " + Installed("zendrix.INI").string());
}

TEST_F(SettingsPathsTest, NoSettingsFileAnywhereKeepsTheNameBesideTheProgram) {
    // No file exists at all, yet the paths are filled in, so that callers have a name to work
    // with.
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, Beside("zendrix.INI"));
    EXPECT_EQ(paths.shapes, Beside("zendrix.INI"));
    EXPECT_EQ(paths.help, Beside("zendrix.HLP"));
}

TEST_F(SettingsPathsTest, MissingShippedFileLeavesTheShapesMissingEvenWithAUserCopy) {
    WriteText(UserCopy(), "[Shapes]\n");
    SettingsPaths paths = LocateSettings(Search(), ReadOnly);
    EXPECT_EQ(paths.settings, UserCopy());
    // The user's copy has a [Shapes] section, but it does not stand in for the shipped table: the
    // path returned is that of a file that is not there.
    EXPECT_EQ(paths.shapes, Beside("zendrix.INI"));
}

TEST_F(SettingsPathsTest, CanWriteFileNeedsTheFileAndItsDirectory) {
    ZENDRIX_SKIP_WITHOUT_ROOT();
    const fs::path open = root / "open";
    fs::create_directories(open);
    // Set explicitly because the umask cuts the mode of a newly made directory, and the other
    // account needs write access here.
    fs::permissions(open, fs::perms::all);
    WriteText(open / "shared.INI", "");
    fs::permissions(open / "shared.INI", fs::perms::all);
    WriteText(open / "locked.INI", "");
    fs::permissions(open / "locked.INI", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    WriteText(Beside("zendrix.INI"), "");
    fs::permissions(Beside("zendrix.INI"), fs::perms::all);
    // Comes after root has made the files. Its destructor gives root back at the end of the body,
    // before TearDown has to remove a tree that belongs to root.
    AsOrdinaryUser user;
    // A file that does not exist yet counts as writable when its directory is.
    EXPECT_TRUE(CanWriteFile(open / "new.INI"));
    EXPECT_TRUE(CanWriteFile(open / "shared.INI"));
    // The directory alone is not enough: the file's own bits count as well.
    EXPECT_FALSE(CanWriteFile(open / "locked.INI"));
    EXPECT_FALSE(CanWriteFile(Beside("zendrix.INI")));  // its directory is not ours
    EXPECT_FALSE(CanWriteFile(root / "no such directory/new.INI"));
}

// Where no copy can be made the game plays read only on the shipped file and says why; the
// shipped file is never written.
struct NoCopyCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Takes root as an argument, since the lambdas in the list below have no fixture to read it
    // from.
    std::function<void(const fs::path& root)> arrange;
    const char* reason;  // part of the reason given
};

// WithParamInterface adds just the parameter; TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class SettingsPathsNoCopyTest : public SettingsPathsTest, public testing::WithParamInterface<NoCopyCase> {};

TEST_P(SettingsPathsNoCopyTest, PlaysReadOnlyOnTheShippedFileAndSaysWhy) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\nWatch=No\n");
    // Blocks the copy before LocateSettings runs, each case in another way.
    GetParam().arrange(root);
    const SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, Installed("zendrix.INI"));
    EXPECT_NE(paths.readOnlyReason.find(GetParam().reason), std::string::npos) << paths.readOnlyReason;
    Profile profile(paths.settings);
    // The reason goes from LocateSettings through the profile into the failed write's result, word
    // for word, so the player can be told it.
    profile.SetReadOnly(paths.readOnlyReason);
    const WriteResult write = profile.Write("Zendrix", "Watch", "Yes");
    EXPECT_FALSE(write);
    EXPECT_EQ(write.reason, paths.readOnlyReason);
    EXPECT_EQ(ReadText(Installed("zendrix.INI")), "[Zendrix]\nWatch=No\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsPathsNoCopyTest, testing::Values(
    NoCopyCase{"ConfigHomeIsAFile", [](const fs::path& r) {
                   fs::create_directories(r / "home");
                   std::ofstream(r / "home/.config") << "x";
               }, "Not a directory"},
    NoCopyCase{"DanglingLinkIntoNowhere",
               [](const fs::path& r) {
                   fs::create_directories(r / "home/.config/zendrix");  // the folder is there, the link leads nowhere
                   fs::create_symlink(r / "gone/zendrix.INI", r / "home/.config/zendrix/zendrix.INI");
               },
               "No such file or directory"},
    NoCopyCase{"CopyIsADirectory",
               [](const fs::path& r) { fs::create_directories(r / "home/.config/zendrix/zendrix.INI"); },
               "not a regular file"}),
    [](const testing::TestParamInfo<NoCopyCase>& c) { return std::string(c.param.name); });

TEST_F(SettingsPathsTest, WithoutAConfigDirectoryPlaysReadOnlyWithItsReason) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    SettingsSearch search = Search();
    // An empty directory together with a reason is what UserConfigDir yields when it finds no
    // place.
    search.configDir.clear();
    search.configProblem = "there is no home directory (HOME is not set)";
    const SettingsPaths paths = LocateSettings(search, Writable);
    EXPECT_EQ(paths.settings, Installed("zendrix.INI"));
    EXPECT_NE(paths.readOnlyReason.find("HOME is not set"), std::string::npos) << paths.readOnlyReason;
}

// A disk that fills up while the copy is written (the size limit does the same) leaves no copy;
// the next start makes it whole.
TEST_F(SettingsPathsTest, ACopyCutShortIsNeverLeftAtItsPlace) {
    // 4029 bytes in all, well past the limit of 1024 set below, so the write breaks off partway.
    const std::string shipped = "[Zendrix]\nWatch=No\n[Shapes]\n" + std::string(4000, 'S') + "\n";
    WriteText(Installed("zendrix.INI"), shipped);
    fs::create_directories(UserCopy().parent_path());
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default this signal ends the process; ignored, it lets the write fail with an error whose
    // text is "File too large".
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    // Only the soft limit is lowered. The hard one stays, so the old value can be set again
    // without privileges.
    tight.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    const SettingsPaths cut = LocateSettings(Search(), Writable);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(cut.settings, Installed("zendrix.INI"));
    EXPECT_NE(cut.readOnlyReason.find("File too large"), std::string::npos) << cut.readOnlyReason;
    EXPECT_FALSE(fs::exists(UserCopy()));
    // The folder must be empty: neither a short copy nor a temporary file remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(UserCopy().parent_path()), fs::directory_iterator()), 0);

    const SettingsPaths whole = LocateSettings(Search(), Writable);
    EXPECT_EQ(whole.settings, UserCopy());
    EXPECT_EQ(whole.readOnlyReason, "");
    EXPECT_EQ(ReadText(UserCopy()), shipped);
}

// A copy that an earlier version left cut off in the middle of a line is made again.
TEST_F(SettingsPathsTest, APartialCopyIsMadeAgainAndAnEditedOneKept) {
    const std::string shipped = "[Zendrix]\nWatch=No\n[Shapes]\nS001=0000050000000000\nS002=0500050000000500\n";
    WriteText(Installed("zendrix.INI"), shipped);
    // Cuts two characters into the value: the text ends in "S002=05", in the middle of a line.
    WriteText(UserCopy(), shipped.substr(0, shipped.find("S002") + 7));
    EXPECT_EQ(LocateSettings(Search(), Writable).settings, UserCopy());
    EXPECT_EQ(ReadText(UserCopy()), shipped);

    const std::string edited = shipped.substr(0, shipped.find("[Shapes]"));  // whole lines: kept
    WriteText(UserCopy(), edited);
    LocateSettings(Search(), Writable);
    EXPECT_EQ(ReadText(UserCopy()), edited);
}

// Partial means a true beginning of the shipped text that does not stop at a line's end. An empty
// file counts as one; "[A]\n" could be an edit that kept whole lines, and "k=2" differs from the
// shipped text.
TEST(IsPartialCopy, OnlyAStartOfTheShippedFileCutInALine) {
    const std::string shipped = "[A]\nk=1\n";
    EXPECT_TRUE(IsPartialCopy("", shipped));
    EXPECT_TRUE(IsPartialCopy("[A]\nk", shipped));
    EXPECT_FALSE(IsPartialCopy("[A]\n", shipped));
    EXPECT_FALSE(IsPartialCopy(shipped, shipped));
    EXPECT_FALSE(IsPartialCopy("[A]\nk=2", shipped));
}

// A null pointer stands for a variable that is not set, "" for one set to nothing.
struct ConfigDirCase {
    const char* name;
    const char* xdg;
    const char* home;
    const char* expected;  // empty: none, with a reason
};

class UserConfigDirTest : public testing::TestWithParam<ConfigDirCase> {};

TEST_P(UserConfigDirTest, AbsolutePathsOnly) {
    const ConfigDirCase& c = GetParam();
    std::string problem;
    EXPECT_EQ(UserConfigDir(c.xdg, c.home, problem), fs::path(c.expected));
    // Exactly one of the two is given: a directory, or a problem that says why there is none.
    EXPECT_EQ(problem.empty(), *c.expected != '\0') << problem;
}

// A relative or empty xdg is passed over in favour of home. In EmptyHome "rel" is passed over and
// home is empty, so nothing is left.
INSTANTIATE_TEST_SUITE_P(Environments, UserConfigDirTest, testing::Values(
    ConfigDirCase{"Xdg", "/x/conf", "/home/u", "/x/conf/Zendrix"},
    ConfigDirCase{"RelativeXdgIgnored", "conf", "/home/u", "/home/u/.config/Zendrix"},
    ConfigDirCase{"EmptyXdgIgnored", "", "/home/u", "/home/u/.config/Zendrix"},
    ConfigDirCase{"NoXdg", nullptr, "/home/u", "/home/u/.config/Zendrix"},
    ConfigDirCase{"NoHome", nullptr, nullptr, ""},
    ConfigDirCase{"EmptyHome", "rel", "", ""},
    ConfigDirCase{"RelativeHome", nullptr, "home/u", ""}),
    [](const testing::TestParamInfo<ConfigDirCase>& c) { return std::string(c.param.name); });

// A program folder whose name is not UTF-8: the shipped file is found and read.
TEST_F(SettingsPathsTest, AFolderNameThatIsNotUtf8Works) {
    // The byte 0xFF occurs in no UTF-8 text, so the path must travel as raw bytes; a conversion on
    // the way would lose the folder.
    const fs::path folder = root / "caf\xE9\xFF";
    WriteText(folder / "zendrix.INI", "[Shapes]\nS001=x\n");
    fs::permissions(folder / "zendrix.INI", fs::perms::all);
    // Uses the real CanWriteFile, so the check itself must cope with the name too.
    const SettingsPaths paths = LocateSettings({folder / "zendrix", "../share/zendrix", root / "conf", {}, {}}, CanWriteFile);
    EXPECT_EQ(paths.settings, folder / "zendrix.INI");
    EXPECT_EQ(Profile(paths.shapes).Read("Shapes", "S001", 90), "x");
    EXPECT_TRUE(Profile(paths.settings).Write("Zendrix", "Watch", "Yes"));
    EXPECT_EQ(Profile(paths.settings).Read("Zendrix", "Watch", 20), "Yes");
}

// The system lets root write past the permission bits, so merely asking whether a write would
// succeed is not enough: the bits themselves must count.
TEST_F(SettingsPathsTest, AFileWithoutWriteBitsIsNotWritableEvenForRoot) {
    WriteText(Beside("zendrix.INI"), "");
    fs::permissions(Beside("zendrix.INI"), fs::perms(0444));
    EXPECT_FALSE(CanWriteFile(Beside("zendrix.INI")));
}

}  // namespace
}  // namespace zendrix
