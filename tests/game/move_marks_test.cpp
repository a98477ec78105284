// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's stick move stays marked on the board until the player acts: a ghost where the
// stick came from, carried through the turns, mirror and centring of the figure, and the moved
// stick in its own colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "case_names.h"
#include "game_driver.h"
#include "search_positions.h"

namespace zendrix::game_test {
namespace {

using testing::LShape;
using testing::Orientation;
using testing::PlusWithTail;
using testing::ShiftedCells;
using testing::StickRow;
using testing::StraightRow;
using testing::StraightRowFirstMove;
using testing::UnreachableHand;

class MoveMarksTest : public ::testing::Test {
protected:
    GameDriver d{Options() + ShapesSection(DistinctShapes())};
    Game& game = d.game;
    const Screen& screen() const { return game.screen(); }

    void SetUp() override {
        d.Start();
        d.Deal();
    }

    // The board and the computer's hand; the player plays a card of the board's figure, keeps
    // one that matches nothing here, and the computer's turn follows.
    void ComputerPlays(const Figure& board, const std::vector<Figure>& computerHand) {
        SavedGame position = game.Position();
        position.BoardFigure = board;
        position.ComputerHand = {};
        std::copy(computerHand.begin(), computerHand.end(), position.ComputerHand.begin());
        position.ComputerCardCount = static_cast<int16_t>(computerHand.size());
        position.PlayerHand = {};
        position.PlayerHand[0] = board;
        position.PlayerHand[1] = PlusWithTail();
        position.PlayerCardCount = 2;
        game.RestorePosition(position);
        game.Invoke(CardCommand(0));
        ASSERT_FALSE(game.Waiting());
    }

    // The computer moved stick 0 of the straight row, turned and mirrored as the card asked.
    void ComputerMovesTheFirstStick() {
        ComputerPlays(StraightRow(), {UnreachableHand(1)[0], ShiftedCells(Orientation(StraightRowFirstMove(), 2), 1, 1)});
        ASSERT_EQ(screen().ghost.kind, GhostKind::ComputerMove);
    }

