#include "storage/settings_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

namespace fs = std::filesystem;

class SettingsPathsTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("zendrix-paths-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "usr/bin");
    }
    void TearDown() override { fs::remove_all(root); }

    static void WriteText(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    static std::string ReadText(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    SettingsSearch Search() const {
        return {root / "usr/bin/zendrix", "../share/zendrix", root / "home/.config/zendrix", {}};
    }
    fs::path Beside(const char* name) const { return root / "usr/bin" / name; }
    fs::path Installed(const char* name) const { return root / "usr/share/zendrix" / name; }
    fs::path UserCopy() const { return root / "home/.config/zendrix/zendrix.INI"; }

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
    EXPECT_FALSE(fs::exists(UserCopy()));
}

TEST_F(SettingsPathsTest, ReadOnlyFileBesideTheProgramIsCopiedForTheUser) {
    WriteText(Beside("zendrix.INI"), "[Zendrix]\nConfirm=NO\n");
    SettingsPaths paths = LocateSettings(Search(), ReadOnly);
    EXPECT_EQ(paths.settings, UserCopy());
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
    EXPECT_EQ(ReadText(UserCopy()), "[Shapes]\n");
}

TEST_F(SettingsPathsTest, ExistingUserCopyIsKept) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\nWatch=No\n");
    WriteText(UserCopy(), "[Zendrix]\nWatch=Yes\n");
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, UserCopy());
    EXPECT_EQ(ReadText(UserCopy()), "[Zendrix]\nWatch=Yes\n");
}

TEST_F(SettingsPathsTest, CopyOfAReadOnlyShippedFileTakesWrites) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    fs::permissions(Installed("zendrix.INI"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    LocateSettings(Search(), Writable);
    EXPECT_NE(fs::status(UserCopy()).permissions() & fs::perms::owner_write, fs::perms::none);
}

TEST_F(SettingsPathsTest, WithoutAUserCopyTheShippedFileServesForEverything) {
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    WriteText(root / "home/.config", "a file where the directory should be");
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, Installed("zendrix.INI"));
    EXPECT_EQ(paths.shapes, Installed("zendrix.INI"));
}

TEST_F(SettingsPathsTest, SettingsOptionWinsOverBothFiles) {
    WriteText(Beside("zendrix.INI"), "[Zendrix]\n");
    WriteText(Installed("zendrix.INI"), "[Zendrix]\n");
    SettingsSearch search = Search();
    search.option = root / "elsewhere.ini";
    SettingsPaths paths = LocateSettings(search, ReadOnly);
    EXPECT_EQ(paths.settings, root / "elsewhere.ini");
    EXPECT_EQ(paths.shapes, root / "elsewhere.ini");
    EXPECT_FALSE(fs::exists(UserCopy()));
}

TEST_F(SettingsPathsTest, NoSettingsFileAnywhereKeepsTheNameBesideTheProgram) {
    SettingsPaths paths = LocateSettings(Search(), Writable);
    EXPECT_EQ(paths.settings, Beside("zendrix.INI"));
    EXPECT_EQ(paths.shapes, Beside("zendrix.INI"));
    EXPECT_EQ(paths.help, Beside("zendrix.HLP"));
}

TEST_F(SettingsPathsTest, MissingShippedFileLeavesTheShapesMissingEvenWithAUserCopy) {
    WriteText(UserCopy(), "[Shapes]\n");
    SettingsPaths paths = LocateSettings(Search(), ReadOnly);
    EXPECT_EQ(paths.settings, UserCopy());
    EXPECT_EQ(paths.shapes, Beside("zendrix.INI"));
}

TEST_F(SettingsPathsTest, CanWriteFileNeedsTheFileAndItsDirectory) {
    const fs::path open = root / "open";
    fs::create_directories(open);
    fs::permissions(open, fs::perms::all);
    WriteText(open / "shared.INI", "");
    fs::permissions(open / "shared.INI", fs::perms::all);
    WriteText(open / "locked.INI", "");
    fs::permissions(open / "locked.INI", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    WriteText(Beside("zendrix.INI"), "");
    fs::permissions(Beside("zendrix.INI"), fs::perms::all);
    AsOrdinaryUser user;
    EXPECT_TRUE(CanWriteFile(open / "new.INI"));
    EXPECT_TRUE(CanWriteFile(open / "shared.INI"));
    EXPECT_FALSE(CanWriteFile(open / "locked.INI"));
    EXPECT_FALSE(CanWriteFile(Beside("zendrix.INI")));  // its directory is not ours
    EXPECT_FALSE(CanWriteFile(root / "no such directory/new.INI"));
}

}  // namespace
}  // namespace zendrix
