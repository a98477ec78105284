// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's stick move on the board, the reorientation buttons and the undo.

#include <gtest/gtest.h>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Plays moves through clicks on a dealt game and checks the board, the screen's state and the
// number of beeps. A first click selects a stick and a second one places it: the point is rounded,
// its grid cell found, and the nearer of the cell's left and top edges becomes the place. A
// refused place beeps and keeps the selection, while a click that does not count passes in
// silence. The figure is remembered at the selection, so an undo goes back to that moment, past
// whatever was done to the board in between.
constexpr float kStick5X = 2750, kStick5Y = 1000;
constexpr int kBarEnd = 4;  // the hook's stick under (kStick5X, kStick5Y)

class PlayerMove : public ::testing::Test {
protected:
    // The base options run the suite without the explicit timer of 60 that the paused-clock test
    // asks for.
    PlayerMove() : d(Options() + ShapesSection(DistinctShapes())) {
        d.Start();
        d.Deal();
        // The hook goes on after the deal, since dealing puts a starting figure of its own on the
        // board. The click coordinates below rely on the hook.
        d.SetBoard(kHook);
        // Messages from starting and dealing are dropped, so a test that expects none sees only
        // what its own clicks cause.
        d.host.messages.clear();
    }
    // The reference leads into the live screen state, so each call shows the stick as the latest
    // action left it.
    const StickView& Stick(int index) const { return d.game.screen().sticks[static_cast<std::size_t>(index)]; }
    const std::string& Comment() const { return d.game.screen().commentLine.text; }
    GameDriver d;
};

TEST_F(PlayerMove, SelectionMakesTheStickRed) {
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.SelectedStick(), kBarEnd);
    EXPECT_EQ(Stick(kBarEnd).colour, kSelectedStickColour);
    // The selection moves nothing yet: the stick still stands where it was taken from.
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_EQ(d.game.board().Sticks()[kBarEnd], (FigureRow{2500, 3000, 1000, 1000}));
    EXPECT_EQ(Comment(), "Move the red stick to its new location.");
    EXPECT_FALSE(d.game.screen()[CommandId::Undo].enabled);
    EXPECT_EQ(d.host.beeps, 0);
    // The figure as it was at the selection is the one an undo goes back to.
    d.Click(1100, 1900);
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
}

// With no stick selected there is no place to refuse, so empty board is met without the beep that
// a refused place gets.
TEST_F(PlayerMove, ClickOnNoStickSelectsNothingSilently) {
    d.Click(4000, 4000);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(Comment(), "Select a stick to move or match a shape.");
}

struct IgnoredClick {
    const char* name;
    MouseButton button;
    float x, y;
};

class PlayerMoveIgnored : public PlayerMove, public ::testing::WithParamInterface<IgnoredClick> {};

