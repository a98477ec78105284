// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include <cctype>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "case_names.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// One option's stored text, or nullopt for a file without the key.
Options LoadWith(std::string_view key, const std::optional<std::string>& value) {
    ScratchDir dir;
    std::string text = "[Zendrix]\n";
    // An empty value still writes the line "key=", which is a different case from a file without
    // the key.
    if (value) text += std::string(key) + "=" + *value + "\n";
    dir.Put("z.INI", text);
    // The file is read before the directory is removed, since the result is made before dir is
    // destroyed.
    return LoadSettings(Profile(dir.File("z.INI")));
}

// A timeLimit of 0 means the game is not timed.
struct TimerCase {
    std::optional<std::string> stored;
    int32_t timeLimit;
};

class TimerSettingTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerSettingTest, OnlyWholeNumbersFrom1To3600AreTimed) {
    EXPECT_EQ(LoadWith("Timer", GetParam().stored).TimeLimit(), GetParam().timeLimit)
        << '"' << GetParam().stored.value_or("(absent)") << '"';
}

// The number at the start of the text is read and rounded, and what follows is ignored: "0.6"
// gives 1, "0.4" gives 0, and "3600.4" gives 3600, which is still in range. An exponent is not
// understood: "1e3" stops at the e and gives 1, and "1.9e3" reads 1.9 and gives 2. A result
// outside 1 to 3600 gives 0 and is not pulled to the nearest bound.
INSTANTIATE_TEST_SUITE_P(Values, TimerSettingTest, ::testing::Values(
    TimerCase{"0", 0}, TimerCase{"-5", 0}, TimerCase{"3601", 0}, TimerCase{"abc", 0}, TimerCase{"", 0},
    TimerCase{std::nullopt, 0}, TimerCase{"3600", 3600}, TimerCase{"1", 1}, TimerCase{"  90  ", 90},
    TimerCase{"90 seconds", 90}, TimerCase{"0.6", 1}, TimerCase{"0.4", 0}, TimerCase{"3600.4", 3600},
    TimerCase{"99999999999", 0}, TimerCase{"1e3", 1}, TimerCase{"12abc", 12}, TimerCase{"+30", 30},
    TimerCase{"1.9e3", 2}),
    [](const auto& test) { return CaseName(test.index, test.param.stored.value_or("absent")); });

struct SwitchCase {
    std::string key;
    std::optional<std::string> stored;
    bool on;
};

class SwitchSettingTest : public ::testing::TestWithParam<SwitchCase> {};

// Any key other than Debug and Watch is answered as Confirm, so a case for a new switch needs its
// own line here.
bool SwitchOf(const Options& options, std::string_view key) {
    if (key == "Debug") return options.On(option::Debug);
    if (key == "Watch") return options.On(option::Watch);
    return options.On(option::Confirm);
}

TEST_P(SwitchSettingTest, ConfirmIsOnUnlessStoredOtherwiseTheOthersOffUnlessYes) {
    const SwitchCase& c = GetParam();
    EXPECT_EQ(SwitchOf(LoadWith(c.key, c.stored), c.key), c.on) << c.key << "=" << c.stored.value_or("(absent)");
}

// A stored word turns a switch on if it begins with "yes" in any letter case: "yes please" does,
// "Y" and "TRUE" do not. The switches differ in what a missing key means: Confirm is then on,
// Watch and Debug are off. For Confirm an empty value counts as missing too, while "0" is a word
// that is not yes.
INSTANTIATE_TEST_SUITE_P(Values, SwitchSettingTest, ::testing::Values(
    SwitchCase{"Confirm", "no", false}, SwitchCase{"Confirm", "NO", false}, SwitchCase{"Confirm", "0", false},
    SwitchCase{"Confirm", "", true}, SwitchCase{"Confirm", std::nullopt, true}, SwitchCase{"Confirm", "Yes", true},
    SwitchCase{"Watch", "yes please", true}, SwitchCase{"Watch", "Y", false}, SwitchCase{"Watch", "Yes", true},
    SwitchCase{"Watch", std::nullopt, false}, SwitchCase{"Debug", "YES", true},
    SwitchCase{"Debug", std::nullopt, false}, SwitchCase{"Debug", "TRUE", false}),
    [](const auto& test) { return CaseName(test.index, test.param.key, test.param.stored.value_or("absent")); });

