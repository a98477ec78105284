// The player's stick move on the board, the reorientation buttons and the undo.

#include <gtest/gtest.h>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

constexpr float kStick5X = 2750, kStick5Y = 1000;

class PlayerMove : public ::testing::Test {
protected:
    PlayerMove() : d(Options() + ShapesSection(DistinctShapes())) {
        d.Start();
        d.Deal();
        d.SetBoard(kHook);
        d.host.messages.clear();
    }
    const StickLine& Stick(int number) const { return d.game.board.Stick[static_cast<std::size_t>(number - 1)]; }
    GameDriver d;
};

TEST_F(PlayerMove, SelectionMakesTheStickRed) {
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.SelectedStick, 5);
    EXPECT_EQ(d.game.MovedStick, 5);
    EXPECT_EQ(Stick(5).colour, kRed);
    EXPECT_EQ(d.game.UndoFigure, kHook);
    EXPECT_EQ(d.game.OldX1, 2500);
    EXPECT_EQ(d.game.OldX2, 3000);
    EXPECT_EQ(d.game.OldY1, 1000);
    EXPECT_EQ(d.game.OldY2, 1000);
    EXPECT_EQ(d.game.Comment1.text, "Move the red stick to its new location.");
    EXPECT_FALSE(d.game.Button_Undo.enabled);
    EXPECT_EQ(d.host.beeps, 0);
}

TEST_F(PlayerMove, ClickOnNoStickSelectsNothingSilently) {
    d.Click(4000, 4000);
    EXPECT_EQ(d.game.SelectedStick, 0);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(d.game.Comment1.text, "Select a stick to move or match a shape.");
}

struct IgnoredClick {
    const char* name;
    MouseButton button;
    float x, y;
};

class PlayerMoveIgnored : public PlayerMove, public ::testing::WithParamInterface<IgnoredClick> {};

