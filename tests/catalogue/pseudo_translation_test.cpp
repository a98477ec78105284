// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The headless game in the test-only pseudo-translation, where every text of the catalogue is its
// English text in brackets: a text of the screen or of a message with a letter outside brackets
// stands outside the catalogue. Runs with LANGUAGE=en@pseudo and the build's translations.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "game/game_driver.h"
#include "game/present/texts.h"
#include "storage/settings_paths.h"

namespace zendrix {
namespace {

using game_test::GameDriver;

// No letter stands outside brackets (which nest where a text fills another's placeholder).
bool Translated(std::string_view text) {
    // Depth counts the brackets open at each character. For "[[Timer=]90]" it climbs to 2, stays
    // there over the letters, falls to 1 before "90" and ends at 0, so the text passes.
    int depth = 0;
    for (const char c : text) {
        if (c == '[') ++depth;
        // A stray "]" at depth 0 is ignored. If depth went negative, a later "[" would bring it
        // back only to 0 and the letters inside would count as uncovered.
        if (c == ']' && depth > 0) --depth;
        // The cast is needed because isalpha is undefined for negative values, which the bytes of
        // non-ASCII letters can have where char is signed.
        if (depth == 0 && std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    // A bracket left open fails too: "[Timer=[Timer]" has no letter at depth 0 but ends at depth
    // 1.
    return depth == 0;
}

// Pairs a label for the failure report with a pointer into the given screen. Nothing is copied, so
// the list is good only while that screen lives, and a new text on the screen is not checked until
// it gets a row here.
std::vector<std::pair<const char*, const std::string*>> Texts(const Screen& s) {
    return {{"caption", &s.caption},
            {"commentLine", &s.commentLine.text},
            {"timeLimit", &s.timeLimit.text},
            {"playClock", &s.playClock.text},
            {"deckCount", &s.deckCount.text},
            {"playerCardCount", &s.playerCardCount.text},
            {"computerCardCount", &s.computerCardCount.text},
            {"discardCount", &s.discardCount.text},
            {"flipsCaption", &s.watch.flipsCaption.text},
            {"rotationsCaption", &s.watch.rotationsCaption.text},
            {"placementsCaption", &s.watch.placementsCaption.text},
            {"rotate", &s[CommandId::Rotate].caption},
            {"mirrorLeftRight", &s[CommandId::MirrorLeftRight].caption},
            {"mirrorTopBottom", &s[CommandId::MirrorTopBottom].caption},
            {"pass", &s[CommandId::Pass].caption},
            {"undo", &s[CommandId::Undo].caption},
            {"gameMenu", &s[CommandId::GameMenu].caption},
            {"deal", &s[CommandId::Deal].caption},
            {"pause", &s[CommandId::Pause].caption},
            {"hint", &s[CommandId::Hint].caption},
            {"loadGame", &s[CommandId::LoadGame].caption},
            {"saveGame", &s[CommandId::SaveGame].caption},
            {"exit", &s[CommandId::Exit].caption},
            {"optionsMenu", &s[CommandId::OptionsMenu].caption},
            {"confirmEnd", &s[OptionCommand(option::Confirm)].caption},
            {"setTimer", &s[CommandId::SetTimer].caption},
            {"otherHand", &s[CommandId::OtherHand].caption},
            {"lastMove", &s[CommandId::LastMove].caption},
            {"watchComputer", &s[OptionCommand(option::Watch)].caption},
            {"topTen", &s[CommandId::TopTen].caption},
            {"helpMenu", &s[CommandId::HelpMenu].caption},
            {"rules", &s[CommandId::Rules].caption},
            {"about", &s[CommandId::About].caption},
            {"debugMenu", &s[CommandId::DebugMenu].caption},
            {"analyze", &s[CommandId::Analyze].caption},
            {"record", &s[CommandId::Record].caption},
            {"restart", &s[CommandId::Restart].caption}};
}

// The shipped settings with a time limit, so that the clock and the limit show.
std::string TimedShippedSettings() {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty string, not an error.
    std::ifstream file(ZENDRIX_SHIPPED_INI, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    std::string settings = content.str();
    // The first "Timer=0" becomes "Timer=60"; 7 is the length of the text replaced. When it does
    // not occur, the settings are returned unchanged.
    const std::size_t timer = settings.find("Timer=0");
    if (timer != std::string::npos) settings.replace(timer, 7, "Timer=60");
    return settings;
}

// Each test gets a new fixture, and so a new driver with its own game and message list. The
// parameterized suites below derive from it and share its set-up and checks.
class PseudoTranslationTest : public ::testing::Test {
protected:
    // Runs once before the first test of each suite that uses the fixture, derived ones included,
    // so the language is in place before a driver is built.
    static void SetUpTestSuite() { text::UseSystemLanguage(ZENDRIX_LOCALE_DIR); }

    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so a missing translation is
        // told once and not as a failure of each single text.
        ASSERT_EQ(std::string_view(text::kDeal), "[&Deal]") << "the pseudo-translation is not loaded";
        // Checks the screen at the moment the host receives a request, which catches texts that
        // are gone again by the time the call under test returns.
        d.host.onRequest = [this](const ScriptedHost::Request&) { CheckScreen(); };
    }

    // EXPECT lets the loop go on after a failure, so one run names each untranslated text on the
    // screen.
    void CheckScreen() {
        for (const auto& [name, shown] : Texts(d.game.screen())) {
            EXPECT_TRUE(Translated(*shown)) << name << ": \"" << *shown << "\"";
        }
    }

    // Looks at the messages gathered so far and passes when there are none, so a test must also
    // make sure that the message it is after came.
    void CheckMessages() {
        for (const MessageBox& box : d.host.messages) {
            EXPECT_TRUE(Translated(box.title)) << box.title;
            EXPECT_TRUE(Translated(box.text)) << box.text;
        }
    }

    // A reason filled into a message's placeholder stands inside the message's brackets whether
    // it is translated or not: the reason must show in its own.
    void ExpectAMessageWith(const std::string& reason) {
        CheckMessages();
        // A part of the text is enough, since the reason is embedded in a longer sentence. On an
        // empty list any_of gives false, so a message that never came fails here.
        const bool shown = std::any_of(d.host.messages.begin(), d.host.messages.end(), [&](const MessageBox& box) {
            return box.text.find(reason) != std::string::npos;
        });
        EXPECT_TRUE(shown) << "no message tells \"" << reason << "\"";
    }

    GameDriver d{TimedShippedSettings()};
};

// Tests the checker itself, since one that accepted anything would let the other tests pass
// unnoticed. Texts without letters, such as "12" or an empty one, count as translated because they
// hold nothing to translate.
TEST_F(PseudoTranslationTest, TheCheckFindsAnEnglishText) {
    for (const char* english : {"Zendrix", "[Zendrix] - Paused", "OK", "[Timer=[Timer]"}) EXPECT_FALSE(Translated(english));
    for (const char* translated : {"", "12", "00:00:00", "[[Timer=]90]"}) EXPECT_TRUE(Translated(translated));
}

// Start-up, a deal, a hint, a pass and the computer's turn, the pause and a save: every screen a
// wait or a message shows, and every message.
TEST_F(PseudoTranslationTest, TheScreenAndTheMessagesShowOnlyTheCatalogue) {
    d.Start();
    CheckScreen();
    d.Deal();
    CheckScreen();
    d.Tick();
    d.game.Hint();
    d.game.Invoke(CommandId::Pass);
    CheckScreen();
    // The first toggle shows the paused screen for the check, the second one resumes the game
    // before it is saved and dealt anew.
    d.game.TogglePause();
    CheckScreen();
    d.game.TogglePause();
    d.game.SaveGame();
    d.game.Deal();
    CheckScreen();
    // Without this lower bound the check of the messages would also pass if none had been shown.
    EXPECT_GE(d.host.messages.size(), 2u);
    CheckMessages();
}

TEST_F(PseudoTranslationTest, TheTextsWithValuesFillTranslatedSentences) {
    // Calls the text functions directly, with values a short game may not reach: counts of 1 and
    // above, with and without a mirror. The braced list needs one element type, hence the explicit
    // std::string around ComputerMatched.
    for (const std::string& filled :
         {text::HintMoveStick(Mirror::TopBottom, 2, 3), text::HintMoveStick(std::nullopt, 0, 0),
          text::HintWithoutMove(Mirror::LeftRight, 1, 9, true), text::HintWithoutMove(std::nullopt, 0, 1, false),
          text::ScoreDoesNotQualify(254, 1), text::ScoreDoesNotQualify(254, 12), text::TooFewShapes(3, 11),
          text::ComputerTookCard(text::kTookACard, text::Taunt(30)), std::string(text::ComputerMatched(true)),
          text::TimeLimitLabel(60), text::GameRestored("03-07-1996", "14:05"), text::AboutName("2.0a"),
          text::Kilobytes("1,024"), text::LoadFailed(text::kDeckDoesNotAddUp),
          text::LoadRefused(text::kDiscardsDoNotAddUp), text::CheckShapesValid(1), text::CheckTopTen(2, 1)}) {
        EXPECT_TRUE(Translated(filled)) << filled;
    }
}

// A saved game that the load refuses, and the refusal the message must tell in its own brackets.
struct HostileSavedGame {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from row to row.
    const char* name;
    const char* key;
    // A function and not a fixed text, because some bad values are made from the cards just saved,
    // which are known only once the test has run its deal.
    std::string (*value)(const Profile& profile);
    // Written with its own brackets, since it is searched for as it stands inside the message.
    const char* reason;
};

std::string SavedValue(const Profile& profile, const char* key) { return profile.Read("Saved Game", key, 128); }

// Each row spoils one key and leaves the rest of the save as the game wrote it, so the refusal can
// be traced to that key. "57" is one above the highest count allowed, and CardHeldTwice copies the
// first card's entry over the second's.
const HostileSavedGame kHostileSavedGames[] = {
    {"CountTooLarge", "UCNT", [](const Profile&) { return std::string("57"); }, "[a card count is not a number from 0 to 56]"},
    {"NoCount", "DCNT", [](const Profile&) { return std::string("abc"); }, "[a card count is not a number from 0 to 56]"},
    {"BoardMissing", "CSHP", [](const Profile&) { return std::string(); }, "[[the figure on the board] is missing]"},
    {"CardCutShort", "U002", [](const Profile& p) { return SavedValue(p, "U002").substr(0, 60); }, "[[a card of your hand] is incomplete]"},
    {"ShapeIndexOutside", "USED", [](const Profile&) { return std::string("0199"); },
     "[the list of the shapes dealt names a shape the game does not have]"},
    {"EmptyHand", "UCNT", [](const Profile&) { return std::string("00"); }, "[your hand is empty]"},
    {"BoardNoFigure", "CSHP", [](const Profile& p) { return SavedValue(p, "U001").substr(0, 4) + std::string(80, '0'); },
     "[the sticks on the board do not form a figure of five connected sticks]"},
    {"CardHeldTwice", "U002", [](const Profile& p) { return SavedValue(p, "U001"); }, "[[a card of your hand] is held twice]"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in ::testing::Test a
// second time beside the fixture's own.
class PseudoTranslationRefusedLoad : public PseudoTranslationTest,
                                     public ::testing::WithParamInterface<HostileSavedGame> {};

TEST_P(PseudoTranslationRefusedLoad, TheRefusalIsTranslated) {
    d.Start();
    d.Deal();
    d.game.SaveGame();
    // The new value is worked out from the profile before Write changes it. The assertion stops
    // the test if the write fails, as the load would then meet an intact save.
    ASSERT_TRUE(d.profile.Write("Saved Game", GetParam().key, GetParam().value(d.profile)));
    // Drops what was shown up to here, so that only a message of the load can satisfy the check.
    d.host.messages.clear();
    d.game.LoadSavedGame();
    ExpectAMessageWith(GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(Hostile, PseudoTranslationRefusedLoad, ::testing::ValuesIn(kHostileSavedGames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PseudoTranslationTest, AWriteOfAReadOnlyFileSaysWhyInTheCatalogue) {
    d.Start();
    d.Deal();
    // Set after the start and the deal, so that it is the save that meets the read-only profile.
    d.profile.SetReadOnly("");
    d.host.messages.clear();
    d.game.SaveGame();
    ExpectAMessageWith("[" + d.file.Path().string() + ": [the file is read only]]");
}

TEST_F(PseudoTranslationTest, AWriteThatAnotherCopyKeepsWaitingSaysWhyInTheCatalogue) {
    d.Start();
    d.Deal();
    const std::filesystem::path lockFile = d.file.Path().string() + ".lock";
    const int lock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);  // as another copy makes it
    ASSERT_GE(lock, 0);
    // A flock belongs to the open file and not to the process, so this descriptor shuts out
    // another one opened in the same process, and the test needs no second program.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    // Keeps the wait short and supplies the number in the expected message: 100 milliseconds are
    // told as 0.1 seconds.
    d.profile.SetLockTimeout(std::chrono::milliseconds(100));
    d.host.messages.clear();
    d.game.SaveGame();
    ::close(lock);
    // The lock had to be held throughout the save; closing the descriptor has released it, and the
    // lock file can go.
    std::filesystem::remove(lockFile);
    ExpectAMessageWith("[another copy of Zendrix kept the file locked for 0.1 seconds]");
}

// The start-up's message when no copy of the settings can be made, with the reason the search gives.
struct NoHome {
    const char* name;
    // Handed on as the value of HOME; a null pointer stands for a variable that is not set.
    const char* home;
    const char* reason;
};

const NoHome kNoHomes[] = {
    {"HomeNotSet", nullptr,
     "[no copy of the settings could be made: [there is no home directory (HOME is not set)]]"},
    {"HomeRelative", "relative/home",
     "[no copy of the settings could be made: [there is no usable home directory (HOME is not an absolute path)]]"},
};

class PseudoTranslationReadOnlyStart : public PseudoTranslationTest, public ::testing::WithParamInterface<NoHome> {};

TEST_P(PseudoTranslationReadOnlyStart, TheStartUpSaysWhyInTheCatalogue) {
    SettingsSearch search{d.file.Path().parent_path() / "zendrix", {}, {}, {}, {}};
    // The home directory comes from the case and not from the environment of the test run, so the
    // result is the same on each machine. The problem found is kept in the search for the next
    // step.
    search.configDir = UserConfigDir(nullptr, GetParam().home, search.configProblem);
    const SettingsPaths paths = LocateSettings(search, [](const std::filesystem::path&) { return false; });
    // Has to come before Start, since the message under test is the one shown at start-up. No
    // messages are cleared, as the driver is new.
    d.profile.SetReadOnly(paths.readOnlyReason);
    d.Start();
    ExpectAMessageWith(GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(NoCopy, PseudoTranslationReadOnlyStart, ::testing::ValuesIn(kNoHomes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zendrix
