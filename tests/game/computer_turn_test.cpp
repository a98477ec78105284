#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "case_names.h"
#include "game/cards.h"
#include "game/game.h"
#include "headless/scripted_host.h"
#include "search_positions.h"

namespace zendrix {
namespace {

using testing::Centred;
using testing::LShape;
using testing::Orientation;
using testing::ShapesAwayFromStraightRow;
using testing::ShiftedCells;
using testing::StraightRow;

// What the window shows whenever the turn lets events run.
struct Shown {
    double clock;
    bool boardLive;
    std::string caption;
    Pointer pointer;
    std::string comment;
    std::string timeBox;
    bool turnButtons, pass, menus, anyCard;
    bool watchLabels;
    std::string moves, rotations, flips;
    std::array<CardPicture, CardRowSize> cards;
};

// A straight row whose first stick, stood upright on its right end, gives the first valid
// placement of the scan (standing on its own left end it touches nothing).
Figure StraightRowFirstMove() {
    Figure moved = StraightRow();
    moved[0] = testing::StickRow({2, 3, 'v'});
    return moved;
}

std::vector<Figure> UnreachableHand(int count) {
    const std::vector<Figure> shapes = ShapesAwayFromStraightRow();
    std::vector<Figure> hand;
    for (int k = 0; k < count; ++k) hand.push_back(shapes[static_cast<std::size_t>(k) % shapes.size()]);
    return hand;
}

class ComputerTurnTest : public ::testing::Test {
protected:
    ScriptedHost host;
    Profile profile{"computer-turn-test.INI"};
    Game game{host, profile};
    std::vector<Shown> shown;

    void SetUp() override {
        // Two undealt shapes for the computer's draws.
        game.shapes.NumShapes = 2;
        game.shapes.Shapes[0] = LShape();
        game.shapes.Shapes[1] = StraightRow();
        game.DeckCount = 2;
        game.PlayerHand[0] = Orientation(LShape(), 2);
        game.PlayerHand[1] = Orientation(LShape(), 3);
        game.PlayerCardCount = 2;
        game.GameInProgress = true;
        game.MayMoveStick = true;
        game.Timer1 = {1000, true};
        game.TimeBox.text = "";
        host.onEvents = [this] { shown.push_back(Capture()); };
    }

    void Deal(const Figure& board, const std::vector<Figure>& hand) {
        game.board.SetFigure(board);
        std::copy(hand.begin(), hand.end(), game.ComputerHand.begin());
        game.ComputerCardCount = static_cast<int16_t>(hand.size());
    }