TEST(Settings, MissingFileGivesEveryDefault) {
    ScratchDir dir;
    // No file was put there: a missing settings file is no error and reads like an empty one.
    const Options options = LoadSettings(Profile(dir.File("absent.INI")));
    EXPECT_EQ(options.TimeLimit(), 0);
    EXPECT_FALSE(options.On(option::Debug));
    EXPECT_FALSE(options.On(option::Watch));
    EXPECT_TRUE(options.On(option::Confirm));
}

// Only the outer blanks go: "\tyEs" passes, but "ye s" keeps its inner blank and fails. Nothing is
// asked of the text after the first three letters, so "YESTERDAY" counts.
TEST(IsYes, BeginsWithYesAfterTrimmingAndUpperCasing) {
    for (const char* yes : {"yes", " Yes ", "YESTERDAY", "\tyEs"}) EXPECT_TRUE(IsYes(yes)) << yes;
    for (const char* no : {"Y", "1", "TRUE", "", "ye s", "no"}) EXPECT_FALSE(IsYes(no)) << no;
}

// Confirm is stored as YES or NO, Watch as Yes or No. The steps build on one file, so each write
// must succeed before the next text is compared, and the whole text is compared to show that the
// other lines and their order stay.
TEST(Settings, OptionWritersUseTheirOwnLetterCase) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=0\nConfirm=YES\nWatch=No\n");
    Profile profile(dir.File("z.INI"));
    ASSERT_TRUE(WriteSwitch(profile, option::Confirm, false));
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nTimer=0\nConfirm=NO\nWatch=No\n");
    ASSERT_TRUE(WriteSwitch(profile, option::Confirm, true));
    ASSERT_TRUE(WriteSwitch(profile, option::Watch, true));
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nTimer=0\nConfirm=YES\nWatch=Yes\n");
    ASSERT_TRUE(WriteSwitch(profile, option::Watch, false));
    // The blanks round the number are dropped before it is stored: the line becomes "Timer=90".
    ASSERT_TRUE(WriteTimer(profile, "  90 "));
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nTimer=90\nConfirm=YES\nWatch=No\n");
    EXPECT_EQ(LoadSettings(profile).TimeLimit(), 90);
}

// An extension is replaced and a name without one gets it added. The letter case of the program's
// name is kept, and a bare name stays relative, with no folder put before it.
TEST(Settings, SettingsFileLiesBesideTheProgram) {
    EXPECT_EQ(IniFileName("/opt/games/ZENDRIX.EXE"), std::filesystem::path("/opt/games/ZENDRIX.INI"));
    EXPECT_EQ(IniFileName("/usr/games/zendrix"), std::filesystem::path("/usr/games/zendrix.INI"));
    EXPECT_EQ(FileBesideProgram("/usr/games/zendrix", ".HLP"), std::filesystem::path("/usr/games/zendrix.HLP"));
    EXPECT_EQ(IniFileName("zendrix"), std::filesystem::path("zendrix.INI"));
}

}  // namespace
}  // namespace zendrix

namespace zendrix {
namespace {

TEST(SettingsWrites, AFailedOptionWriteNamesTheFileAndTheReason) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nWatch=No\n");
    Profile profile(dir.File("z.INI"));
    profile.SetReadOnly("no copy of the settings could be made");
    // All three writes have been tried by the time the loop starts, as the list is built first.
    // Each must fail on its own and carry the file and the reason.
    for (const WriteResult& result : {WriteSwitch(profile, option::Confirm, false),
                                      WriteSwitch(profile, option::Watch, true), WriteTimer(profile, "30")}) {
        EXPECT_FALSE(result);
        EXPECT_EQ(result.file, dir.File("z.INI"));
        EXPECT_EQ(result.reason, "no copy of the settings could be made");
    }
    // Confirm and Timer were not in the file before, and a refused write must not add them.
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nWatch=No\n");
}

TEST(SettingsWrites, OptionsLoadFromOneSnapshot) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=30\nWatch=Yes\n");
    Profile profile(dir.File("z.INI"));
    // Taken before the write, so it keeps Timer=30. Loading from the profile afterwards goes to
    // the file and finds 45, whereas the snapshot still answers 30 and all options loaded from it
    // belong together.
    const ProfileSnapshot snapshot = profile.Snapshot();
    ASSERT_TRUE(WriteTimer(profile, "45"));
    EXPECT_EQ(LoadSettings(snapshot).TimeLimit(), 30);
    EXPECT_TRUE(LoadSettings(snapshot).On(option::Watch));
    EXPECT_EQ(LoadSettings(profile).TimeLimit(), 45);
}

// No size means that the text must be refused as a whole, without keeping the one side that could
// be read.
struct WindowSizeCase {
    const char* stored;
    std::optional<WindowSize> size;
};

