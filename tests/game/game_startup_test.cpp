// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// From nothing to the idle window that waits for a deal.

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "game/rules/board.h"
#include "game_driver.h"
#include "storage/scratch_dir.h"

namespace zendrix::game_test {
namespace {

// Takes a game from its construction through the deferred opening and the start-up tick to the
// idle window, where a parade shows the shapes one after another. A GameDriver writes the settings
// text to a file and runs the game on it; the tests then read the Screen, the clock and the
// scripted host's messages. Start-up reads the shape table before the options, so a bad table
// stops it with the layout's values still in place. Settings that cannot be read stop it earlier
// still, in DeferStartup.
TEST(GameFixture, ShapesAreConnectedAndDistinct) {
    const std::vector<Figure> shapes = DistinctShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_TRUE(CheckCandidateConnected(shapes[i])) << "shape " << i;
        for (std::size_t j = 0; j < i; ++j) {
            // NormalizeFigure changes its argument, so each pair is compared on copies. With j
            // below i a pair is met once, and a shape is not compared with itself.
            Figure a = shapes[i], b = shapes[j];
            NormalizeFigure(a);
            NormalizeFigure(b);
            EXPECT_FALSE(FiguresEqual(a, b)) << i << " and " << j;
        }
    }
}

TEST(GameStartup, LayoutBeforeStartUp) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    const Screen& s = d.game.screen();
    EXPECT_EQ(s.caption, "Zendrix");
    // The spaces around the equals sign mark this as the layout's own text. Start-up writes
    // "Timer=90" or "Untimed Game" in its place, which lets other tests tell whether the options
    // were reached.
    EXPECT_EQ(s.timeLimit.text, "Timer = None");
    EXPECT_EQ(s.playClock.text, "00:00:00");
    EXPECT_EQ(s[CommandId::Rotate].caption, "Rotate");
    EXPECT_EQ(s[CommandId::MirrorLeftRight].caption, "H-flip");
    EXPECT_EQ(s[CommandId::MirrorTopBottom].caption, "V-flip");
    EXPECT_EQ(s[CommandId::Pass].caption, "PASS");
    EXPECT_EQ(s[CommandId::Undo].caption, "UNDO");
    EXPECT_FALSE(s[CommandId::Rotate].enabled);
    EXPECT_EQ(s[OptionCommand(option::Confirm)].caption, "Confirm &early game end");
    EXPECT_EQ(s[CommandId::LastMove].caption, "Computer's last &move...");
    EXPECT_EQ(s[CommandId::Exit].caption, "E&xit");
    EXPECT_FALSE(s[CommandId::DebugMenu].visible);
    EXPECT_EQ(s.watch.placements.text, "test");
    EXPECT_FALSE(s.watch.placements.visible);
    EXPECT_EQ(s.watch.rotationsCaption.text, "Rotations");
    EXPECT_EQ(s.cardRow[7].left, 5415);
    // A width from the layout too: start-up lays the row out again and makes it 700.
    EXPECT_EQ(s.cardRow[1].width, 705);
    EXPECT_EQ(s.sticks[2].X1, 2670);
    EXPECT_EQ(s.sticks[2].Y2, 2475);
}

