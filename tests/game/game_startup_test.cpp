// From nothing to the idle window that waits for a deal.

#include <gtest/gtest.h>

#include "game/board.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

TEST(GameFixture, ShapesAreConnectedAndDistinct) {
    const std::vector<Figure> shapes = DistinctShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_TRUE(CheckCandidateConnected(shapes[i])) << "shape " << i;
        for (std::size_t j = 0; j < i; ++j) {
            Figure a = shapes[i], b = shapes[j];
            NormalizeFigure(a);
            NormalizeFigure(b);
            EXPECT_FALSE(FiguresEqual(a, b)) << i << " and " << j;
        }
    }
}

TEST(GameStartup, LayoutBeforeStartUp) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    const Game& g = d.game;
    EXPECT_EQ(g.Caption, "Zendrix");
    EXPECT_EQ(g.TimeOutLabel.text, "Timer = None");
    EXPECT_EQ(g.TimeBox.text, "00:00:00");
    EXPECT_EQ(g.Button_Rotate.caption, "Rotate");
    EXPECT_EQ(g.Button_HFlip.caption, "H-flip");
    EXPECT_EQ(g.Button_VFlip.caption, "V-flip");
    EXPECT_EQ(g.Button_Pass.caption, "PASS");
    EXPECT_EQ(g.Button_Undo.caption, "UNDO");
    EXPECT_FALSE(g.Button_Rotate.enabled);
    EXPECT_EQ(g.Menu_Confirm.caption, "Confirm &early game end");
    EXPECT_EQ(g.Menu_SeeLastPlay.caption, "Computer's last &move...");
    EXPECT_EQ(g.Menu_Exit.caption, "E&xit");
    EXPECT_FALSE(g.Menu_Debug.visible);
    EXPECT_EQ(g.LabelRecording.text, "test");
    EXPECT_FALSE(g.LabelRecording.visible);
    EXPECT_EQ(g.Label4.text, "Rotations");
    EXPECT_EQ(g.CARD[7].left, 5415);
    EXPECT_EQ(g.CARD[1].width, 705);
    EXPECT_EQ(g.board.Stick[2].X1, 2670);
    EXPECT_EQ(g.board.Stick[2].Y2, 2475);
}

TEST(GameStartup, DeferredLoadDoesNothingThenTimer3StartsOnce) {
    GameDriver d(Options("90", "yes", "yes please") + ShapesSection(DistinctShapes()));
    d.game.StartupDeferred = true;
    d.game.Form_Load();
    EXPECT_EQ(d.game.shapes.NumShapes, 0);
    EXPECT_EQ(d.game.Comment1.text, "");
    EXPECT_FALSE(d.game.WindowShown);

    d.game.Timer3 = {100, true};
    d.game.Timer3_Timer();
    const Game& g = d.game;
    EXPECT_FALSE(g.StartupDeferred);
    EXPECT_FALSE(g.Timer3.enabled);
    EXPECT_TRUE(g.WindowShown);
    EXPECT_EQ(g.shapes.NumShapes, 12);
    EXPECT_EQ(g.CardsRemaining.text, " 12");
    EXPECT_EQ(g.Comment1.text, "Deal the cards when ready.");
    EXPECT_TRUE(g.Comment1.visible);
    EXPECT_TRUE(g.PromptShown);
    EXPECT_EQ(g.Timer2.interval, 100);
    EXPECT_TRUE(g.Timer2.enabled);
    EXPECT_EQ(g.ParadeShape, 0);
    EXPECT_FALSE(g.GameInProgress);
    EXPECT_FALSE(g.MayMoveStick);
    EXPECT_FALSE(g.Button_Pass.enabled);
    EXPECT_FALSE(g.Button_Undo.enabled);
    EXPECT_FALSE(g.Menu_Save.enabled);
    EXPECT_FALSE(g.Menu_Load.enabled);
    EXPECT_EQ(g.Caption, "Zendrix");
    for (const StickLine& stick : g.board.Stick) EXPECT_TRUE(stick.visible);
    // Options
    EXPECT_EQ(g.TimeLimit, 90);
    EXPECT_EQ(g.TimeOutLabel.text, "Timer=90");
    EXPECT_EQ(g.TimeBox.text, "00:00:00");
    EXPECT_TRUE(g.WatchComputer);
    EXPECT_TRUE(g.Menu_Watch.checked);
    EXPECT_TRUE(g.Menu_Confirm.checked);
    EXPECT_FALSE(g.Menu_Debug.visible);
    EXPECT_TRUE(d.host.messages.empty());
}