TEST_P(PlayerMoveIgnored, ClickChangesNothing) {
    d.game.Form_MouseDown(GetParam().button, GetParam().x, GetParam().y);
    EXPECT_EQ(d.game.SelectedStick, 0);
    EXPECT_EQ(d.host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PlayerMoveIgnored,
                         ::testing::Values(IgnoredClick{"RightButton", MouseButton::Right, kStick5X, kStick5Y},
                                           IgnoredClick{"LeftOfBoard", MouseButton::Left, -1, 1000},
                                           IgnoredClick{"BelowBoard", MouseButton::Left, 1000, 5001}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerMove, ClickIgnoredWhileTheClockIsStopped) {
    d.game.Timer1.enabled = false;
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.SelectedStick, 0);
}

struct Placement {
    const char* name;
    float x, y;
    std::array<int, 4> target;  // X1, X2, Y1, Y2
};

class PlayerMovePlacement : public PlayerMove, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlayerMovePlacement, StickGoesOnTheNearerEdgeOfTheCell) {
    d.Click(kStick5X, kStick5Y);
    d.Click(GetParam().x, GetParam().y);
    const auto& t = GetParam().target;
    EXPECT_EQ(Stick(5).X1, t[0]);
    EXPECT_EQ(Stick(5).X2, t[1]);
    EXPECT_EQ(Stick(5).Y1, t[2]);
    EXPECT_EQ(Stick(5).Y2, t[3]);
    EXPECT_EQ(Stick(5).colour, kBlack);
    EXPECT_EQ(d.game.TargetX1, static_cast<float>(t[0]));
    EXPECT_EQ(d.game.TargetY2, static_cast<float>(t[3]));
    EXPECT_EQ(d.game.SelectedStick, 0);
    EXPECT_EQ(d.game.board.HitStick, 0);
    EXPECT_FALSE(d.game.MayMoveStick);
    EXPECT_TRUE(d.game.Button_Undo.enabled);
    EXPECT_TRUE(d.game.Button_Pass.enabled);
    EXPECT_EQ(d.game.Comment1.text, "Click on matching shape or PASS...");
    EXPECT_EQ(d.host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PlayerMovePlacement,
    ::testing::Values(Placement{"NearerTheLeftEdge", 1100, 1900, {1000, 1000, 1500, 2000}},
                      Placement{"NearerTheTopEdge", 1400, 1600, {1000, 1500, 1500, 1500}},
                      Placement{"TieGivesTheTopEdge", 1300, 1800, {1000, 1500, 1500, 1500}},
                      Placement{"FractionsRoundFirst", 999.6f, 1700, {1000, 1000, 1500, 2000}}),
    [](const auto& test) { return std::string(test.param.name); });

struct Rejection {
    const char* name;
    float x, y;
};

class PlayerMoveRejected : public PlayerMove, public ::testing::WithParamInterface<Rejection> {};

TEST_P(PlayerMoveRejected, BeepsAndKeepsTheStickSelected) {
    d.Click(kStick5X, kStick5Y);
    d.Click(GetParam().x, GetParam().y);
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(d.game.board.ToFigure(), kHook);
    EXPECT_EQ(d.game.SelectedStick, 5);
    EXPECT_EQ(Stick(5).colour, kRed);
    EXPECT_TRUE(d.game.MayMoveStick);
    EXPECT_FALSE(d.game.Button_Undo.enabled);
    EXPECT_FALSE(d.game.Button_Pass.enabled);
    EXPECT_EQ(d.game.TargetX1 + d.game.TargetX2 + d.game.TargetY1 + d.game.TargetY2, 0.0f);
    EXPECT_EQ(d.game.Comment1.text, "Move the red stick to its new location.");
    EXPECT_TRUE(d.host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Places, PlayerMoveRejected,
                         ::testing::Values(Rejection{"OnAnotherStick", 1750, 1000},
                                           Rejection{"OnAnOccupiedPlace", 1900, 1200},
                                           Rejection{"LeavesALoneStick", 4100, 4100},
                                           Rejection{"AtTheRightEdgeAway", 5000, 3200}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerMove, ClickOnTheRedStickCancelsTheSelection) {
    d.Click(kStick5X, kStick5Y);
    d.Click(kStick5X + 20, kStick5Y + 20);
    EXPECT_EQ(d.game.SelectedStick, 0);
    EXPECT_EQ(Stick(5).colour, kBlack);
    EXPECT_EQ(d.game.Comment1.text, "Select a stick to move or match a shape.");
    EXPECT_TRUE(d.game.MayMoveStick);
    d.game.Button_Undo_Click();
    EXPECT_EQ(d.host.beeps, 1);  // nothing to undo: the cancelled selection left no target
    EXPECT_EQ(d.game.board.ToFigure(), kHook);
}

TEST_F(PlayerMove, ClickAtTheRightEdgeOfTheBoardCounts) {
    const Figure bar = {{{2500, 3000, 1000, 1000},
                         {3000, 3500, 1000, 1000},
                         {3500, 4000, 1000, 1000},
                         {4000, 4500, 1000, 1000},
                         {4500, 5000, 1000, 1000}}};
    d.SetBoard(bar);
    d.Click(2750, 1000);
    d.Click(5001, 1200);
    EXPECT_EQ(d.game.SelectedStick, 1);  // off the board: ignored
    d.Click(5000, 1200);
    EXPECT_EQ(d.game.SelectedStick, 0);
    EXPECT_EQ(Stick(1).X1, 5000);
    EXPECT_EQ(Stick(1).X2, 5000);
    EXPECT_EQ(Stick(1).Y1, 1000);
    EXPECT_EQ(Stick(1).Y2, 1500);
}

TEST_F(PlayerMove, AfterAMoveTheBoardIgnoresClicksUntilUndo) {
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    const Figure moved = d.game.board.ToFigure();
    d.Click(1250, 1000);
    EXPECT_EQ(d.game.SelectedStick, 0);
    EXPECT_EQ(d.game.board.ToFigure(), moved);
    EXPECT_EQ(d.host.beeps, 0);
}

TEST_F(PlayerMove, UndoRestoresTheFigureOnce) {
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    d.game.Button_Undo_Click();
    EXPECT_EQ(d.game.board.ToFigure(), kHook);
    EXPECT_EQ(d.game.UndoFigure, Figure{});
    EXPECT_TRUE(d.game.MayMoveStick);
    EXPECT_FALSE(d.game.Button_Undo.enabled);
    EXPECT_FALSE(d.game.Button_Pass.enabled);
    EXPECT_EQ(d.game.Comment1.text, "Last move undone.  Select a stick to move or match a shape.");
    EXPECT_EQ(d.host.beeps, 0);
    d.game.Button_Undo_Click();
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(d.game.Comment1.text, "Last move undone.  Select a stick to move or match a shape.");
    // A new move is possible again.
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.SelectedStick, 5);
}

TEST_F(PlayerMove, UndoAlsoTakesBackATurnMadeAfterTheSelection) {
    d.Click(kStick5X, kStick5Y);
    d.game.Button_Rotate_Click();
    const Figure turned = d.game.board.ToFigure();
    EXPECT_NE(turned, kHook);
    EXPECT_EQ(Stick(5).colour, kRed);
    // The turned figure: find a free place next to stick 1's end and move stick 5 there.
    d.Click(static_cast<float>(Stick(1).X1) + 10, static_cast<float>(Stick(1).Y1) + 250);
    ASSERT_EQ(d.game.SelectedStick, 0) << "the move on the turned figure is completed";
    d.game.Button_Undo_Click();
    EXPECT_EQ(d.game.board.ToFigure(), kHook);
}

TEST_F(PlayerMove, UndoBeepsWithoutAGame) {
    GameDriver idle(Options() + ShapesSection(DistinctShapes()));
    idle.Start();
    idle.game.Button_Undo_Click();
    EXPECT_EQ(idle.host.beeps, 1);
}

TEST_F(PlayerMove, FlipsKeepTheShapeAndCentreIt) {
    d.game.Button_HFlip_Click();
    Figure flipped = d.game.board.ToFigure();
    d.game.Button_HFlip_Click();
    Figure back = d.game.board.ToFigure();
    Figure original = kHook;
    NormalizeFigure(back);
    NormalizeFigure(original);
    EXPECT_TRUE(FiguresEqual(back, original));
    NormalizeFigure(flipped);
    EXPECT_FALSE(FiguresEqual(flipped, original));
    d.game.Button_VFlip_Click();
    d.game.Button_VFlip_Click();
    Figure twice = d.game.board.ToFigure();
    NormalizeFigure(twice);
    EXPECT_TRUE(FiguresEqual(twice, original));
}

}  // namespace
}  // namespace zendrix::game_test