// Each side must be a whole number from 1 to 32767, joined by a small x. Blanks around the text
// are allowed, and the only word that may follow is "maximized". "1034x32768" is one past the
// range and gives no size, rather than one cut down to fit.
TEST(WindowSizeSetting, OnlyTwoWholeSidesWithAnOptionalMaximizedAreASize) {
    const WindowSizeCase cases[] = {
        {"1034x860", WindowSize{1034, 860, false}},
        {" 800x600 ", WindowSize{800, 600, false}},
        {"1034x860 maximized", WindowSize{1034, 860, true}},
        {"1x1", WindowSize{1, 1, false}},
        {"32767x32767 maximized", WindowSize{32767, 32767, true}},
        {"", std::nullopt},
        {"1034", std::nullopt},
        {"1034x", std::nullopt},
        {"x860", std::nullopt},
        {"0x860", std::nullopt},
        {"1034x32768", std::nullopt},
        {"-5x860", std::nullopt},
        {"10.5x860", std::nullopt},
        {"1034X860", std::nullopt},
        {"1034x860 huge", std::nullopt},
        {"99999999999x1", std::nullopt},
    };
    for (const WindowSizeCase& c : cases) {
        // A directory for each case, so that no case reads the file of the one before.
        ScratchDir dir;
        dir.Put("z.INI", std::string("[Zendrix]\nTimer=0\nWindowSize=") + c.stored + "\n");
        EXPECT_EQ(LoadWindowSize(Profile(dir.File("z.INI")).Snapshot()), c.size) << c.stored;
    }
}

TEST(WindowSizeSetting, TheWriteChangesOnlyItsOwnLine) {
    ScratchDir dir;
    dir.Put("z.INI", "; options\n[Zendrix]\nTimer=0\nConfirm=YES\n[Scores]\nScore01=00025400012960307JD\n");
    Profile profile(dir.File("z.INI"));
    EXPECT_EQ(LoadWindowSize(profile.Snapshot()), std::nullopt);
    // The file has no such line yet, so it is added at the end of [Zendrix], ahead of [Scores]; at
    // the end of the file it would belong to the wrong section.
    ASSERT_TRUE(WriteWindowSize(profile, {1034, 860, false}));
    EXPECT_EQ(dir.Get("z.INI"),
              "; options\n[Zendrix]\nTimer=0\nConfirm=YES\nWindowSize=1034x860\n[Scores]\nScore01=00025400012960307JD\n");
    // The second write replaces the line of the first; there must not be two.
    ASSERT_TRUE(WriteWindowSize(profile, {1500, 1200, true}));
    EXPECT_EQ(dir.Get("z.INI"), "; options\n[Zendrix]\nTimer=0\nConfirm=YES\nWindowSize=1500x1200 maximized\n[Scores]\n"
                                "Score01=00025400012960307JD\n");
    EXPECT_EQ(LoadWindowSize(profile.Snapshot()), (WindowSize{1500, 1200, true}));
}

}  // namespace
}  // namespace zendrix