TEST(GameStartup, DeferredOpenDoesNothingThenTheStartupTickStartsOnce) {
    GameDriver d(Options("90", "yes", "yes please") + ShapesSection(DistinctShapes()));
    // Once start-up is deferred, Open must leave the game untouched: no shapes loaded, no comment
    // and no window.
    d.game.DeferStartup();
    d.game.Open();
    EXPECT_EQ(d.game.shapes().NumShapes, 0);
    EXPECT_EQ(d.game.screen().commentLine.text, "");
    EXPECT_FALSE(d.game.screen().windowShown);

    // Arming sets the tick running. FinishStartup is then called directly in the tick's place, and
    // it has to stop the tick so that start-up happens once.
    d.game.ArmStartup(100);
    EXPECT_TRUE(d.game.screen().startupTick.running);
    d.game.FinishStartup();
    const Game& g = d.game;
    const Screen& s = g.screen();
    EXPECT_FALSE(s.startupTick.running);
    EXPECT_TRUE(s.windowShown);
    EXPECT_EQ(g.shapes().NumShapes, 12);
    // Counts on the screen carry a leading space, so twelve shapes read " 12".
    EXPECT_EQ(s.deckCount.text, " 12");
    EXPECT_EQ(s.commentLine.text, "Deal the cards when ready.");
    EXPECT_TRUE(s.commentLine.visible);
    EXPECT_TRUE(s.dealPromptShown);
    EXPECT_EQ(s.paradeTicks.interval, 100);
    EXPECT_TRUE(s.paradeTicks.running);
    EXPECT_FALSE(g.GameInProgress());
    EXPECT_FALSE(g.MayMoveStick());
    EXPECT_FALSE(s[CommandId::Pass].enabled);
    EXPECT_FALSE(s[CommandId::Undo].enabled);
    EXPECT_FALSE(s[CommandId::SaveGame].enabled);
    EXPECT_FALSE(s[CommandId::LoadGame].enabled);
    EXPECT_EQ(s.caption, "Zendrix");
    for (const StickView& stick : s.sticks) EXPECT_TRUE(stick.visible);
    // Options
    EXPECT_EQ(g.clock().Limit(), 90);
    EXPECT_EQ(s.timeLimit.text, "Timer=90");
    EXPECT_EQ(s.playClock.text, "00:00:00");
    // The settings said "yes" and "yes please", and both options come on: neither lower case nor
    // the words that follow keep an option off.
    EXPECT_TRUE(g.OptionOn(option::Watch));
    EXPECT_TRUE(s[OptionCommand(option::Watch)].checked);
    EXPECT_TRUE(s[OptionCommand(option::Confirm)].checked);
    EXPECT_FALSE(s[CommandId::DebugMenu].visible);
    EXPECT_TRUE(d.host.messages.empty());
    // The parade begins with the table's first shape.
    d.game.ParadeStep();
    // Both sides are normalised, so the place where the parade puts the figure on the board does
    // not matter.
    EXPECT_TRUE(FiguresEqual(Normalized(g.board().Sticks()), Normalized(DistinctShapes()[0])));
}

TEST(GameStartup, CardRowLaidOutHiddenAndDisabled) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    for (int i = 0; i < kCardRowSize; ++i) {
        const CardPicture& card = d.game.screen().cardRow[static_cast<std::size_t>(i)];
        // Cards stand 730 apart and are 700 wide, which leaves a gap of 30. Card 1, for example,
        // starts at 165 + 730 = 895.
        EXPECT_EQ(card.left, 165 + i * 730) << i;
        EXPECT_EQ(card.top, 5075);
        EXPECT_EQ(card.width, 700);
        EXPECT_EQ(card.height, 700);
        EXPECT_FALSE(card.visible);
        EXPECT_FALSE(card.enabled);
    }
}

TEST(GameStartup, UntimedOptionsAndDebugMenu) {
    // The section has a Debug entry and no Watch entry, so the last check also covers an option
    // missing from the file: it counts as off.
    GameDriver d("[Zendrix]\nTimer=0\nDebug=YES\nConfirm=NO\n" + ShapesSection(DistinctShapes()));
    d.Start();
    const Screen& s = d.game.screen();
    EXPECT_EQ(d.game.clock().Limit(), 0);
    EXPECT_EQ(s.timeLimit.text, "Untimed Game");
    // An untimed game blanks the play clock instead of showing zeros.
    EXPECT_EQ(s.playClock.text, "");
    EXPECT_TRUE(s[CommandId::DebugMenu].visible);
    EXPECT_FALSE(s[OptionCommand(option::Confirm)].checked);
    EXPECT_FALSE(s[OptionCommand(option::Watch)].checked);
}

// One unusable shape table. The name becomes part of the test's name, so it must be unique and
// hold no spaces or punctuation; the shapes text is appended to the options and may be empty.
struct InvalidTableCase {
    const char* name;
    std::string shapes;
};

class InvalidShapeTable : public ::testing::TestWithParam<InvalidTableCase> {};

