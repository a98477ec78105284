// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/shipped_languages.h"
#include "core/catalogue.h"
#include "game/present/texts.h"

namespace zendrix::app {
namespace {

using Action = CommandLine::Action;

// Checks what a command line asks for: the action, the settings file and the message of a refusal,
// and then the help and version texts. Parse stands in for main: it puts the program's name in
// front, where argv[0] would be, and hands the array to ParseCommandLine. The table of cases
// covers the actions and their exact messages. The language tests change the LANGUAGE of the whole
// process through UseLanguage, read HelpText anew for each language and set it back to "" at their
// end, since the other tests expect English.
CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "zendrix");
    return ParseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, TakesTheSettingsFileAsItsBytes) {
    // A lone 0xE9 is no valid UTF-8, so a path that went through a Unicode string on its way would
    // come back changed; native() compares the raw bytes.
    EXPECT_EQ(Parse({"--settings", "/tmp/caf\xE9.INI", "--quit-after-startup"}).settings.native(), "/tmp/caf\xE9.INI");
    EXPECT_EQ(Parse({"--settings=/a/\xFF\xFE.INI"}).settings.native(), "/a/\xFF\xFE.INI");
    // Given twice, the later option wins, whichever of its two spellings each one uses.
    EXPECT_EQ(Parse({"--settings", "a", "--settings=b"}).settings.native(), "b");
    EXPECT_TRUE(Parse({"--quit-after-startup"}).settings.empty());
}

TEST(CommandLine, QuitAfterStartupIsOffUnlessGiven) {
    EXPECT_FALSE(Parse({}).quitAfterStartup);
    EXPECT_TRUE(Parse({"--quit-after-startup"}).quitAfterStartup);
}

// One command line and its outcome. The name becomes part of the test's name, so it must be unique
// and hold only letters and digits; the problem is the whole message, and empty unless the action
// is Refuse.
struct ActionCase {
    const char* name;
    std::vector<const char*> arguments;
    Action action;
    std::string problem;
};

class CommandLineAction : public testing::TestWithParam<ActionCase> {};

TEST_P(CommandLineAction, IsTheOneTheArgumentsAskFor) {
    const CommandLine line = Parse(GetParam().arguments);
    EXPECT_EQ(line.action, GetParam().action);
    EXPECT_EQ(line.problem, GetParam().problem);
}

// A refused argument is quoted with its control bytes spelled out, so that it cannot drive the
// terminal: the single byte 0x1b becomes the four characters \x1b. Valid UTF-8 stays, as c3 a9
// does, but c2 9b encodes a control character and is spelled out byte by byte, like the stray 9b
// and the cut-off e2 82.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineAction,
    testing::Values(
        ActionCase{"Nothing", {}, Action::Play, ""},
        ActionCase{"Help", {"--help"}, Action::ShowHelp, ""},
        ActionCase{"ShortHelp", {"-h"}, Action::ShowHelp, ""},
        ActionCase{"Version", {"--version"}, Action::ShowVersion, ""},
        ActionCase{"QtOptionsAreLeftToQt", {"-platform", "offscreen", "--style=fusion", "-reverse"}, Action::Play, ""},
        ActionCase{"QtOptionWithoutValue", {"-platform"}, Action::Refuse, "zendrix: the option '-platform' needs a value"},
        ActionCase{"UnknownOption", {"--frobnicate"}, Action::Refuse, "zendrix: unknown option '--frobnicate'"},
        ActionCase{"OurOptionWithOneDash", {"-version"}, Action::Refuse, "zendrix: unknown option '-version'"},
        ActionCase{"SettingsWithoutFile", {"--settings"}, Action::Refuse,
                   "zendrix: the option '--settings' needs a value"},
        ActionCase{"SettingsEmpty", {"--settings", ""}, Action::Refuse, "zendrix: the option '--settings' needs a value"},
        ActionCase{"SettingsJoinedEmpty", {"--settings="}, Action::Refuse,
                   "zendrix: the option '--settings' needs a value"},
        ActionCase{"CheckSettingsJoinedEmpty", {"--check-settings="}, Action::Refuse,
                   "zendrix: the option '--check-settings' needs a value"},
        ActionCase{"UnknownOptionWithControls", {"--a\x1b]0;owned\x07\x1b[2J\r\x7f"}, Action::Refuse,
                   "zendrix: unknown option '--a\\x1b]0;owned\\x07\\x1b[2J\\x0d\\x7f'"},
        ActionCase{"UnknownOptionWithC1AndBrokenUtf8", {"--caf\xc3\xa9\xc2\x9b\x9b\xe2\x82"}, Action::Refuse,
                   "zendrix: unknown option '--caf\xc3\xa9\\xc2\\x9b\\x9b\\xe2\\x82'"},
        ActionCase{"WordWithNewline", {"a\nb"}, Action::Refuse, "zendrix: unexpected argument 'a\\x0ab'"},
        ActionCase{"QtOptionWithControls", {"-platform\x1b"}, Action::Refuse, "zendrix: unknown option '-platform\\x1b'"},
        ActionCase{"FlagWithValue", {"--help=yes"}, Action::Refuse, "zendrix: the option '--help' takes no value"},
        ActionCase{"Word", {"game.INI"}, Action::Refuse, "zendrix: unexpected argument 'game.INI'"},
        ActionCase{"WordAfterDashes", {"--", "--help"}, Action::Refuse, "zendrix: unexpected argument '--help'"},
        ActionCase{"RefusalWinsOverHelp", {"--help", "--frobnicate"}, Action::Refuse,
                   "zendrix: unknown option '--frobnicate'"}),
    [](const testing::TestParamInfo<ActionCase>& test) { return std::string(test.param.name); });