TEST(GameStartup, CardRowLaidOutHiddenAndDisabled) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    for (int i = 0; i < CardRowSize; ++i) {
        const CardPicture& card = d.game.CARD[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.left, 165 + i * 730) << i;
        EXPECT_EQ(card.top, 5075);
        EXPECT_EQ(card.width, 700);
        EXPECT_EQ(card.height, 700);
        EXPECT_FALSE(card.visible);
        EXPECT_FALSE(card.enabled);
    }
}

TEST(GameStartup, UntimedOptionsAndDebugMenu) {
    GameDriver d("[Zendrix]\nTimer=0\nDebug=YES\nConfirm=NO\n" + ShapesSection(DistinctShapes()));
    d.Start();
    EXPECT_EQ(d.game.TimeLimit, 0);
    EXPECT_EQ(d.game.TimeOutLabel.text, "Untimed Game");
    EXPECT_EQ(d.game.TimeBox.text, "");
    EXPECT_TRUE(d.game.Menu_Debug.visible);
    EXPECT_FALSE(d.game.Menu_Confirm.checked);
    EXPECT_FALSE(d.game.Menu_Watch.checked);
}

struct InvalidTableCase {
    const char* name;
    std::string shapes;
};

class InvalidShapeTable : public ::testing::TestWithParam<InvalidTableCase> {};

TEST_P(InvalidShapeTable, EndsTheProgramBeforeTheOptions) {
    GameDriver d(Options("90", "YES", "Yes") + GetParam().shapes);
    d.Start();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "Cannot continue. Shape table is invalid");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(d.host.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(d.host.messages[0].title, "Zendrix");
    EXPECT_TRUE(d.host.ended);
    EXPECT_FALSE(d.game.WindowShown);
    // Nothing after the shape table ran: no options, no parade.
    EXPECT_EQ(d.game.TimeLimit, 0);
    EXPECT_EQ(d.game.TimeOutLabel.text, "Timer = None");
    EXPECT_FALSE(d.game.Menu_Watch.checked);
    EXPECT_FALSE(d.game.Menu_Confirm.checked);
    EXPECT_FALSE(d.game.Timer2.enabled);
}

std::string ShapeLine(const std::string& record) { return "[Shapes]\nS001=" + record + "\n"; }

INSTANTIATE_TEST_SUITE_P(
    Tables, InvalidShapeTable,
    ::testing::Values(InvalidTableCase{"NoShapesSection", ""},
                      InvalidTableCase{"ShortFirstRecord",
                                       ShapeLine(WriteFigureRecord(DistinctShapes()[0]).substr(0, 83)) +
                                           "S002=" + WriteFigureRecord(DistinctShapes()[1]) + "\n"},
                      InvalidTableCase{"LongFirstRecord", ShapeLine(WriteFigureRecord(DistinctShapes()[0]) + "0")}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GameStartup, MissingSettingsFileEndsTheProgram) {
    ScriptedHost host;
    Profile profile(std::filesystem::temp_directory_path() / "zendrix_no_such_file.INI");
    Game game(host, profile);
    game.Timer3_Timer();
    EXPECT_EQ(host.LastMessage(), "Cannot continue. Shape table is invalid");
    EXPECT_TRUE(host.ended);
}

TEST(GameStartup, SavedGameEnablesLoad) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()) + "[Saved Game]\nCSHP=" +
                 WriteFigureRecord(DistinctShapes()[0]) + "\n");
    d.Start();
    EXPECT_TRUE(d.game.Menu_Load.enabled);
    EXPECT_FALSE(d.game.Menu_Save.enabled);
}

TEST(GameStartup, SavedGameWithoutBoardKeepsLoadDisabled) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()) + "[Saved Game]\nUCNT=05\nCCNT=05\n");
    d.Start();
    EXPECT_FALSE(d.game.Menu_Load.enabled);
}

TEST(GameStartup, ParadeShowsTheTableInOrderAndStartsAgain) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    for (std::size_t step = 0; step < shapes.size() + 1; ++step) {
        d.game.Timer2_Timer();
        Figure shown = d.game.board.ToFigure();
        Figure expected = shapes[step % shapes.size()];
        NormalizeFigure(shown);
        NormalizeFigure(expected);
        EXPECT_TRUE(FiguresEqual(shown, expected)) << step;
    }
    d.game.Menu_Game_Click();
    const Figure before = d.game.board.ToFigure();
    d.game.Timer2_Timer();
    EXPECT_EQ(d.game.board.ToFigure(), before);
}

TEST(GameStartup, SixtyRecordsGiveFiftyFiveShapes) {
    GameDriver d(Options() + ShapesSection(ChainShapes(60)));
    d.Start();
    EXPECT_EQ(d.game.shapes.NumShapes, 55);
    EXPECT_EQ(d.game.CardsRemaining.text, " 55");
}

}  // namespace
}  // namespace zendrix::game_test