    Shown Capture() const {
        const auto enabled = [](const MenuItem& menu) { return menu.enabled; };
        return {host.clock,
                game.Timer1.enabled,
                game.Caption,
                game.MousePointer,
                game.Comment1.text,
                game.TimeBox.text,
                game.Button_Rotate.enabled || game.Button_HFlip.enabled || game.Button_VFlip.enabled,
                game.Button_Pass.enabled,
                enabled(game.Menu_Game) || enabled(game.Menu_Options) || enabled(game.Menu_Help),
                std::any_of(game.CARD.begin(), game.CARD.end(), [](const CardPicture& c) { return c.enabled; }),
                game.Label3.visible && game.Label4.visible && game.Label5.visible && game.LabelRecording.visible &&
                    game.LabelRots.visible && game.LabelFlips.visible,
                game.LabelRecording.text,
                game.LabelRots.text,
                game.LabelFlips.text,
                game.CARD};
    }
};

TEST_F(ComputerTurnTest, AFigureThatAlreadyMatchesIsPlayedWithoutAMove) {
    const Figure board = ShiftedCells(LShape(), 1, 2);
    Deal(board, {StraightRow(), Orientation(LShape(), 3)});
    game.ComputerTurn();
    EXPECT_EQ(game.Comment1.text, "Yes! I matched a shape without moving a stick!   Select a stick to move or match a shape.");
    EXPECT_EQ(game.LastMoveStick, -1);
    EXPECT_EQ(game.board.ToFigure(), Centred(Orientation(board, 3)));
    EXPECT_EQ(game.LastMoveFigures[0], board);
    EXPECT_EQ(game.LastMoveFigures[1], game.board.ToFigure());
    EXPECT_EQ(game.ComputerCardCount, 1);
    EXPECT_EQ(game.ComputerHand[0], StraightRow());
    EXPECT_EQ(game.MyHandRemaining.text, " 1");
    EXPECT_EQ(game.DiscardCount, 1);
    EXPECT_EQ(game.DeckCount, 2);
}

TEST_F(ComputerTurnTest, TheEarlierOrientationWinsOverTheLowerCard) {
    Deal(LShape(), {Orientation(LShape(), 3), ShiftedCells(Orientation(LShape(), 2), 1, 1)});
    game.ComputerTurn();
    EXPECT_EQ(game.search.MatchedCard, 1);
    EXPECT_EQ(game.ComputerHand[0], Orientation(LShape(), 3));
    EXPECT_EQ(game.board.ToFigure(), Centred(Orientation(LShape(), 2)));
}

TEST_F(ComputerTurnTest, AMoveThatMatchesIsPlayedAndRecorded) {
    Deal(StraightRow(), {UnreachableHand(1)[0], ShiftedCells(StraightRowFirstMove(), 2, 3)});
    game.ComputerTurn();
    EXPECT_EQ(game.Comment1.text, "Yes! I matched a shape after I moved a stick.   Select a stick to move or match a shape.");
    EXPECT_EQ(game.LastMoveStick, 0);
    EXPECT_EQ(game.LastMoveFigures[0], StraightRow());
    EXPECT_EQ(game.LastMoveFigures[1], Centred(StraightRowFirstMove()));
    EXPECT_EQ(game.board.ToFigure(), game.LastMoveFigures[1]);
    EXPECT_EQ(game.ComputerCardCount, 1);
}

TEST_F(ComputerTurnTest, TheMatchedCardShowsFaceUpOnRedAmongTheCardBacks) {
    std::vector<Figure> hand = UnreachableHand(11);
    hand.push_back(ShiftedCells(LShape(), 2, 0));
    Deal(LShape(), hand);
    game.ComputerTurn();
    ASSERT_EQ(game.search.MatchedCard, 11);
    ASSERT_FALSE(shown.empty());
    // Cards 2 to 11 fill the row during the display; card 11 is in the last place.
    const std::array<CardPicture, CardRowSize>& cards = shown.back().cards;
    for (int slot = 0; slot < CardRowSize - 1; ++slot) {
        EXPECT_TRUE(cards[slot].visible) << slot;
        EXPECT_EQ(cards[slot].content, CardContent::CardBack) << slot;
        EXPECT_EQ(cards[slot].background, kComputerCardColour) << slot;
    }
    const CardPicture& matched = cards[CardRowSize - 1];
    EXPECT_TRUE(matched.visible);
    EXPECT_EQ(matched.content, CardContent::Drawing);
    EXPECT_EQ(matched.background, kRed);
    EXPECT_EQ(matched.figure, ScaleFigure(hand[11], matched.width, matched.height).figure);
}

TEST_F(ComputerTurnTest, AFailedTurnMovesAStickAnywayAndTakesACard) {
    Deal(StraightRow(), UnreachableHand(5));
    game.ComputerTurn();
    EXPECT_FALSE(game.search.ShapeMatched);
    EXPECT_EQ(game.Comment1.text,
              "I couldn't match a shape, so I took a card. I think my glasses are fogged up. Select a stick to move "
              "or match a shape.");
    EXPECT_EQ(game.ComputerCardCount, 6);
    EXPECT_EQ(game.MyHandRemaining.text, " 6");
    EXPECT_EQ(game.DeckCount, 1);
    EXPECT_EQ(game.CardsRemaining.text, " 1");
    EXPECT_EQ(game.FallbackStick, 0);
    EXPECT_EQ(game.LastMoveStick, 0);
    EXPECT_EQ(game.board.ToFigure(), Centred(StraightRowFirstMove()));
}

TEST_F(ComputerTurnTest, TheLastDeckCountGivesNoCard) {
    Deal(StraightRow(), UnreachableHand(5));
    game.DeckCount = 1;
    game.ComputerTurn();
    EXPECT_EQ(game.Comment1.text, "I couldn't match a shape.  Select a stick to move or match a shape.");
    EXPECT_EQ(game.DeckCount, 0);
    EXPECT_EQ(game.CardsRemaining.text, " 0");
    EXPECT_EQ(game.ComputerCardCount, 5);
}

// A loaded game can promise more cards than the deck holds: the computer then says it took no
// card, and the deck shows 0 as the draw found it.
TEST_F(ComputerTurnTest, ADeckThatPromisesMoreThanItHoldsGivesNoCardAndSaysSo) {
    Deal(StraightRow(), UnreachableHand(5));
    game.ShapeUsed.fill(true);
    game.DeckCount = 4;
    game.ComputerTurn();
    EXPECT_EQ(game.Comment1.text, "I couldn't match a shape.  Select a stick to move or match a shape.");
    EXPECT_EQ(game.ComputerCardCount, 5);
    EXPECT_EQ(game.DeckCount, 0);
    EXPECT_EQ(game.CardsRemaining.text, " 0");
}

// A damaged shape table can lay all five sticks on one place. No placement is then valid, and
// the turn leaves the figure where it was, re-centred, without marking a stick. (A plus has no
// stick in the corners of its box, so no orientation of the stack matches one row by row.)
TEST_F(ComputerTurnTest, WithoutAnyValidMoveTheFigureStaysAndNoStickIsMarked) {
    Figure stacked{};
    stacked.fill(testing::StickRow({4, 4, 'h'}));
    std::vector<Figure> hand;
    for (int order = 1; order <= 4; ++order) hand.push_back(Orientation(testing::PlusWithTail(), order));
    Deal(stacked, hand);
    game.LastMoveStick = 3;
    game.ComputerTurn();
    EXPECT_FALSE(game.FallbackFound);
    EXPECT_EQ(game.LastMoveStick, -1);
    EXPECT_EQ(game.board.ToFigure(), Centred(stacked));
    EXPECT_EQ(game.ComputerCardCount, 5);
}

struct TauntCase {
    int cardsBefore;
    const char* taunt;
};

class TauntTest : public ComputerTurnTest, public ::testing::WithParamInterface<TauntCase> {};

TEST_P(TauntTest, FollowsTheCardCountAfterTheDraw) {
    const TauntCase& c = GetParam();
    Deal(StraightRow(), UnreachableHand(c.cardsBefore));
    game.ComputerTurn();
    EXPECT_EQ(game.ComputerCardCount, c.cardsBefore + 1);
    EXPECT_EQ(game.Comment1.text, std::string("I couldn't match a shape, so I took a card. ") + c.taunt +
                                      " Select a stick to move or match a shape.");
}

INSTANTIATE_TEST_SUITE_P(
    Table, TauntTest,
    ::testing::Values(TauntCase{0, "I'm getting better at this."}, TauntCase{1, "I'm getting better at this."}, TauntCase{2, "I'm getting better at this."},
                      TauntCase{3, ""}, TauntCase{4, ""}, TauntCase{5, "I think my glasses are fogged up."},
                      TauntCase{6, "I think my glasses are fogged up."},
                      TauntCase{7, "I'm not really very good at this for a computer."},
                      TauntCase{8, "I'm not really very good at this for a computer."},
                      TauntCase{9, "I think some of my bits have bitten the dust."},
                      TauntCase{11, "I think some of my bits have bitten the dust."},
                      TauntCase{12, "I stink at this game!"}, TauntCase{14, "I stink at this game!"},
                      TauntCase{15, "It's time I buckle down."}, TauntCase{17, "It's time I buckle down."},
                      TauntCase{18, "Excuse me. I think I hear my mother calling."},
                      TauntCase{19, "Excuse me. I think I hear my mother calling."},
                      TauntCase{20, "I'm coming, Mom!"}, TauntCase{22, "I'm coming, Mom!"},
                      TauntCase{23, "I think it's past my bedtime."}, TauntCase{27, "I think it's past my bedtime."},
                      TauntCase{28, "Have you ever heard of computer suicide?"},
                      TauntCase{48, "Have you ever heard of computer suicide?"}),
    [](const auto& test) { return CaseName(test.index, test.param.cardsBefore, "cards"); });

TEST_F(ComputerTurnTest, TheLastCardWinsAtOnce) {
    Deal(LShape(), {ShiftedCells(LShape(), 0, 3)});
    game.TimeBox.text = "saved";
    game.Button_Rotate.enabled = true;
    game.ComputerTurn();
    EXPECT_TRUE(game.ComputerWon);
    EXPECT_EQ(game.Winner, 2);
    EXPECT_EQ(game.Comment1.text, "OH BABY! OH BABY!");
    EXPECT_EQ(host.beeps, 5);
    EXPECT_TRUE(game.Timer4.enabled);
    EXPECT_EQ(game.MousePointer, Pointer::Normal);
    EXPECT_EQ(game.TimeBox.text, "");   // the game end's, not the saved text
    EXPECT_FALSE(game.Button_Rotate.enabled);  // the closing steps did not run
    game.Timer4_Timer();
    EXPECT_EQ(game.CARD[0].letter, 'I');
    EXPECT_EQ(game.CARD[5].letter, '!');
}

TEST_F(ComputerTurnTest, WatchCountersStartAtZeroOnEveryTurn) {
    game.WatchComputer = true;
    Deal(StraightRow(), UnreachableHand(5));
    for (int turn = 0; turn < 2; ++turn) {
        shown.clear();
        game.ComputerTurn();
        ASSERT_FALSE(shown.empty());
        const auto firstWatched =
            std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.watchLabels; });
        ASSERT_NE(firstWatched, shown.end());
        EXPECT_EQ(firstWatched->moves, "0");
        EXPECT_EQ(firstWatched->rotations, "0");
        EXPECT_EQ(firstWatched->flips, "0");
        EXPECT_GT(game.PlacementsTried, 10);
        EXPECT_EQ(game.LabelRecording.text, std::to_string(game.PlacementsTried));
        EXPECT_EQ(game.LabelRots.text, " " + std::to_string(game.search.RotationsTried));
        EXPECT_EQ(game.LabelFlips.text, " " + std::to_string(game.search.FlipsTried));
        EXPECT_FALSE(Capture().watchLabels);
    }
}