TEST(CommandLine, HelpNamesEveryOptionInLinesThatFitATerminal) {
    const std::string help = HelpText();
    for (const char* option : {"--settings FILE", "--quit-after-startup", "-h, --help", "--version"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    std::size_t start = 0;
    // The length leaves out the newline: a line from 0 with its newline at 79 just passes. It
    // counts bytes, where the test over the languages counts characters.
    for (std::size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
        EXPECT_LE(end - start, 79U) << help.substr(start, end - start);
        start = end + 1;
    }
}

// The languages the build has catalogues for, as their folders name them.
std::vector<std::string> BuiltLanguages() {
    std::vector<std::string> languages;
    for (const auto& entry : std::filesystem::directory_iterator(ZENDRIX_LOCALE_DIR)) {
        languages.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order; sorting makes the order of the languages the
    // same on each run.
    std::sort(languages.begin(), languages.end());
    return languages;
}

// LANGUAGE is set before the call, which is given only the catalogues' folder and finds the
// language in the environment.
void UseLanguage(const std::string& language) {
    ::setenv("LANGUAGE", language.c_str(), 1);
    text::UseSystemLanguage(ZENDRIX_LOCALE_DIR);
}

// Each line of --help fits a terminal of 80 columns in every language, a character a column.
TEST(CommandLineLanguages, HelpFitsATerminalInEveryLanguage) {
    const std::vector<std::string> languages = BuiltLanguages();
    std::vector<std::string> shipped = ShippedLanguages();
    shipped.emplace_back("en@pseudo");
    // The loop below visits only the folders it finds, so a shipped language without a catalogue
    // would go unnoticed but for this check.
    for (const std::string& language : shipped) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), language), languages.end()) << language;
    }
    for (const std::string& language : languages) {
        UseLanguage(language);
        // Without its catalogue in use, the lines measured would be those of another language.
        ASSERT_EQ(text::Language(), language);
        std::istringstream help(HelpText());
        for (std::string line; std::getline(help, line);) {
            // A line has at most as many characters as bytes, so its size as the limit cuts
            // nothing off; "é" is two bytes but counts once.
            EXPECT_LE(text::Characters(line, line.size()).size(), 79U) << language << ": " << line;
        }
    }
    UseLanguage("");
}

// The options' value names are the language's, as their texts name them.
TEST(CommandLineLanguages, HelpNamesTheValueInTheLanguage) {
    struct Case {
        const char* language;
        const char* settings;
        const char* checkSettings;
    };
    // The character after each value name ends the word. In German and French it is a newline
    // after --check-settings, whose description starts on a line of its own.
    for (const Case& c : {Case{"", "  --settings FILE ", "  --check-settings FILE "},
                          Case{"de", "  --settings DATEI ", "  --check-settings DATEI\n"},
                          Case{"fr", "  --settings FICHIER ", "  --check-settings FICHIER\n"}}) {
        UseLanguage(c.language);
        const std::string help = HelpText();
        EXPECT_NE(help.find(c.settings), std::string::npos) << help;
        EXPECT_NE(help.find(c.checkSettings), std::string::npos) << help;
    }
    UseLanguage("");
}

TEST(CommandLine, VersionNamesTheProgramAndItsVersion) { EXPECT_EQ(VersionText(), "zendrix 2.0a\n"); }

}  // namespace
}  // namespace zendrix::app