namespace zendrix {
namespace {

// The schema is what every option is read and written through: a row that reads a missing or a
// bad value as anything but its fallback, or writes other words than its own, shows here.
TEST(OptionSchema, EveryRowReadsMissingAndBadValuesAsItsFallback) {
    for (const OptionSpec* option : kOptionSchema) {
        if (option->type == OptionType::WindowSize) continue;  // no fallback but none: below
        // The first is a file without the key, the second a line with nothing after the equals
        // sign. Both must give the fallback.
        for (const std::optional<std::string>& stored : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
            ScratchDir dir;
            dir.Put("z.INI", "[Zendrix]\n" + (stored ? std::string(option->key) + "=" + *stored + "\n" : ""));
            EXPECT_EQ(ReadOption(Profile(dir.File("z.INI")).Snapshot(), *option), option->fallback) << option->key;
        }
        ScratchDir dir;
        dir.Put("z.INI", "[Zendrix]\n" + std::string(option->key) + "=bad\n");
        // A switch takes any word that is not yes as off, even when its fallback is on, as with
        // Confirm. The other types treat an unknown word like a missing one.
        const int32_t bad = option->type == OptionType::Switch ? 0 : option->fallback;
        EXPECT_EQ(ReadOption(Profile(dir.File("z.INI")).Snapshot(), *option), bad) << option->key;
    }
    // The window size has no fallback number to compare with, so it is checked through its own
    // loader.
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nWindowSize=bad\n");
    EXPECT_EQ(LoadWindowSize(Profile(dir.File("z.INI")).Snapshot()), std::nullopt);
}

TEST(OptionSchema, SwitchesWriteTheirOwnWordsAndReadThemBack) {
    for (const OptionSpec* option : kOptionSchema) {
        if (option->type != OptionType::Switch) continue;
        for (const bool on : {true, false}) {
            ScratchDir dir;
            // The section is there but empty, so the expected file is the header and the one line
            // written.
            dir.Put("z.INI", "[Zendrix]\n");
            Profile profile(dir.File("z.INI"));
            ASSERT_TRUE(WriteSwitch(profile, *option, on));
            // The words are taken from the row itself, so a new switch is covered as soon as it is
            // in the schema.
            EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\n" + std::string(option->key) + "=" +
                                            std::string(on ? option->on : option->off) + "\n");
            EXPECT_EQ(ReadOption(profile.Snapshot(), *option), on ? 1 : 0) << option->key;
        }
    }
}

// The computer's level is kept as the word written; the game decides what a word means.
TEST(OptionSchema, TheComputerLevelIsWrittenAsItsNameAndReadBackTrimmed) {
    ScratchDir dir;
    // The blanks on both sides of the word are dropped when it is read; its letter case stays as
    // stored.
    dir.Put("z.INI", "[Zendrix]\nComputer=  Expert \n");
    Profile profile(dir.File("z.INI"));
    EXPECT_EQ(LoadSettings(profile).Computer, "Expert");
    ASSERT_TRUE(WriteComputer(profile, "Beginner"));
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nComputer=Beginner\n");
    EXPECT_EQ(LoadSettings(profile).Computer, "Beginner");
}

// A choice is kept as its word; it reads back as the word's place, whatever its letter case and
// blanks, and anything else as its fallback. A file of the options before the looks keeps the
// classic look, while the shipped file, which new files copy, follows the desktop.
TEST(OptionSchema, ChoicesWriteTheirWordsAndReadTheirPlaces) {
    for (const OptionSpec* option : kOptionSchema) {
        if (option->type != OptionType::Choice) continue;
        // The number kept in Options is the word's index in the row's list, so reordering the
        // words changes what the numbers mean.
        for (std::size_t value = 0; value < option->words.size(); ++value) {
            ScratchDir dir;
            dir.Put("z.INI", "[Zendrix]\n");
            Profile profile(dir.File("z.INI"));
            ASSERT_TRUE(WriteChoice(profile, *option, static_cast<int32_t>(value)));
            EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\n" + std::string(option->key) + "=" + std::string(option->words[value]) + "\n");
            EXPECT_EQ(ReadOption(profile.Snapshot(), *option), static_cast<int32_t>(value)) << option->key;
            std::string odd = "  " + std::string(option->words[value]) + " ";
            // tolower is defined only for values of unsigned char and EOF, so a char that may be
            // negative is converted first.
            for (char& c : odd) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            dir.Put("z.INI", "[Zendrix]\n" + std::string(option->key) + "=" + odd + "\n");
            EXPECT_EQ(LoadSettings(Profile(dir.File("z.INI"))).Value(*option), static_cast<int32_t>(value)) << odd;
        }
    }
    // The file has only Confirm, so Appearance comes from its fallback.
    EXPECT_EQ(LoadWith("Confirm", "YES").Value(option::Appearance), static_cast<int32_t>(Appearance::Classic));
    EXPECT_EQ(LoadWith("Appearance", "Darker").Value(option::Appearance), static_cast<int32_t>(Appearance::Classic));
    const Options shipped = LoadSettings(Profile(ZENDRIX_SHIPPED_INI));
    // The fallback is Classic, so this holds only while the shipped file itself names the desktop
    // look.
    EXPECT_EQ(shipped.Value(option::Appearance), static_cast<int32_t>(Appearance::Desktop));
}

// Two rows with the same section and key would read and overwrite the same line. Each pair is
// compared once, and the same key in two different sections is allowed.
TEST(OptionSchema, KeysAreUniqueWithinTheirSection) {
    for (std::size_t i = 0; i < kOptionSchema.size(); ++i)
        for (std::size_t j = i + 1; j < kOptionSchema.size(); ++j)
            EXPECT_FALSE(kOptionSchema[i]->section == kOptionSchema[j]->section &&
                         kOptionSchema[i]->key == kOptionSchema[j]->key)
                << kOptionSchema[i]->key;
}

}  // namespace
}  // namespace zendrix