// The right-button case points at the very stick a left click would select, so the button alone
// decides. The other two points lie one unit outside the board.
TEST_P(PlayerMoveIgnored, ClickChangesNothing) {
    d.game.ClickBoard(GetParam().button, GetParam().x, GetParam().y);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(d.host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Clicks, PlayerMoveIgnored,
                         ::testing::Values(IgnoredClick{"RightButton", MouseButton::Right, kStick5X, kStick5Y},
                                           IgnoredClick{"LeftOfBoard", MouseButton::Left, -1, 1000},
                                           IgnoredClick{"BelowBoard", MouseButton::Left, 1000, 5001}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PlayerMoveTimed, ClickIgnoredWhileTheClockIsStopped) {
    GameDriver d(Options("60") + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    d.SetBoard(kHook);
    d.game.TogglePause();
    // The pause must have taken effect first, or the click below would select the stick for a
    // reason unrelated to the clock.
    ASSERT_FALSE(d.game.screen().playClockTicks.running);
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
}

struct Placement {
    const char* name;
    float x, y;
    std::array<int, 4> target;  // X1, X2, Y1, Y2
};

class PlayerMovePlacement : public PlayerMove, public ::testing::WithParamInterface<Placement> {};

// Distances are taken from the top-left corner of the 500-wide cell. At (1100, 1900) the corner is
// (1000, 1500), 100 from the left edge against 400 from the top, so the stick stands upright. At
// (1300, 1800) both are 300 and the top edge wins. At x 999.6 rounding comes first and gives 1000,
// which lies on a left edge; unrounded, the point would belong to the cell starting at 500.
TEST_P(PlayerMovePlacement, StickGoesOnTheNearerEdgeOfTheCell) {
    d.Click(kStick5X, kStick5Y);
    d.Click(GetParam().x, GetParam().y);
    const auto& t = GetParam().target;
    EXPECT_EQ(Stick(kBarEnd).X1, t[0]);
    EXPECT_EQ(Stick(kBarEnd).X2, t[1]);
    EXPECT_EQ(Stick(kBarEnd).Y1, t[2]);
    EXPECT_EQ(Stick(kBarEnd).Y2, t[3]);
    EXPECT_EQ(Stick(kBarEnd).colour, kBlack);
    const FigureRow& moved = d.game.board().Sticks()[kBarEnd];
    EXPECT_EQ(moved[X1], t[0]);
    EXPECT_EQ(moved[Y2], t[3]);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    // The hit boxes follow the move.
    EXPECT_EQ(d.game.board().StickAt(static_cast<float>(t[0] + t[1]) / 2 + 20, static_cast<float>(t[2] + t[3]) / 2 + 20),
              kBarEnd);
    // One placed stick uses up the move. Until it is undone, the player can match a shape or pass,
    // but not select again.
    EXPECT_FALSE(d.game.MayMoveStick());
    EXPECT_TRUE(d.game.screen()[CommandId::Undo].enabled);
    EXPECT_TRUE(d.game.screen()[CommandId::Pass].enabled);
    EXPECT_EQ(Comment(), "Click on matching shape or PASS...");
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
    const char* why;  // the comment line's word on it
};

class PlayerMoveRejected : public PlayerMove, public ::testing::WithParamInterface<Rejection> {};

TEST_P(PlayerMoveRejected, BeepsAndKeepsTheStickSelected) {
    d.Click(kStick5X, kStick5Y);
    d.Click(GetParam().x, GetParam().y);
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_EQ(d.game.SelectedStick(), kBarEnd);
    EXPECT_EQ(Stick(kBarEnd).colour, kSelectedStickColour);
    EXPECT_TRUE(d.game.MayMoveStick());
    EXPECT_FALSE(d.game.screen()[CommandId::Undo].enabled);
    EXPECT_FALSE(d.game.screen()[CommandId::Pass].enabled);
    EXPECT_EQ(Comment(), GetParam().why);
    EXPECT_TRUE(d.host.messages.empty());
    // No place was taken, so there is nothing to take back: UNDO refuses without a sound.
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
}

INSTANTIATE_TEST_SUITE_P(Places, PlayerMoveRejected,
                         ::testing::Values(Rejection{"OnAnotherStick", 1750, 1000, "That place is taken."},
                                           Rejection{"OnAnOccupiedPlace", 1900, 1200, "That place is taken."},
                                           Rejection{"LeavesALoneStick", 4100, 4100, "There the figure would fall apart."},
                                           Rejection{"AtTheRightEdgeAway", 5000, 3200, "There the figure would fall apart."}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerMove, ClickOnTheRedStickCancelsTheSelection) {
    d.Click(kStick5X, kStick5Y);
    d.Click(kStick5X + 20, kStick5Y + 20);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(Stick(kBarEnd).colour, kBlack);
    EXPECT_EQ(Comment(), "Select a stick to move or match a shape.");
    EXPECT_TRUE(d.game.MayMoveStick());
    EXPECT_FALSE(d.game.screen()[CommandId::Undo].enabled);  // the cancelled selection left no target
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
}

// Five lying sticks from the middle of the board to its right edge.
Figure BarToTheRightEdge() { return testing::StraightRowAt(2500, 1000); }

TEST_F(PlayerMove, ClickAtTheRightEdgeOfTheBoardCounts) {
    const Figure bar = BarToTheRightEdge();
    d.SetBoard(bar);
    d.Click(2750, 1000);
    d.Click(5001, 1200);
    EXPECT_EQ(d.game.SelectedStick(), 0);  // off the board: ignored
    // 5000 is the last x that counts. The point is 0 from the left edge of its cell and 200 from
    // the top, so the stick stands on the board's edge line from y 1000 to 1500, joined to the
    // bar's end.
    d.Click(5000, 1200);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(Stick(0).X1, 5000);
    EXPECT_EQ(Stick(0).X2, 5000);
    EXPECT_EQ(Stick(0).Y1, 1000);
    EXPECT_EQ(Stick(0).Y2, 1500);
}

// On the right edge line at a grid line's height, the nearer edge would be a stick from the
// board's edge outwards, which no save could hold.
TEST_F(PlayerMove, NoStickGoesBeyondTheBoardsRightEdge) {
    const Figure bar = BarToTheRightEdge();
    d.SetBoard(bar);
    d.Click(2750, 1000);
    d.Click(5000, 1000);
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(Comment(), "That place is taken.");  // the click is on the bar's last stick
    EXPECT_EQ(d.game.board().Sticks(), bar);
    EXPECT_EQ(d.game.SelectedStick(), 0);
    EXPECT_TRUE(d.game.MayMoveStick());

    d.Click(4999.7f, 1000);  // rounds to the edge line as well
    EXPECT_EQ(d.host.beeps, 2);
    EXPECT_EQ(d.game.board().Sticks(), bar);

    d.Click(5000, 2000);  // on no stick: a lying stick from the edge outwards
    EXPECT_EQ(d.host.beeps, 3);
    EXPECT_EQ(Comment(), "There the stick would leave the board.");
    EXPECT_EQ(d.game.board().Sticks(), bar);
}

TEST_F(PlayerMove, AfterAMoveTheBoardIgnoresClicksUntilUndo) {
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    const Figure moved = d.game.board().Sticks();
    // A click on the board is ignored here, not refused, so the beep count must stay at zero.
    d.Click(1250, 1000);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(d.game.board().Sticks(), moved);
    EXPECT_EQ(d.host.beeps, 0);
}

TEST_F(PlayerMove, UndoRestoresTheFigureOnce) {
    d.Click(kStick5X, kStick5Y);
    d.Click(1100, 1900);
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_TRUE(d.game.MayMoveStick());
    EXPECT_FALSE(d.game.screen()[CommandId::Undo].enabled);
    EXPECT_FALSE(d.game.screen()[CommandId::Pass].enabled);
    EXPECT_EQ(Comment(), "Last move undone.  Select a stick to move or match a shape.");
    EXPECT_EQ(d.host.beeps, 0);
    // The figure to go back to is spent: UNDO does nothing.
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(Comment(), "Last move undone.  Select a stick to move or match a shape.");
    // A new move is possible again.
    d.Click(kStick5X, kStick5Y);
    EXPECT_EQ(d.game.SelectedStick(), kBarEnd);
}

TEST_F(PlayerMove, UndoAlsoTakesBackATurnMadeAfterTheSelection) {
    d.Click(kStick5X, kStick5Y);
    d.game.Invoke(CommandId::Rotate);
    const Figure turned = d.game.board().Sticks();
    EXPECT_NE(turned, kHook);
    EXPECT_EQ(Stick(kBarEnd).colour, kSelectedStickColour);
    // The turned figure: find a free place next to the first stick's end and move the selected stick there.
    d.Click(static_cast<float>(Stick(0).X1) + 10, static_cast<float>(Stick(0).Y1) + 250);
    ASSERT_EQ(d.game.SelectedStick(), kNoStick) << "the move on the turned figure is completed";
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
}

TEST_F(PlayerMove, UndoDoesNothingWithoutAGame) {
    GameDriver idle(Options() + ShapesSection(DistinctShapes()));
    idle.Start();
    const Figure before = idle.game.board().Sticks();
    EXPECT_FALSE(idle.game.screen()[CommandId::Undo].enabled);
    idle.game.Invoke(CommandId::Undo);
    EXPECT_EQ(idle.host.beeps, 0);
    EXPECT_EQ(idle.game.board().Sticks(), before);
}

TEST_F(PlayerMove, FlipsKeepTheShapeAndCentreIt) {
    d.game.Invoke(CommandId::MirrorLeftRight);
    Figure flipped = d.game.board().Sticks();
    d.game.Invoke(CommandId::MirrorLeftRight);
    Figure back = d.game.board().Sticks();
    Figure original = kHook;
    NormalizeFigure(back);
    NormalizeFigure(original);
    EXPECT_TRUE(FiguresEqual(back, original));
    NormalizeFigure(flipped);
    EXPECT_FALSE(FiguresEqual(flipped, original));
    d.game.Invoke(CommandId::MirrorTopBottom);
    d.game.Invoke(CommandId::MirrorTopBottom);
    Figure twice = d.game.board().Sticks();
    NormalizeFigure(twice);
    EXPECT_TRUE(FiguresEqual(twice, original));
}

}  // namespace
}  // namespace zendrix::game_test