TEST_P(InvalidShapeTable, EndsTheProgramBeforeTheOptions) {
    // The options differ from what the layout shows, 90 seconds and both switches on, so reading
    // them by mistake would be visible below.
    GameDriver d(Options("90", "YES", "Yes") + GetParam().shapes);
    d.Start();
    // A fatal check, because the lines after it index the first message.
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "Cannot continue. Shape table is invalid");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(d.host.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(d.host.messages[0].title, "Zendrix");
    EXPECT_TRUE(d.host.ended);
    const Screen& s = d.game.screen();
    EXPECT_FALSE(s.windowShown);
    // Nothing after the shape table ran: no options, no parade.
    EXPECT_EQ(d.game.clock().Limit(), 0);
    EXPECT_EQ(s.timeLimit.text, "Timer = None");
    EXPECT_FALSE(s[OptionCommand(option::Watch)].checked);
    EXPECT_FALSE(s[OptionCommand(option::Confirm)].checked);
    EXPECT_FALSE(s.paradeTicks.running);
}

// Ends with a line break, so a caller can append further records to the same section.
std::string ShapeLine(const std::string& record) { return "[Shapes]\nS001=" + record + "\n"; }

// A first record cut to 83 characters is refused even though a whole second one follows, and a
// single extra character at the end is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Tables, InvalidShapeTable,
    ::testing::Values(InvalidTableCase{"NoShapesSection", ""},
                      InvalidTableCase{"ShortFirstRecord",
                                       ShapeLine(WriteFigureRecord(DistinctShapes()[0]).substr(0, 83)) +
                                           "S002=" + WriteFigureRecord(DistinctShapes()[1]) + "\n"},
                      InvalidTableCase{"LongFirstRecord", ShapeLine(WriteFigureRecord(DistinctShapes()[0]) + "0")}),
    [](const auto& test) { return std::string(test.param.name); });

// A settings file the start-up cannot read is named with the reason, at once: before the splash
// would have shown.
struct UnreadableCase {
    // Used directly as the test's suffix, so it must be unique and purely alphanumeric.
    std::string name;
    std::function<void(const ScratchDir& dir)> arrange;  // makes dir/z.INI what the case names
    // The end of the expected message, after the file's path and a colon.
    std::string reason;
};

class UnreadableSettings : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableSettings, EndsTheProgramAtOnceNamingTheFileAndTheReason) {
    ScratchDir dir;
    // The file is arranged before the Profile is built on its path, so the game meets it in its
    // final state.
    GetParam().arrange(dir);
    // Opens the directory to other users, so that the outcome hangs on the file itself and not on
    // reaching it.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::all);
    ScriptedHost host;
    Profile profile(dir.File("z.INI"));
    Game game(host, profile);
    {
        // Root may read a file whatever its permission bits say, which would defeat the
        // "Unreadable" case. The inner block gives the ordinary identity up again right after the
        // call.
        AsOrdinaryUser user;  // permissions bind
        // The false result tells the caller that start-up must not go on; the message and the end
        // of the program have already been requested by then.
        EXPECT_FALSE(game.DeferStartup());
    }
    EXPECT_EQ(host.LastMessage(), "Cannot continue. The settings file cannot be read:\r\n\r\n" +
                                      dir.File("z.INI").string() + ": " + GetParam().reason);
    EXPECT_TRUE(host.ended);
    EXPECT_FALSE(game.screen().windowShown);
}