    void ExpectAllSticksBlack() const {
        for (const StickView& stick : screen().sticks) EXPECT_EQ(stick.colour, kBlack);
    }
};

struct GhostCase {
    const char* name;
    int order;     // the orientation of the computer's card, 1 to 12 in search order; 0: no card matches
    FigureRow from;  // worked out by hand: the old place turned, mirrored and centred with the figure
};

class GhostPlaceTest : public MoveMarksTest, public ::testing::WithParamInterface<GhostCase> {};

TEST_P(GhostPlaceTest, ShowsWhereTheMovedStickCameFromInTheFiguresFinalPlace) {
    const GhostCase& c = GetParam();
    const std::vector<Figure> hand = c.order == 0 ? UnreachableHand(5)
                                                  : std::vector<Figure>{UnreachableHand(1)[0],
                                                                        ShiftedCells(Orientation(StraightRowFirstMove(), c.order), 1, 1)};
    ComputerPlays(StraightRow(), hand);
    const Ghost& ghost = screen().ghost;
    EXPECT_EQ(ghost.kind, GhostKind::ComputerMove);
    EXPECT_EQ(ghost.stick, 0);
    EXPECT_EQ(ghost.place, c.from);
    const Figure& board = game.board().Sticks();
    EXPECT_EQ(std::find(board.begin(), board.end(), c.from), board.end());
    for (int i = 0; i < kSticks; ++i)
        EXPECT_EQ(screen().sticks[static_cast<std::size_t>(i)].colour, i == 0 ? kMovedStickColour : kBlack) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, GhostPlaceTest,
    // The row lies from x 1000 to 3000 once moved; the old place is the cell left of it.
    ::testing::Values(GhostCase{"AsItStood", 1, {1000, 1500, 3000, 3000}},
                      // Upright from y 1500 to 3500 at x 2500: the left end is now the top.
                      GhostCase{"QuarterTurn", 2, {2500, 2500, 1000, 1500}},
                      GhostCase{"HalfTurn", 3, {3500, 4000, 2500, 2500}},
                      // Lying at y 2500, the upright stick now hangs down from the left end.
                      GhostCase{"MirroredTopBottom", 5, {1000, 1500, 2500, 2500}},
                      GhostCase{"MirroredAndQuarterTurned", 6, {3000, 3000, 1000, 1500}},
                      // No card matches: the computer moves the stick anyway and takes a card.
                      GhostCase{"TookACardAfterTheMove", 0, {1000, 1500, 3000, 3000}}),
    [](const auto& test) { return std::string(test.param.name); });

struct UnmovedCase {
    const char* name;
    Figure board;
    std::vector<Figure> computerHand;
};

class UnmovedTurnTest : public MoveMarksTest, public ::testing::WithParamInterface<UnmovedCase> {};

TEST_P(UnmovedTurnTest, MarksNothing) {
    const UnmovedCase& c = GetParam();
    ComputerPlays(c.board, c.computerHand);
    ASSERT_EQ(game.lastMove().stick, kNoStick);
    EXPECT_EQ(screen().ghost.kind, GhostKind::None);
    ExpectAllSticksBlack();
}

// Five sticks on one place: no place is valid, and a plus matches no orientation of the stack.
Figure Stacked() {
    Figure stacked{};
    stacked.fill(StickRow({4, 4, 'h'}));
    return stacked;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, UnmovedTurnTest,
    ::testing::Values(UnmovedCase{"MatchedAsItStood", ShiftedCells(LShape(), 1, 2), {StraightRow(), Orientation(LShape(), 3)}},
                      UnmovedCase{"TookACardWithoutAMove", Stacked(), {PlusWithTail(), Orientation(PlusWithTail(), 2)}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ActionCase {
    const char* name;
    void (*act)(GameDriver& d);
    bool clears;
};

class PlayerActionTest : public MoveMarksTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(PlayerActionTest, EndsTheMarksOnlyWhenItIsAnActionOfTheTurn) {
    ComputerMovesTheFirstStick();
    const Ghost marks = screen().ghost;
    GetParam().act(d);
    ASSERT_FALSE(game.Waiting());
    if (GetParam().clears) {
        EXPECT_EQ(screen().ghost.kind, GhostKind::None);
        ExpectAllSticksBlack();
    } else {
        EXPECT_EQ(screen().ghost.kind, marks.kind);
        EXPECT_EQ(screen().ghost.place, marks.place);
        EXPECT_EQ(screen().sticks[static_cast<std::size_t>(marks.stick)].colour, kMovedStickColour);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, PlayerActionTest,
    ::testing::Values(
        ActionCase{"ClickOnAnEmptyPlace", [](GameDriver& d) { d.Click(4900, 4900); }, true},
        ActionCase{"RightClick", [](GameDriver& d) { d.game.ClickBoard(MouseButton::Right, 4900, 4900); }, true},
        ActionCase{"Rotate", [](GameDriver& d) { d.game.Invoke(CommandId::Rotate); }, true},
        ActionCase{"MirrorLeftRight", [](GameDriver& d) { d.game.Invoke(CommandId::MirrorLeftRight); }, true},
        ActionCase{"MirrorTopBottom", [](GameDriver& d) { d.game.Invoke(CommandId::MirrorTopBottom); }, true},
        // UNDO and PASS are disabled before a move: their keys do nothing.
        ActionCase{"UndoWithNothingToUndo", [](GameDriver& d) { d.game.Invoke(CommandId::Undo); }, false},
        ActionCase{"PassBeforeAMove", [](GameDriver& d) { d.game.Invoke(CommandId::Pass); }, false},
        ActionCase{"CardThatDoesNotMatch", [](GameDriver& d) { d.game.Invoke(CardCommand(0)); }, true},
        ActionCase{"Deal", [](GameDriver& d) { d.game.Deal(); }, true},
        ActionCase{"Load", [](GameDriver& d) { d.game.LoadSavedGame(); }, true},
        // No one-stick move of the long L makes four sticks meet, as the plus of the player's card does.
        ActionCase{"HintThatFindsNoMove", [](GameDriver& d) { d.game.Hint(); }, true},
        ActionCase{"Save", [](GameDriver& d) { d.game.SaveGame(); }, false},
        ActionCase{"ComputersCards", [](GameDriver& d) { d.game.ShowOtherHand(); }, false},
        ActionCase{"LastMoveDialog", [](GameDriver& d) { d.game.OpenLastMove(); }, false},
        ActionCase{"GameMenu", [](GameDriver& d) { d.game.GameMenuOpening(); }, false},
        ActionCase{"WatchOption", [](GameDriver& d) { d.game.ToggleOption(option::Watch); }, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MoveMarksTest, AClickOnTheMovedStickSelectsItInRed) {
    ComputerMovesTheFirstStick();
    const FigureRow& moved = game.board().Sticks()[0];
    d.Click(static_cast<float>(moved[X1] + moved[X2]) / 2, static_cast<float>(moved[Y1] + moved[Y2]) / 2);
    ASSERT_EQ(game.SelectedStick(), 0);
    EXPECT_EQ(screen().ghost.kind, GhostKind::None);
    EXPECT_EQ(screen().sticks[0].colour, kSelectedStickColour);
}

// A save, the comparison with a card and the computer's next search see the board alone.
TEST_F(MoveMarksTest, AreNoPartOfThePosition) {
    ComputerMovesTheFirstStick();
    const FigureRow ghost = screen().ghost.place;
    const SavedGame position = game.Position();
    EXPECT_EQ(position.BoardFigure, game.board().Sticks());
    EXPECT_EQ(position.BoardFigure, game.lastMove().figures[1]);
    EXPECT_EQ(std::find(position.BoardFigure.begin(), position.BoardFigure.end(), ghost), position.BoardFigure.end());

    SavedGame holding = position;
    holding.PlayerHand[0] = ShiftedCells(game.board().Sticks(), 1, 1);
    holding.PlayerHand[1] = PlusWithTail();
    holding.PlayerCardCount = 2;
    game.RestorePosition(holding);
    ASSERT_EQ(screen().ghost.kind, GhostKind::ComputerMove);
    game.Invoke(CardCommand(0));
    EXPECT_EQ(game.ShapesMatched(), 2);
    EXPECT_EQ(game.lastMove().figures[0], position.BoardFigure);
}

}  // namespace
}  // namespace zendrix::game_test