int SecondsOf(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

// Watched, every valid placement stays on screen for about a second, and the thinking clock
// follows the elapsed time, updated at most once a second.
TEST_F(ComputerTurnTest, WatchedPlacementsStayAboutASecondAndTheThinkingClockRuns) {
    game.WatchComputer = true;
    game.TimeBox.text = "00:00:07";
    Deal(StraightRow(), UnreachableHand(5));
    game.ComputerTurn();
    ASSERT_FALSE(shown.empty());
    const double seconds = shown.back().clock - game.ThinkStart;
    EXPECT_GT(seconds, 10);
    int largestShown = 0;
    // The first events run before the thinking clock takes over the time box.
    for (const Shown& s : std::vector<Shown>(shown.begin() + 1, shown.end())) {
        const double behind = s.clock - game.ThinkStart - SecondsOf(s.timeBox);
        EXPECT_GE(behind, -0.5);
        EXPECT_LE(behind, 2.5);
        largestShown = std::max(largestShown, SecondsOf(s.timeBox));
    }
    EXPECT_GE(largestShown, seconds - 2.5);
    EXPECT_EQ(game.TimeBox.text, "00:00:07");
}

TEST_F(ComputerTurnTest, ThinkingTimeIsElapsedTimeInHoursMinutesAndSeconds) {
    game.ThinkStart = 100;
    host.clock = 100 + 3725.4;
    game.ShowThinkingTime();
    EXPECT_EQ(game.TimeBox.text, "01:02:05");
}

class DisplayWaitTest : public ComputerTurnTest, public ::testing::WithParamInterface<double> {};

TEST_P(DisplayWaitTest, EndsOnAWholeSecondTwoToThreeSecondsLater) {
    host.clock = GetParam();
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    game.ComputerTurn();
    const double waited = host.clock - GetParam();
    EXPECT_GE(waited, 2.0);
    EXPECT_LE(waited, 3.0);
    EXPECT_EQ(host.clock, std::round(host.clock));
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayWaitTest, ::testing::Values(100.0, 100.2, 100.49, 100.5, 100.7, 100.99),
                         [](const auto& test) { return CaseName(test.index, "from", test.param); });

TEST_F(ComputerTurnTest, ControlsAreLockedWhileThinkingAndComeBackAfter) {
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    game.Button_Pass.enabled = true;
    game.ShowHand(0, game.PlayerCardCount, game.PlayerHand, 'U');
    game.ComputerTurn();
    ASSERT_FALSE(shown.empty());
    for (const Shown& s : shown) {
        EXPECT_FALSE(s.boardLive);
        EXPECT_EQ(s.pointer, Pointer::Hourglass);
        EXPECT_EQ(s.comment.substr(0, 5), "Hmmm.");
        EXPECT_FALSE(s.turnButtons || s.pass || s.menus || s.anyCard);
    }
    const Shown after = Capture();
    EXPECT_TRUE(after.boardLive);
    EXPECT_EQ(after.pointer, Pointer::Normal);
    EXPECT_TRUE(game.Button_Rotate.enabled && game.Button_HFlip.enabled && game.Button_VFlip.enabled);
    EXPECT_TRUE(game.Menu_Game.enabled && game.Menu_Options.enabled && game.Menu_Help.enabled);
    EXPECT_FALSE(after.pass);
    EXPECT_TRUE(game.CARD[0].enabled && game.CARD[1].enabled);
    EXPECT_EQ(game.CARD[0].background, kPlayerCardColour);
    for (const CardPicture& card : game.CARD) EXPECT_NE(card.content, CardContent::CardBack);
}

TEST_F(ComputerTurnTest, ATimedClockStopsForTheTurnAndThePlayStartsAgainAtZero) {
    game.TimeLimit = 60;
    game.PlayElapsed = 7;
    game.TimeBox.text = "00:00:07";
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    game.ComputerTurn();
    ASSERT_EQ(shown.size(), 2u);  // before the thinking clock starts, and during the display
    for (const Shown& s : shown) {
        EXPECT_FALSE(s.boardLive);
        EXPECT_EQ(s.caption, "Zendrix - Thinking...");
    }
    EXPECT_EQ(shown[1].timeBox, "00:00:00");
    EXPECT_TRUE(game.Timer1.enabled);
    EXPECT_EQ(game.Caption, "Zendrix");
    EXPECT_EQ(game.Menu_Pause.caption, "&Pause");
    EXPECT_EQ(game.PlayStart, game.WholeSeconds());
    EXPECT_EQ(game.PlayElapsed, 0);
    EXPECT_EQ(game.TimeBox.text, "00:00:07");
}

// The player may pause and then pass: a toggle would start the clock for the computer's turn.
TEST_F(ComputerTurnTest, APausedClockStaysStoppedWhileTheComputerThinks) {
    game.TimeLimit = 60;
    game.PlayElapsed = 7;
    game.TogglePause();
    ASSERT_EQ(game.Menu_Pause.caption, "&Resume");
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    game.ComputerTurn();
    ASSERT_FALSE(shown.empty());
    for (const Shown& s : shown) EXPECT_FALSE(s.boardLive);
    // The player's next play then starts running, from zero.
    EXPECT_TRUE(game.Timer1.enabled);
    EXPECT_EQ(game.PlayElapsed, 0);
    EXPECT_EQ(game.PlayStart, game.WholeSeconds());
}

}  // namespace
}  // namespace zendrix
