// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The stick move from the keyboard: stepping the selection, the target and its placement, which
// follows the click's rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure_record.h"
#include "game_driver.h"

namespace zendrix {

// Plays the stick move with keys and checks the selection, the target and the result of Enter,
// often against a second game that is played with clicks. Tests build a GameDriver, put a known
// figure on the board with DealWith and send keys through Press, then read the game's screen and
// board. Seen gathers what keys and clicks must agree on into an Outcome, which leaves out the
// target because a click selection shows none. The parameterised tests write their cases as key
// strings, with places as x1, x2, y1, y2 in board units, where one grid step is 500.
std::ostream& operator<<(std::ostream& out, const TargetView& target) {
    // Prints the two ends with x before y, unlike a FigureRow, which holds both x values first:
    // the hook's leg {1000, 1000, 1000, 1500} reads 1000,1000-1000,1500.
    return out << (target.visible ? "shown " : "hidden ") << target.X1 << "," << target.Y1 << "-" << target.X2 << ","
               << target.Y2 << (target.refused ? " refused" : "");
}

namespace game_test {
namespace {

constexpr int kBarEnd = 4;  // the hook's last lying stick, which Shift+Tab selects

// Five lying sticks of 500 make a bar 2500 long, so one that starts at x 2500 ends on the right
// edge at 5000.
Figure BarOfFive(int left, int top) {
    return Cells({{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 4, 0, 0}, {4, 5, 0, 0}}, left, top);
}
const Figure kBarAtTheRightEdge = BarOfFive(2500, 1000);  // its right end on the edge
const Figure kBarOnTheBottomEdge = BarOfFive(1000, 5000);
// An L in the board's bottom right corner.
const Figure kCorner = {{{4000, 4500, 5000, 5000},
                         {4500, 5000, 5000, 5000},
                         {5000, 5000, 4500, 5000},
                         {5000, 5000, 4000, 4500},
                         {5000, 5000, 3500, 4000}}};

// Keys as the window would send them: '>' Tab, '<' Shift+Tab, 'l' 'r' 'u' 'd' the arrows,
// 's' Space, 'e' Enter, 'x' Escape.
void Press(Game& game, std::string_view keys) {
    // The screen's y grows downwards, which is why 'u' steps by -1 and 'd' by +1.
    for (const char key : keys) {
        switch (key) {
        case '>': game.Invoke(CommandId::NextStick); break;
        case '<': game.Invoke(CommandId::PreviousStick); break;
        case 'l': MoveTarget(game, -1, 0); break;
        case 'r': MoveTarget(game, 1, 0); break;
        case 'u': MoveTarget(game, 0, -1); break;
        case 'd': MoveTarget(game, 0, 1); break;
        case 's': game.Invoke(CommandId::TurnTarget); break;
        case 'e': game.Invoke(CommandId::PlaceStick); break;
        case 'x': game.Invoke(CommandId::ReleaseStick); break;
        // FAIL returns from Press only; the calling test is marked as failed but runs on.
        default: FAIL() << "no key '" << key << "'";
        }
    }
}

// Reorders the values from the row's x1, x2, y1, y2 to the view's x1, y1, x2, y2. The refused flag
// is left at its default, so a view taken from the screen has to go through Where before it is
// compared with this.
TargetView Shown(const FigureRow& place) { return {place[X1], place[Y1], place[X2], place[Y2], true}; }
// The target's place alone; whether a placement there would be refused is the preview's test.
TargetView Where(TargetView target) {
    target.refused = false;
    return target;
}

// The sum is formed as int and halved as float, so 4500 and 5000 give 4750 with no overflow of
// int16_t.
float Middle(int16_t a, int16_t b) { return static_cast<float>(a + b) / 2; }

// Points at the middle because neighbouring sticks share their ends: the hook's bar end from 2500
// to 3000 is clicked at (2750, 1000), which no other stick covers.
void ClickOn(GameDriver& d, const FigureRow& place) {
    d.Click(Middle(place[X1], place[X2]), Middle(place[Y1], place[Y2]));
}

// Everything a click or a key of the stick move can change, but the target.
struct Outcome {
    Figure board{};
    int selected = kNoStick;
    std::array<Colour, kSticks> colours{};
    std::string comment;
    bool undo = false, pass = false, mayMove = false;
    int beeps = 0;
    // The defaulted comparison takes in a new field by itself, but Seen must fill it and the
    // printer below must show it.
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "board " << WriteFigureRecord(o.board) << " selected " << o.selected << " colours";
    for (const Colour colour : o.colours) out << " " << colour;
    return out << " \"" << o.comment << "\" undo " << o.undo << " pass " << o.pass << " may move " << o.mayMove
               << " beeps " << o.beeps;
}

Outcome Seen(const GameDriver& d) {
    const Screen& screen = d.game.screen();
    Outcome seen;
    seen.board = d.game.board().Sticks();
    seen.selected = d.game.SelectedStick();
    for (std::size_t i = 0; i < kSticks; ++i) seen.colours[i] = screen.sticks[i].colour;
    seen.comment = screen.commentLine.text;
    seen.undo = screen[CommandId::Undo].enabled;
    seen.pass = screen[CommandId::Pass].enabled;
    seen.mayMove = d.game.MayMoveStick();
    // The count runs from the driver's construction, so two drivers compare equal only if their
    // whole runs beeped equally often.
    seen.beeps = d.host.beeps;
    return seen;
}

// Every unit place on the grid whose middle is on the board, so that a click can point at it.
std::vector<FigureRow> ClickablePlaces() {
    std::vector<FigureRow> places;
    constexpr int kColumns = kBoardWidth / kGridStep, kRows = kBoardHeight / kGridStep;
    // Both loops include the far edge, since an upright place may stand on the right edge and a
    // lying one on the bottom edge. The two conditions inside drop the places that would run off
    // the board. Ten columns and ten rows give 110 lying and 110 upright places.
    for (int x = 0; x <= kColumns; ++x) {
        for (int y = 0; y <= kRows; ++y) {
            if (x < kColumns) places.push_back(testing::StickRow({x, y, 'h'}));
            if (y < kRows) places.push_back(testing::StickRow({x, y, 'v'}));
        }
    }
    return places;
}

// Tab until this stick is the selected one, as a player would who looks for it.
void SelectByTab(Game& game, int stick) {
    // One round of Tab reaches each stick, so kSticks presses are enough, and the bound ends the
    // loop if the stick is never selected. A stick that is already selected gets no press and
    // keeps its target where it is.
    for (int presses = 0; presses < kSticks && game.SelectedStick() != stick; ++presses) game.Invoke(CommandId::NextStick);
    ASSERT_EQ(game.SelectedStick(), stick);
}

// Turns the target to the place's direction and steps it onto the place.
void Aim(Game& game, const FigureRow& place) {
    // A reference, not a copy: the steps below must be counted from the target as it is after the
    // turn. At the right edge a turn also shifts the first end, from 5000 to 4500, and a distance
    // taken beforehand would be one step off.
    const TargetView& target = game.screen().stickTarget;
    // An upright stick has equal x values, so the two tests differ exactly when the directions do.
    if ((target.X1 == target.X2) != (place[X1] == place[X2])) game.Invoke(CommandId::TurnTarget);
    MoveTarget(game, (place[X1] - target.X1) / kGridStep, (place[Y1] - target.Y1) / kGridStep);
}

// A game dealt and given this figure.
void DealWith(GameDriver& d, const Figure& figure) {
    // The deal has to come first, because SetBoard takes the position as it stands and replaces
    // only the figure on the board.
    d.Start();
    d.Deal();
    d.SetBoard(figure);
}

class KeyboardMove : public ::testing::Test {
protected:
    // The driver is declared further down but is constructed before this body runs. Each test gets
    // a fixture, and so a game, of its own.
    KeyboardMove() { DealWith(d, kHook); }
    const Screen& Shows() const { return d.game.screen(); }
    GameDriver d{Options() + ShapesSection(DistinctShapes())};
};

// ---- Stepping the selection ---------------------------------------------------------------------

struct Stepping {
    const char* name;
    const char* keys;
    int selected;
};

class KeyboardSelection : public KeyboardMove, public ::testing::WithParamInterface<Stepping> {};

TEST_P(KeyboardSelection, SelectsTheStickRedWithItsTargetOnIt) {
    Press(d.game, GetParam().keys);
    const int selected = GetParam().selected;
    EXPECT_EQ(d.game.SelectedStick(), selected);
    // Checks all the sticks, so that one left red by an earlier key would show.
    for (int i = 0; i < kSticks; ++i)
        EXPECT_EQ(Shows().sticks[i].colour, i == selected ? kSelectedStickColour : kBlack) << "stick " << i;
    EXPECT_EQ(Shows().commentLine.text, "Move the red stick to its new location.");
    // Selecting is not yet a move, so there is nothing to take back.
    EXPECT_FALSE(Shows()[CommandId::Undo].enabled);
    EXPECT_EQ(Where(Shows().stickTarget), Shown(kHook[selected]));
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_EQ(d.host.beeps, 0);
}

// The hook is stored in Tab order, so the expected index is the number of presses less one, modulo
// five: six Tabs give 0. In ">rrd>" the target is moved away from stick 0 first, and the next Tab
// must start it afresh on stick 1.
INSTANTIATE_TEST_SUITE_P(Keys, KeyboardSelection,
                         ::testing::Values(Stepping{"TabSelectsTheFirst", ">", 0},
                                           Stepping{"ShiftTabSelectsTheLast", "<", 4},
                                           Stepping{"TabMovesOn", ">>>", 2},
                                           Stepping{"ShiftTabMovesBack", "<<", 3},
                                           Stepping{"TabGoesRoundToTheFirst", ">>>>>>", 0},
                                           Stepping{"ShiftTabGoesRoundToTheLast", "><", 4},
                                           Stepping{"TabAfterAMovedTargetStartsAgain", ">rrd>", 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// Tab and Shift+Tab follow the board, whatever order the figure stores its sticks in.
struct BoardOrder {
    const char* name;
    Figure figure;
    std::array<int, kSticks> order;  // the stored indices as Tab reaches them
};

// Reverses the copy it was given, so the shared constant keeps its order.
Figure Reversed(Figure figure) {
    std::reverse(figure.begin(), figure.end());
    return figure;
}

class KeyboardSelectionOrder : public ::testing::TestWithParam<BoardOrder> {};

TEST_P(KeyboardSelectionOrder, TabGoesLeftToRightThenTopToBottom) {
    const BoardOrder& order = GetParam();
    // Each count of presses starts from a new game with nothing selected. One press more than
    // there are sticks also checks the step round the end.
    for (int presses = 1; presses <= kSticks + 1; ++presses) {
        GameDriver tab(Options() + ShapesSection(DistinctShapes()));
        GameDriver shiftTab(Options() + ShapesSection(DistinctShapes()));
        DealWith(tab, order.figure);
        DealWith(shiftTab, order.figure);
        Press(tab.game, std::string(static_cast<std::size_t>(presses), '>'));
        Press(shiftTab.game, std::string(static_cast<std::size_t>(presses), '<'));
        // The first Tab reaches place 0 and the sixth is back there: (6 - 1) % 5 = 0.
        EXPECT_EQ(tab.game.SelectedStick(), order.order[static_cast<std::size_t>((presses - 1) % kSticks)])
            << presses << " Tab";
        // Shift+Tab counts from the end: one press gives (5 - 1) % 5 = 4 and five give (5 - 0) % 5
        // = 0. The outer modulo is needed for that last case, where the difference is 5 and would
        // lie past the array.
        EXPECT_EQ(shiftTab.game.SelectedStick(), order.order[static_cast<std::size_t>((kSticks - presses % kSticks) % kSticks)])
            << presses << " Shift+Tab";
    }
}

// The expected orders follow the sticks' middles, by x and then by y. In the staircase the middles
// of sticks 2, 4, 0, 3 and 1 lie at x 0.5, 1, 1.5, 2 and 2.5 cells, so stick 2 is first although
// it lies lowest.
INSTANTIATE_TEST_SUITE_P(
    Figures, KeyboardSelectionOrder,
    ::testing::Values(
        // The leg and the bar's first stick start at one point: the upright leg's middle is further left.
        BoardOrder{"HookAsStored", kHook, {0, 1, 2, 3, 4}},
        BoardOrder{"HookStoredBackwards", Reversed(kHook), {4, 3, 2, 1, 0}},
        // The three uprights share their x: top to bottom.
        BoardOrder{"CornerUprightsFromTheTop", kCorner, {0, 1, 4, 3, 2}},
        BoardOrder{"ColumnStoredShuffled",
                   Cells({{0, 0, 3, 4}, {0, 0, 0, 1}, {0, 0, 4, 5}, {0, 0, 2, 3}, {0, 0, 1, 2}}),
                   {1, 4, 3, 0, 2}},
        // A middle further left comes first even when it lies lower.
        BoardOrder{"RisingStaircaseStoredShuffled",
                   Cells({{1, 2, 1, 1}, {2, 3, 0, 0}, {0, 1, 2, 2}, {2, 2, 0, 1}, {1, 1, 1, 2}}),
                   {2, 4, 0, 3, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(KeyboardSelectionState, IsTheStateOfAClickSelection) {
    for (int stick = 0; stick < kSticks; ++stick) {
        GameDriver keys(Options() + ShapesSection(DistinctShapes()));
        GameDriver mouse(Options() + ShapesSection(DistinctShapes()));
        DealWith(keys, kHook);
        DealWith(mouse, kHook);
        // In the hook, stored index and Tab order agree, so stick + 1 presses select the same
        // stick as the click does.
        Press(keys.game, std::string(static_cast<std::size_t>(stick + 1), '>'));
        ClickOn(mouse, kHook[stick]);
        EXPECT_EQ(Seen(keys), Seen(mouse)) << "stick " << stick;
    }
}

TEST_F(KeyboardMove, EscapeReleasesAsAClickOnTheRedStick) {
    GameDriver mouse(Options() + ShapesSection(DistinctShapes()));
    DealWith(mouse, kHook);
    Press(d.game, "<x");
    ClickOn(mouse, kHook[kBarEnd]);
    // The second click hits the stick that the first one selected, and that lets it go.
    ClickOn(mouse, kHook[kBarEnd]);
    EXPECT_EQ(Seen(d), Seen(mouse));
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(Shows().commentLine.text, "Select a stick to move or match a shape.");
    EXPECT_FALSE(Shows().stickTarget.visible);
    // Nothing is left to undo, and Escape without a selection does nothing.
    Press(d.game, "x");
    EXPECT_FALSE(d.game.screen()[CommandId::Undo].enabled);
    // Invoked although the command is disabled: it must neither change the board nor beep.
    d.game.Invoke(CommandId::Undo);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(d.game.board().Sticks(), kHook);
}

// ---- The target -----------------------------------------------------------------------------------

struct Aiming {
    const char* name;
    std::string keys;
    FigureRow target;
};

class KeyboardTarget : public KeyboardMove, public ::testing::WithParamInterface<Aiming> {};

// Moving the target is only aiming: the board keeps the hook, the stick stays selected and the
// comment line still asks for a place, even after keys that an edge held back.
TEST_P(KeyboardTarget, MovesOverTheGridAndNeverOffTheBoard) {
    Press(d.game, GetParam().keys);
    EXPECT_EQ(Where(Shows().stickTarget), Shown(GetParam().target));
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_NE(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(Shows().commentLine.text, "Move the red stick to its new location.");
    EXPECT_EQ(d.host.beeps, 0);
}

// The leg starts at x 1000, so in ">lll" two steps reach 0 and the third is held. In "<lds" the
// bar end goes from (2500, 1000) to (2000, 1500), and the turn keeps that first end, giving an
// upright from y 1500 to 2000.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardTarget,
    ::testing::Values(Aiming{"Right", ">r", {1500, 1500, 1000, 1500}},
                      Aiming{"Up", ">u", {1000, 1000, 500, 1000}},
                      Aiming{"BackAndForth", ">rdlu", {1000, 1000, 1000, 1500}},
                      Aiming{"HeldAtTheLeftEdge", ">lll", {0, 0, 1000, 1500}},
                      Aiming{"HeldAtTheTopEdge", ">uuu", {1000, 1000, 0, 500}},
                      Aiming{"FirstEndHeldAtTheRightEdge", ">" + std::string(9, 'r'), {5000, 5000, 1000, 1500}},
                      Aiming{"UprightHeldAboveTheBottomEdge", ">" + std::string(9, 'd'), {1000, 1000, 4500, 5000}},
                      Aiming{"LyingAtTheRightEdge", "<" + std::string(5, 'r'), {4500, 5000, 1000, 1000}},
                      Aiming{"SpaceTurnsUprightToLying", ">s", {1000, 1500, 1000, 1000}},
                      Aiming{"SpaceTurnsLyingToUpright", "<s", {2500, 2500, 1000, 1500}},
                      Aiming{"SpaceTwiceTurnsBack", "<ss", {2500, 3000, 1000, 1000}},
                      Aiming{"SpaceKeepsTheFirstEnd", "<lds", {2000, 2000, 1500, 2000}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every key keeps the whole target on the board, and the arrows stop it at each edge, lying or
// upright; a turn at the right or the bottom edge steps its first end back onto the board.
struct AtTheEdge {
    const char* name;
    std::string keys;  // '>' takes the upright leg, '<' the lying end of the bar
    FigureRow target;
};

bool OnTheBoard(const TargetView& target) {
    // Besides the bounds, this demands that the first end is never right of or below the second,
    // so a turn may not swap the ends.
    return 0 <= target.X1 && target.X1 <= target.X2 && target.X2 <= kBoardWidth && 0 <= target.Y1 &&
           target.Y1 <= target.Y2 && target.Y2 <= kBoardHeight;
}

std::string Times(int count, char key) { return std::string(static_cast<std::size_t>(count), key); }

class KeyboardTargetEdges : public KeyboardMove, public ::testing::WithParamInterface<AtTheEdge> {};

TEST_P(KeyboardTargetEdges, StopsThereAndNeverLeavesTheBoard) {
    // The keys go in one by one so that the bounds hold after each of them; a target that left the
    // board and came back would pass a check at the end alone.
    for (const char key : GetParam().keys) {
        Press(d.game, std::string(1, key));
        ASSERT_TRUE(Shows().stickTarget.visible) << "after '" << key << "'";
        ASSERT_TRUE(OnTheBoard(Shows().stickTarget)) << Shows().stickTarget << " after '" << key << "'";
    }
    EXPECT_EQ(Where(Shows().stickTarget), Shown(GetParam().target));
}

// Twelve steps are more than the ten cells from edge to edge, so each run is stopped by the edge.
// A lying target in the bottom right corner has its first end at (4500, 5000); turned there it
// would reach y 5500, so it is moved up to start at 4500. For the same reason a turn and its
// reverse need not cancel: the upright at x 5000 ends at 4500 after two.
INSTANTIATE_TEST_SUITE_P(
    Edges, KeyboardTargetEdges,
    ::testing::Values(AtTheEdge{"UprightLeft", ">" + Times(12, 'l'), {0, 0, 1000, 1500}},
                      AtTheEdge{"UprightRight", ">" + Times(12, 'r'), {5000, 5000, 1000, 1500}},
                      AtTheEdge{"UprightTop", ">" + Times(12, 'u'), {1000, 1000, 0, 500}},
                      AtTheEdge{"UprightBottom", ">" + Times(12, 'd'), {1000, 1000, 4500, 5000}},
                      AtTheEdge{"UprightTopLeftCorner", ">" + Times(12, 'u') + Times(12, 'l'), {0, 0, 0, 500}},
                      AtTheEdge{"UprightBottomRightCorner", ">" + Times(12, 'd') + Times(12, 'r'), {5000, 5000, 4500, 5000}},
                      AtTheEdge{"LyingLeft", "<" + Times(12, 'l'), {0, 500, 1000, 1000}},
                      AtTheEdge{"LyingRight", "<" + Times(12, 'r'), {4500, 5000, 1000, 1000}},
                      AtTheEdge{"LyingTop", "<" + Times(12, 'u'), {2500, 3000, 0, 0}},
                      AtTheEdge{"LyingBottom", "<" + Times(12, 'd'), {2500, 3000, 5000, 5000}},
                      AtTheEdge{"LyingTopLeftCorner", "<" + Times(12, 'u') + Times(12, 'l'), {0, 500, 0, 0}},
                      AtTheEdge{"LyingBottomRightCorner", "<" + Times(12, 'd') + Times(12, 'r'), {4500, 5000, 5000, 5000}},
                      AtTheEdge{"UprightTurnedAtTheRightEdge", ">" + Times(12, 'r') + "s", {4500, 5000, 1000, 1000}},
                      AtTheEdge{"LyingTurnedAtTheBottomEdge", "<" + Times(12, 'd') + "s", {2500, 2500, 4500, 5000}},
                      AtTheEdge{"TurnedInTheBottomRightCorner", "<" + Times(12, 'd') + Times(12, 'r') + "s",
                                {4500, 4500, 4500, 5000}},
                      AtTheEdge{"TurnedTwiceAtTheRightEdge", ">" + Times(12, 'r') + "ss", {4500, 4500, 1000, 1500}},
                      AtTheEdge{"TurnedAtTheTopLeftCorner", "<" + Times(12, 'u') + Times(12, 'l') + "s", {0, 0, 0, 500}}),
    [](const auto& test) { return std::string(test.param.name); });

// The keys step once a press; the move itself takes any count of steps without overflowing.
TEST_F(KeyboardMove, AStepCountBeyondTheBoardStopsAtItsEdge) {
    Press(d.game, ">");
    // Works on the round that Apply returns, as a key moves by one step only. Converting such a
    // count to board units, or adding it to the place, would overflow an int unless it is limited
    // first. The upright leg ends at the right and top edges here, then at the left and bottom
    // ones.
    Round round = Apply(d.game.round(), move::MoveTarget{INT_MAX, INT_MIN}).round;
    EXPECT_EQ(round.move.Target(), std::optional(FigureRow{5000, 5000, 0, 500}));
    round = Apply(round, move::MoveTarget{INT_MIN, INT_MAX}).round;
    EXPECT_EQ(round.move.Target(), std::optional(FigureRow{0, 0, 4500, 5000}));
}

TEST_F(KeyboardMove, AClickSelectionShowsNoTargetUntilItMoves) {
    ClickOn(d, kHook[kBarEnd]);
    EXPECT_FALSE(Shows().stickTarget.visible);
    Press(d.game, "d");
    // The first arrow both shows the target and moves it: it starts from the stick's own place at
    // y 1000 and stands at 1500.
    EXPECT_EQ(Where(Shows().stickTarget), Shown({2500, 3000, 1500, 1500}));
}

TEST_F(KeyboardMove, EnterAfterAClickSelectionReleasesTheStick) {
    ClickOn(d, kHook[kBarEnd]);
    // With no target shown, Enter counts as placing the stick where it lies, which is a release
    // and not a refusal, so nothing beeps.
    Press(d.game, "e");
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_EQ(Shows().sticks[kBarEnd].colour, kBlack);
    EXPECT_EQ(d.host.beeps, 0);
}

// The target is a place on the board: the figure turns under it.
TEST_F(KeyboardMove, TheTargetStaysOnItsPlaceWhenTheFigureTurns) {
    Press(d.game, "<");
    d.game.Invoke(CommandId::Rotate);
    EXPECT_EQ(Where(Shows().stickTarget), Shown(kHook[kBarEnd]));
    // Makes sure that the stick itself did move; otherwise an unmoved target would prove nothing.
    EXPECT_NE(d.game.board().Sticks()[kBarEnd], kHook[kBarEnd]);
}

// ---- Enter ------------------------------------------------------------------------------------------

enum class Result { Placed, Refused, Released };

// The place is read only for Placed and the reason only for Refused, so the other rows leave them
// empty.
struct Placement {
    const char* name;
    Figure figure;
    std::string keys;  // select and aim, then Enter
    Result result;
    FigureRow place;  // where the stick is when placed
    const char* why = "";  // the comment line's word on a refusal
};

class KeyboardPlacement : public ::testing::TestWithParam<Placement> {
protected:
    KeyboardPlacement() { DealWith(d, GetParam().figure); }
    GameDriver d{Options() + ShapesSection(DistinctShapes())};
};

TEST_P(KeyboardPlacement, FollowsTheClicksRule) {
    const Figure& figure = GetParam().figure;
    Press(d.game, GetParam().keys);
    // Stick and target are noted before Enter, since placing or releasing clears both.
    const int stick = d.game.SelectedStick();
    const TargetView aimed = d.game.screen().stickTarget;
    d.game.Invoke(CommandId::PlaceStick);
    const Screen& shows = d.game.screen();
    switch (GetParam().result) {
    case Result::Placed:
        EXPECT_EQ(d.game.board().Sticks()[stick], GetParam().place);
        EXPECT_EQ(d.game.SelectedStick(), kNoStick);
        EXPECT_EQ(shows.sticks[stick].colour, kBlack);
        EXPECT_EQ(shows.commentLine.text, "Click on matching shape or PASS...");
        EXPECT_TRUE(shows[CommandId::Undo].enabled);
        EXPECT_TRUE(shows[CommandId::Pass].enabled);
        // A turn has one stick move; with it made, matching a card or passing is what is left.
        EXPECT_FALSE(d.game.MayMoveStick());
        EXPECT_FALSE(shows.stickTarget.visible);
        EXPECT_EQ(d.host.beeps, 0);
        break;
    case Result::Refused:
        EXPECT_EQ(d.game.board().Sticks(), figure);
        EXPECT_EQ(d.game.SelectedStick(), stick);
        EXPECT_EQ(shows.sticks[stick].colour, kSelectedStickColour);
        EXPECT_EQ(shows.commentLine.text, GetParam().why);
        EXPECT_FALSE(shows[CommandId::Undo].enabled);
        // Compares the whole view, its refused flag included: the target already showed the
        // refusal before Enter, and Enter changes nothing about it.
        EXPECT_EQ(shows.stickTarget, aimed);
        EXPECT_EQ(d.host.beeps, 1);
        break;
    case Result::Released:
        EXPECT_EQ(d.game.board().Sticks(), figure);
        EXPECT_EQ(d.game.SelectedStick(), kNoStick);
        EXPECT_EQ(shows.sticks[stick].colour, kBlack);
        EXPECT_EQ(shows.commentLine.text, "Select a stick to move or match a shape.");
        EXPECT_TRUE(d.game.MayMoveStick());
        EXPECT_FALSE(shows.stickTarget.visible);
        EXPECT_EQ(d.host.beeps, 0);
        break;
    }
}

// In "<sllld" the bar end turns upright at x 2500, goes three steps left to 1000 and one down, to
// y 1500 to 2000, right under the leg. "<rrrddd" takes it to x 4000 and y 2500, where it touches
// no other stick. On the bottom edge the turn itself lifts the stick to y 4500, so the two extra
// 'd' in the last of those rows are held and the result is the same.
INSTANTIATE_TEST_SUITE_P(
    Targets, KeyboardPlacement,
    ::testing::Values(Placement{"UnderTheLeg", kHook, "<sllld", Result::Placed, {1000, 1000, 1500, 2000}},
                      Placement{"OnAnotherStick", kHook, "<l", Result::Refused, {}, "That place is taken."},
                      Placement{"BreaksTheFigure", kHook, "<rrrddd", Result::Refused, {},
                                "There the figure would fall apart."},
                      Placement{"UprightOnTheRightEdge", kBarAtTheRightEdge, ">srrrrr", Result::Placed,
                                {5000, 5000, 1000, 1500}},
                      Placement{"LyingHeldAtTheRightEdgeOnTheLastStick", kBarAtTheRightEdge, ">rrrrr",
                                Result::Refused, {}, "That place is taken."},
                      Placement{"UprightAboveTheBottomEdge", kBarOnTheBottomEdge, ">srrrrr", Result::Placed,
                                {3500, 3500, 4500, 5000}},
                      Placement{"UprightHeldAboveTheBottomEdge", kBarOnTheBottomEdge, ">srrrrrdd", Result::Placed,
                                {3500, 3500, 4500, 5000}},
                      Placement{"OnItsOwnPlace", kHook, "<", Result::Released, {}},
                      Placement{"BackOnItsOwnPlace", kHook, "<ldru", Result::Released, {}}),
    [](const auto& test) { return std::string(test.param.name); });

struct NamedFigure {
    const char* name;
    Figure figure;
};

class KeyboardAgainstClick : public ::testing::TestWithParam<NamedFigure> {};

// Enter on every place a click can point at, for every stick, does what the click does; then
// both take the move back (or let the stick go) and must agree again.
TEST_P(KeyboardAgainstClick, EnterDoesWhatTheClickDoesOnEveryPlace) {
    const Figure& figure = GetParam().figure;
    // Both drivers use the default seed and the same settings, so they start alike and a
    // difference later comes from the keys or the clicks.
    GameDriver keys(Options() + ShapesSection(DistinctShapes()));
    GameDriver mouse(Options() + ShapesSection(DistinctShapes()));
    DealWith(keys, figure);
    DealWith(mouse, figure);
    int placed = 0, refused = 0, released = 0;
    for (int stick = 0; stick < kSticks; ++stick) {
        for (const FigureRow& place : ClickablePlaces()) {
            SelectByTab(keys.game, stick);
            Aim(keys.game, place);
            keys.game.Invoke(CommandId::PlaceStick);
            // The figure's own row can be clicked each time because the end of the loop body puts
            // the board back as it was.
            ClickOn(mouse, figure[stick]);
            ClickOn(mouse, place);
            ASSERT_EQ(Seen(keys), Seen(mouse)) << "stick " << stick << " to " << Shown(place);
            // No further stick move allowed means that the stick was placed. A refusal leaves it
            // selected and a release does not, which separates the other two cases.
            if (!keys.game.MayMoveStick()) {
                ++placed;
                keys.game.Invoke(CommandId::Undo);
                mouse.game.Invoke(CommandId::Undo);
            } else if (keys.game.SelectedStick() != kNoStick) {
                ++refused;
                keys.game.Invoke(CommandId::ReleaseStick);
                mouse.game.Invoke(CommandId::ReleaseStick);
            } else {
                ++released;
            }
            // The compared state carries over to the next place, so both games must also agree
            // after the move is undone or the stick let go.
            ASSERT_EQ(Seen(keys), Seen(mouse)) << "stick " << stick << " back from " << Shown(place);
            ASSERT_EQ(keys.game.board().Sticks(), figure);
        }
    }
    // These counts show that the loop met all three results. A stick is released only on its own
    // place, which comes up once among the places, hence exactly kSticks releases.
    EXPECT_GT(placed, 0);
    EXPECT_GT(refused, 0);
    EXPECT_EQ(released, kSticks);
}

INSTANTIATE_TEST_SUITE_P(Figures, KeyboardAgainstClick,
                         ::testing::Values(NamedFigure{"Hook", kHook}, NamedFigure{"Corner", kCorner}),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- When the keys count ------------------------------------------------------------------------

struct Situation {
    const char* name;
    std::string timer;
    std::function<void(GameDriver&)> arrange;
};

class KeyboardIgnored : public ::testing::TestWithParam<Situation> {};

TEST_P(KeyboardIgnored, EveryKeyChangesNothing) {
    GameDriver d(Options(GetParam().timer) + ShapesSection(DistinctShapes()));
    GetParam().arrange(d);
    const Outcome before = Seen(d);
    const TargetView target = d.game.screen().stickTarget;
    // The keys are checked one at a time against the state before the first, because opposite keys
    // such as 'l' and 'r' could cancel each other out.
    for (const char key : std::string_view("><lrudsex")) {
        Press(d.game, std::string(1, key));
        EXPECT_EQ(Seen(d), before) << "key " << key;
        EXPECT_EQ(d.game.screen().stickTarget, target) << "key " << key;
    }
}

// Where a stick is selected, "<r" has moved its target one step off, so each key would have
// something to change if it counted. The paused case needs a timer, as there is no clock to pause
// with "0".
INSTANTIATE_TEST_SUITE_P(
    Situations, KeyboardIgnored,
    ::testing::Values(Situation{"BeforeTheFirstDeal", "0", [](GameDriver& d) { d.Start(); }},
                      Situation{"ClockPaused", "60",
                                [](GameDriver& d) {
                                    DealWith(d, kHook);
                                    Press(d.game, "<r");
                                    d.game.TogglePause();
                                }},
                      Situation{"AfterTheMove", "0",
                                [](GameDriver& d) {
                                    DealWith(d, kHook);
                                    Press(d.game, "<sllld");
                                    d.game.Invoke(CommandId::PlaceStick);
                                }},
                      Situation{"WhileAMessageIsUp", "0",
                                [](GameDriver& d) {
                                    DealWith(d, kHook);
                                    Press(d.game, "<r");
                                    // Set before the save, so that its message stays unanswered
                                    // while the keys are pressed.
                                    d.host.hold = true;
                                    d.game.SaveGame();
                                }}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- The target goes with the selection --------------------------------------------------------

struct Ending {
    const char* name;
    std::function<void(GameDriver&)> end;
};

class KeyboardTargetHidden : public KeyboardMove, public ::testing::WithParamInterface<Ending> {};

TEST_P(KeyboardTargetHidden, WhenTheSelectionEnds) {
    // The target stands one step to the right while the stick stays where it was, so the endings
    // can tell the two places apart.
    Press(d.game, "<r");
    ASSERT_TRUE(Shows().stickTarget.visible);
    GetParam().end(d);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_FALSE(Shows().stickTarget.visible);
}

// The keys go on from the shifted target: "sllllde" needs four steps left from x 3000 to get under
// the leg, and "le" goes back to the stick's own place. The click that releases points at the
// stick, not at the target.
INSTANTIATE_TEST_SUITE_P(
    Endings, KeyboardTargetHidden,
    ::testing::Values(Ending{"PlacedByEnter", [](GameDriver& d) { Press(d.game, "sllllde"); }},
                      Ending{"PlacedByAClick", [](GameDriver& d) { d.Click(1100, 1900); }},
                      Ending{"ReleasedByEscape", [](GameDriver& d) { Press(d.game, "x"); }},
                      Ending{"ReleasedByEnterOnItsPlace", [](GameDriver& d) { Press(d.game, "le"); }},
                      Ending{"ReleasedByAClickOnIt", [](GameDriver& d) { ClickOn(d, kHook[kBarEnd]); }},
                      Ending{"NewDeal", [](GameDriver& d) { d.Deal(); }}),
    [](const auto& test) { return std::string(test.param.name); });

// A save holds the board, never the target: the loaded game has the stick where it stood.
TEST_F(KeyboardMove, TheTargetIsNoPartOfThePosition) {
    // The target is aimed at a place that Enter would accept, so a save that took it for the
    // stick's place would show in the loaded figure.
    Press(d.game, "<sllld");
    EXPECT_EQ(d.game.Position().BoardFigure, kHook);
    d.game.SaveGame();
    d.game.LoadSavedGame();
    EXPECT_EQ(d.game.board().Sticks(), kHook);
    EXPECT_EQ(d.game.SelectedStick(), kNoStick);
    EXPECT_FALSE(Shows().stickTarget.visible);
}

}  // namespace
}  // namespace game_test
}  // namespace zendrix