// Two kinds of reason appear: the system's own error texts, and the game's wording for something
// that exists but is no usable file. Opening a pipe without a writer would normally block, so the
// "NamedPipe" case also shows that the start-up does not wait on one.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableSettings,
    ::testing::Values(
        UnreadableCase{"Missing", [](const ScratchDir&) {}, "No such file or directory"},
        UnreadableCase{"Unreadable",
                       [](const ScratchDir& dir) {
                           dir.Put("z.INI", "[Shapes]\n");
                           // Done after the contents are written, since a file without permissions
                           // could refuse the write.
                           std::filesystem::permissions(dir.File("z.INI"), std::filesystem::perms::none);
                       },
                       "Permission denied"},
        UnreadableCase{"Directory", [](const ScratchDir& dir) { std::filesystem::create_directory(dir.File("z.INI")); },
                       "it is a directory, not a regular file"},
        UnreadableCase{"NamedPipe", [](const ScratchDir& dir) { ::mkfifo(dir.File("z.INI").c_str(), 0666); },
                       "it is not a regular file"},
        UnreadableCase{"Device", [](const ScratchDir& dir) { std::filesystem::create_symlink("/dev/null", dir.File("z.INI")); },
                       "it is not a regular file"},
        UnreadableCase{"LoopOfLinks",
                       [](const ScratchDir& dir) {
                           // The two links name each other, so following them reaches no file and
                           // the system gives up with its error for too many links.
                           std::filesystem::create_symlink("y.INI", dir.File("z.INI"));
                           std::filesystem::create_symlink("z.INI", dir.File("y.INI"));
                       },
                       "Too many levels of symbolic links"},
        UnreadableCase{"DanglingLink",
                       [](const ScratchDir& dir) { std::filesystem::create_symlink("gone.INI", dir.File("z.INI")); },
                       "No such file or directory"},
        UnreadableCase{"TooLarge",
                       [](const ScratchDir& dir) {
                           dir.Put("z.INI", "");
                           // One byte past the limit, the smallest size refused: 67108864 + 1 =
                           // 67108865, the number in the expected message.
                           std::filesystem::resize_file(dir.File("z.INI"), kSettingsFileLimit + 1);  // sparse
                       },
                       "it is 67108865 bytes, more than the 67108864 a settings file may hold"}),
    [](const auto& test) { return test.param.name; });

TEST(GameStartup, SavedGameEnablesLoad) {
    // A board record under CSHP is enough to offer loading; the card counts are not needed. Saving
    // stays off because no game is running.
    GameDriver d(Options() + ShapesSection(DistinctShapes()) + "[Saved Game]\nCSHP=" +
                 WriteFigureRecord(DistinctShapes()[0]) + "\n");
    d.Start();
    EXPECT_TRUE(d.game.screen()[CommandId::LoadGame].enabled);
    EXPECT_FALSE(d.game.screen()[CommandId::SaveGame].enabled);
}

TEST(GameStartup, SavedGameWithoutBoardKeepsLoadDisabled) {
    // The reverse case: counts without a board do not make a saved game.
    GameDriver d(Options() + ShapesSection(DistinctShapes()) + "[Saved Game]\nUCNT=05\nCCNT=05\n");
    d.Start();
    EXPECT_FALSE(d.game.screen()[CommandId::LoadGame].enabled);
}

TEST(GameStartup, ParadeShowsTheTableInOrderAndStartsAgain) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    // Runs one step past the table to see it wrap: with 12 shapes, step 12 expects shape 12 % 12 =
    // 0 again.
    for (std::size_t step = 0; step < shapes.size() + 1; ++step) {
        d.game.ParadeStep();
        Figure shown = d.game.board().Sticks();
        Figure expected = shapes[step % shapes.size()];
        NormalizeFigure(shown);
        NormalizeFigure(expected);
        EXPECT_TRUE(FiguresEqual(shown, expected)) << step;
    }
    // Opening the Game menu halts the parade, so the step after it must leave the board exactly as
    // it was.
    d.game.GameMenuOpening();
    const Figure before = d.game.board().Sticks();
    d.game.ParadeStep();
    EXPECT_EQ(d.game.board().Sticks(), before);
}

TEST(GameStartup, SixtyRecordsGiveFiftyFiveShapes) {
    // The table takes 55 shapes at most. The last 5 of these 60 records are left out, and the
    // table still counts as valid.
    GameDriver d(Options() + ShapesSection(ChainShapes(60)));
    d.Start();
    EXPECT_EQ(d.game.shapes().NumShapes, 55);
    EXPECT_EQ(d.game.screen().deckCount.text, " 55");
}

}  // namespace
}  // namespace zendrix::game_test
