// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn as the game plays it: the player hands over with a card of the figure on
// the board, and the computer matches, moves, takes a card or wins, showing each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "case_names.h"
#include "game/computer/computer_player.h"
#include "game/flows/game.h"
#include "game/present/scaled_figure.h"
#include "game_driver.h"
#include "headless/scripted_host.h"
#include "search_positions.h"
#include "storage/settings.h"

namespace zendrix {
namespace {

using game_test::GameDriver;
using game_test::Options;
using game_test::ShapesSection;
using testing::Centred;
using testing::LShape;
using testing::Orientation;
using testing::ShapesAwayFromStraightRow;
using testing::ShiftedCells;
using testing::StraightRow;
using testing::StraightRowFirstMove;
using testing::UnreachableHand;

// What the window shows whenever the turn pauses.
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
    std::array<CardPicture, kCardRowSize> cards;
    int computerPlays;
};

Hand ToHand(const std::vector<Figure>& cards) {
    Hand hand{};
    std::copy(cards.begin(), cards.end(), hand.begin());
    return hand;
}

// The L and the straight row first, the two shapes the computer draws from; then as many others
// as a deal needs.
std::vector<Figure> TurnShapes() {
    std::vector<Figure> shapes{LShape(), StraightRow()};
    const std::vector<Figure> others = ShapesAwayFromStraightRow();
    shapes.insert(shapes.end(), others.begin(), others.begin() + 9);
    return shapes;
}

class ComputerTurnTest : public ::testing::Test {
protected:
    GameDriver d{Options() + ShapesSection(TurnShapes())};
    ScriptedHost& host = d.host;
    Game& game = d.game;
    std::vector<Shown> shown;    // from the computer's first pause on
    bool turnStarted = false;
    long thinkStart = 0;         // the thinking clock counts from the turn's first pause

    void SetUp() override {
        d.Start();
        d.Deal();
        ASSERT_TRUE(game.GameInProgress());
        host.onRequest = [this](const ScriptedHost::Request&) {
            if (!turnStarted && game.screen().commentLine.text == "Hmmm... I'm thinking.") {
                turnStarted = true;
                thinkStart = std::lround(host.clock);
            }
            if (turnStarted) shown.push_back(Capture());
        };
    }

    // The board and the computer's cards; the L and the straight row are left in the deck, which
    // counts two.
    void Deal(const Figure& board, const std::vector<Figure>& hand) {
        SavedGame position = d.game.Position();
        position.BoardFigure = board;
        position.ComputerHand = ToHand(hand);
        position.ComputerCardCount = static_cast<int16_t>(hand.size());
        position.ShapeUsed.fill(true);
        position.ShapeUsed[0] = position.ShapeUsed[1] = false;
        position.DeckCount = 2;
        position.DiscardCount = 0;
        game.RestorePosition(position);
    }

    template <typename Change>
    void Arrange(Change change) {
        SavedGame position = d.game.Position();
        change(position);
        game.RestorePosition(position);
    }

    // The player holds a card of the figure on the board and two turned L's, and plays the first:
    // the computer's turn follows.
    void PlayTurn() {
        Arrange([](SavedGame& p) {
            p.PlayerHand = {};
            p.PlayerHand[0] = p.BoardFigure;
            p.PlayerHand[1] = Orientation(LShape(), 2);
            p.PlayerHand[2] = Orientation(LShape(), 3);
            p.PlayerCardCount = 3;
        });
        shown.clear();
        turnStarted = false;
        game.PlayCard(0);
    }

    void Timed(const char* limit) {
        ASSERT_TRUE(WriteTimer(d.profile, limit));
        game.ReloadOptions();
        ASSERT_TRUE(game.clock().Timed());
    }

    void Watched() {
        game.ToggleOption(option::Watch);
        ASSERT_TRUE(game.OptionOn(option::Watch));
    }

    const Screen& screen() const { return game.screen(); }
    const Cards& cards() const { return game.cards(); }

    Shown Capture() const {
        const Screen& s = game.screen();
        const WatchLabels& w = s.watch;
        const auto enabled = [](const CommandView& menu) { return menu.enabled; };
        return {host.clock,
                s.playClockTicks.running,
                s.caption,
                s.pointer,
                s.commentLine.text,
                s.playClock.text,
                s[CommandId::Rotate].enabled || s[CommandId::MirrorLeftRight].enabled || s[CommandId::MirrorTopBottom].enabled,
                s[CommandId::Pass].enabled,
                enabled(s[CommandId::GameMenu]) || enabled(s[CommandId::OptionsMenu]) || enabled(s[CommandId::HelpMenu]),
                std::any_of(s.cardRow.begin(), s.cardRow.end(), [](const CardPicture& c) { return c.enabled; }),
                w.placementsCaption.visible && w.rotationsCaption.visible && w.flipsCaption.visible &&
                    w.placements.visible && w.rotations.visible && w.flips.visible,
                w.placements.text,
                w.rotations.text,
                w.flips.text,
                s.cardRow,
                s.computerPlays};
    }
};

TEST_F(ComputerTurnTest, AFigureThatAlreadyMatchesIsPlayedWithoutAMove) {
    const Figure board = ShiftedCells(LShape(), 1, 2);
    Deal(board, {StraightRow(), Orientation(LShape(), 3)});
    PlayTurn();
    EXPECT_EQ(screen().commentLine.text,
              "Yes! I matched a shape without moving a stick!   Select a stick to move or match a shape.");
    EXPECT_EQ(game.lastMove().stick, -1);
    EXPECT_EQ(game.board().Sticks(), Centred(Orientation(board, 3)));
    EXPECT_EQ(game.lastMove().figures[0], board);
    EXPECT_EQ(game.lastMove().figures[1], game.board().Sticks());
    EXPECT_EQ(cards().CountOf(Side::Computer), 1);
    EXPECT_EQ(cards().HandOf(Side::Computer)[0], StraightRow());
    EXPECT_EQ(screen().computerCardCount.text, " 1");
    EXPECT_EQ(cards().DiscardCount(), 2);  // the player's card that handed over, and the computer's
    EXPECT_EQ(cards().DeckCount(), 2);
}

TEST_F(ComputerTurnTest, TheEarlierOrientationWinsOverTheLowerCard) {
    Deal(LShape(), {Orientation(LShape(), 3), ShiftedCells(Orientation(LShape(), 2), 1, 1)});
    PlayTurn();
    // Card 1 is played: it shows on red, and card 0 stays in the hand.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().cards[1].background, kRed);
    EXPECT_EQ(cards().CountOf(Side::Computer), 1);
    EXPECT_EQ(cards().HandOf(Side::Computer)[0], Orientation(LShape(), 3));
    EXPECT_EQ(game.board().Sticks(), Centred(Orientation(LShape(), 2)));
}

TEST_F(ComputerTurnTest, AMoveThatMatchesIsPlayedAndRecorded) {
    Deal(StraightRow(), {UnreachableHand(1)[0], ShiftedCells(StraightRowFirstMove(), 2, 3)});
    PlayTurn();
    EXPECT_EQ(screen().commentLine.text,
              "Yes! I matched a shape after I moved a stick.   Select a stick to move or match a shape.");
    EXPECT_EQ(game.lastMove().stick, 0);
    EXPECT_EQ(game.lastMove().figures[0], StraightRow());
    EXPECT_EQ(game.lastMove().figures[1], Centred(StraightRowFirstMove()));
    EXPECT_EQ(game.board().Sticks(), game.lastMove().figures[1]);
    EXPECT_EQ(cards().CountOf(Side::Computer), 1);
}

TEST_F(ComputerTurnTest, TheMatchedCardShowsFaceUpOnRedAmongTheCardBacks) {
    std::vector<Figure> hand = UnreachableHand(11);
    hand.push_back(ShiftedCells(LShape(), 2, 0));
    Deal(LShape(), hand);
    PlayTurn();
    // Card 11 is played; the eleven before it stay.
    ASSERT_EQ(cards().CountOf(Side::Computer), 11);
    for (std::size_t k = 0; k < 11; ++k) EXPECT_EQ(cards().HandOf(Side::Computer)[k], hand[k]) << k;
    ASSERT_FALSE(shown.empty());
    // Cards 2 to 11 fill the row during the display; card 11 is in the last place.
    const std::array<CardPicture, kCardRowSize>& row = shown.back().cards;
    for (std::size_t slot = 0; slot < kCardRowSize - 1; ++slot) {
        EXPECT_TRUE(row[slot].visible) << slot;
        EXPECT_EQ(row[slot].content, CardContent::CardBack) << slot;
        EXPECT_EQ(row[slot].background, kComputerCardColour) << slot;
    }
    const CardPicture& matched = row[kCardRowSize - 1];
    EXPECT_TRUE(matched.visible);
    EXPECT_EQ(matched.content, CardContent::Drawing);
    EXPECT_EQ(matched.background, kRed);
    EXPECT_EQ(matched.figure, ScaleFigure(hand[11], matched.width, matched.height).figure);
    // The screen says which card the computer plays, for the words of a screen reader.
    EXPECT_EQ(shown.back().computerPlays, kCardRowSize - 1);
    EXPECT_EQ(screen().computerPlays, -1);
}

TEST_F(ComputerTurnTest, AFailedTurnMovesAStickAnywayAndTakesACard) {
    const std::vector<Figure> hand = UnreachableHand(5);
    Deal(StraightRow(), hand);
    PlayTurn();
    // The search finds no match; its fallback is the first stick that found a new place.
    const ComputerMove move = ComputerPlayer().Decide(StraightRow(), ToHand(hand), 5, false);
    EXPECT_FALSE(move.matched);
    EXPECT_EQ(move.fallbackStick, 0);
    EXPECT_EQ(screen().commentLine.text,
              "I couldn't match a shape, so I took a card. I think my glasses are fogged up. Select a stick to move "
              "or match a shape.");
    EXPECT_EQ(cards().CountOf(Side::Computer), 6);
    EXPECT_EQ(screen().computerCardCount.text, " 6");
    EXPECT_EQ(cards().DeckCount(), 1);
    EXPECT_EQ(screen().deckCount.text, " 1");
    EXPECT_EQ(game.lastMove().stick, 0);
    EXPECT_EQ(game.board().Sticks(), Centred(StraightRowFirstMove()));
}

TEST_F(ComputerTurnTest, TheLastDeckCountGivesNoCard) {
    Deal(StraightRow(), UnreachableHand(5));
    Arrange([](SavedGame& p) { p.DeckCount = 1; });
    PlayTurn();
    EXPECT_EQ(screen().commentLine.text, "I couldn't match a shape.  Select a stick to move or match a shape.");
    EXPECT_EQ(cards().DeckCount(), 0);
    EXPECT_EQ(screen().deckCount.text, " 0");
    EXPECT_EQ(cards().CountOf(Side::Computer), 5);
}

// A loaded game can promise more cards than the deck holds: the computer then says it took no
// card, and the deck shows 0 as the draw found it.
TEST_F(ComputerTurnTest, ADeckThatPromisesMoreThanItHoldsGivesNoCardAndSaysSo) {
    Deal(StraightRow(), UnreachableHand(5));
    Arrange([](SavedGame& p) {
        p.ShapeUsed.fill(true);
        p.DeckCount = 4;
    });
    PlayTurn();
    EXPECT_EQ(screen().commentLine.text, "I couldn't match a shape.  Select a stick to move or match a shape.");
    EXPECT_EQ(cards().CountOf(Side::Computer), 5);
    EXPECT_EQ(cards().DeckCount(), 0);
    EXPECT_EQ(screen().deckCount.text, " 0");
}

// A damaged shape table can lay all five sticks on one place. No placement is then valid, and
// the turn leaves the figure where it was, re-centred, without marking a stick. (A plus has no
// stick in the corners of its box, so no orientation of the stack matches one row by row.)
TEST_F(ComputerTurnTest, WithoutAnyValidMoveTheFigureStaysAndNoStickIsMarked) {
    // A turn before this one moved a stick, which the record must not keep.
    Deal(StraightRow(), UnreachableHand(5));
    PlayTurn();
    ASSERT_EQ(game.lastMove().stick, 0);

    Figure stacked{};
    stacked.fill(testing::StickRow({4, 4, 'h'}));
    std::vector<Figure> hand;
    for (int order = 1; order <= 4; ++order) hand.push_back(Orientation(testing::PlusWithTail(), order));
    Deal(stacked, hand);
    PlayTurn();
    const ComputerMove move = ComputerPlayer().Decide(stacked, ToHand(hand), 4, false);
    EXPECT_EQ(move.fallbackStick, -1);
    EXPECT_EQ(game.lastMove().stick, -1);
    EXPECT_EQ(game.board().Sticks(), Centred(stacked));
    EXPECT_EQ(cards().CountOf(Side::Computer), 5);
}

struct TauntCase {
    int cardsBefore;
    const char* taunt;
};

class TauntTest : public ComputerTurnTest, public ::testing::WithParamInterface<TauntCase> {};

TEST_P(TauntTest, FollowsTheCardCountAfterTheDraw) {
    const TauntCase& c = GetParam();
    Deal(StraightRow(), UnreachableHand(c.cardsBefore));
    PlayTurn();
    EXPECT_EQ(cards().CountOf(Side::Computer), c.cardsBefore + 1);
    EXPECT_EQ(screen().commentLine.text, std::string("I couldn't match a shape, so I took a card. ") + c.taunt +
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
    // Timed, so that the clock's text kept for after the turn differs from the game end's.
    Timed("60");
    for (int t = 0; t < 3; ++t) d.Tick();
    ASSERT_EQ(screen().playClock.text, "00:00:03");
    ASSERT_TRUE(screen()[CommandId::Rotate].enabled);
    Deal(LShape(), {ShiftedCells(LShape(), 0, 3)});
    const int beeps = host.beeps;
    PlayTurn();
    EXPECT_EQ(game.Winner(), 2);
    EXPECT_FALSE(game.GameInProgress());
    EXPECT_EQ(screen().commentLine.text, "OH BABY! OH BABY!");
    EXPECT_EQ(host.beeps, beeps + 5);
    EXPECT_EQ(std::vector<BeepFor>(host.beepReasons.end() - 5, host.beepReasons.end()),
              std::vector<BeepFor>(5, BeepFor::Loss));
    EXPECT_TRUE(screen().bannerTicks.running);
    EXPECT_EQ(screen().pointer, Pointer::Normal);
    EXPECT_EQ(screen().playClock.text, "00.00.00");  // the game end's, not the kept text
    EXPECT_FALSE(screen()[CommandId::Rotate].enabled);  // the closing steps did not run
    game.BannerStep();
    EXPECT_EQ(screen().cardRow[0].letter, "I");
    EXPECT_EQ(screen().cardRow[5].letter, "!");
}

TEST_F(ComputerTurnTest, WatchCountersStartAtZeroOnEveryTurn) {
    Watched();
    Deal(StraightRow(), UnreachableHand(5));
    for (int turn = 0; turn < 2; ++turn) {
        const Hand hand = cards().HandOf(Side::Computer);
        const int count = cards().CountOf(Side::Computer);
        PlayTurn();
        ASSERT_FALSE(shown.empty());
        const auto firstWatched =
            std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.watchLabels; });
        ASSERT_NE(firstWatched, shown.end());
        EXPECT_EQ(firstWatched->moves, "0");
        EXPECT_EQ(firstWatched->rotations, "0");
        EXPECT_EQ(firstWatched->flips, "0");
        // The counters end where the turn's search ended; it searched the board as it found it.
        const ComputerMove move = ComputerPlayer().Decide(game.lastMove().figures[0], hand, count, true);
        EXPECT_GT(move.placements, 10);
        EXPECT_EQ(screen().watch.placements.text, std::to_string(move.placements));
        EXPECT_EQ(screen().watch.rotations.text, " " + std::to_string(move.rotations));
        EXPECT_EQ(screen().watch.flips.text, " " + std::to_string(move.flips));
        EXPECT_FALSE(Capture().watchLabels);
    }
}

int SecondsOf(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

// Watched, every valid placement stays on screen for about a second, and the thinking clock
// follows the elapsed time, updated at most once a second.
TEST_F(ComputerTurnTest, WatchedPlacementsStayAboutASecondAndTheThinkingClockRuns) {
    Watched();
    Timed("60");
    for (int t = 0; t < 7; ++t) d.Tick();
    ASSERT_EQ(screen().playClock.text, "00:00:07");
    Deal(StraightRow(), UnreachableHand(5));
    PlayTurn();
    ASSERT_FALSE(shown.empty());
    const double seconds = shown.back().clock - static_cast<double>(thinkStart);
    EXPECT_GT(seconds, 10);
    int largestShown = 0;
    // The first pause comes before the thinking clock takes over the time box.
    for (const Shown& s : std::vector<Shown>(shown.begin() + 1, shown.end())) {
        const double behind = s.clock - static_cast<double>(thinkStart) - SecondsOf(s.timeBox);
        EXPECT_GE(behind, -0.5);
        EXPECT_LE(behind, 2.5);
        largestShown = std::max(largestShown, SecondsOf(s.timeBox));
    }
    EXPECT_GE(largestShown, seconds - 2.5);
    EXPECT_EQ(screen().playClock.text, "00:00:07");
}

// A watched turn in which no card fits shows every place that keeps the figure whole, a second
// each: far longer than twenty seconds in all, yet it never stands still for more than a place's
// time, and it ends by itself once its waits are over.
TEST_F(ComputerTurnTest, AWatchedTurnLastsLongButGoesOnEverySecond) {
    Watched();
    Deal(StraightRow(), UnreachableHand(5));
    PlayTurn();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_GT(shown.back().clock - shown.front().clock, 20);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i].clock - shown[i - 1].clock, 1.5) << i;
    EXPECT_FALSE(game.Waiting());
}

// A placement held on screen for an hour: the thinking clock then shows the hour, the minutes
// and the seconds of the elapsed time, rounded to the second.
TEST_F(ComputerTurnTest, ThinkingTimeIsElapsedTimeInHoursMinutesAndSeconds) {
    Watched();
    Deal(StraightRow(), UnreachableHand(5));
    host.clock = 100;
    host.hold = true;
    PlayTurn();
    // Up to the first placement that stays on screen: a wait that ends later than now.
    while (!host.held.empty() &&
           !(host.held.front().kind == ScriptedHost::RequestKind::Wait && host.held.front().until > host.clock)) {
        host.ReplyNext();
    }
    ASSERT_FALSE(host.held.empty());
    ASSERT_EQ(thinkStart, 100);
    host.clock = 100 + 3725.4;
    host.ReplyNext();
    EXPECT_EQ(screen().playClock.text, "01:02:05");
    host.hold = false;
    host.ReplyAll();
    EXPECT_FALSE(game.Waiting());
}

class DisplayWaitTest : public ComputerTurnTest, public ::testing::WithParamInterface<double> {};

TEST_P(DisplayWaitTest, EndsOnAWholeSecondTwoToThreeSecondsLater) {
    host.clock = GetParam();
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    PlayTurn();
    const double waited = host.clock - GetParam();
    EXPECT_GE(waited, 2.0);
    EXPECT_LE(waited, 3.0);
    EXPECT_EQ(host.clock, std::round(host.clock));
}

INSTANTIATE_TEST_SUITE_P(Starts, DisplayWaitTest, ::testing::Values(100.0, 100.2, 100.49, 100.5, 100.7, 100.99),
                         [](const auto& test) { return CaseName(test.index, "from", test.param); });

TEST_F(ComputerTurnTest, ControlsAreLockedWhileThinkingAndComeBackAfter) {
    // The player moves the L's foot into place, which turns PASS on, and then plays the L.
    Figure footAside = LShape();
    footAside[4] = testing::StickRow({1, 5, 'h'});
    Deal(footAside, {ShiftedCells(LShape(), 3, 3), StraightRow()});
    d.Click(750, 2500);
    d.Click(1750, 2510);
    ASSERT_EQ(game.board().Sticks(), LShape());
    ASSERT_TRUE(screen()[CommandId::Pass].enabled);
    PlayTurn();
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
    EXPECT_TRUE(screen()[CommandId::Rotate].enabled && screen()[CommandId::MirrorLeftRight].enabled && screen()[CommandId::MirrorTopBottom].enabled);
    EXPECT_TRUE(screen()[CommandId::GameMenu].enabled && screen()[CommandId::OptionsMenu].enabled && screen()[CommandId::HelpMenu].enabled);
    EXPECT_FALSE(after.pass);
    EXPECT_TRUE(screen().cardRow[0].enabled && screen().cardRow[1].enabled);
    EXPECT_EQ(screen().cardRow[0].background, kPlayerCardColour);
    for (const CardPicture& card : screen().cardRow) EXPECT_NE(card.content, CardContent::CardBack);
}

TEST_F(ComputerTurnTest, ATimedClockStopsForTheTurnAndThePlayStartsAgainAtZero) {
    Timed("60");
    for (int t = 0; t < 7; ++t) d.Tick();
    ASSERT_EQ(game.clock().PlayElapsed(), 7);
    ASSERT_EQ(screen().playClock.text, "00:00:07");
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    PlayTurn();
    ASSERT_EQ(shown.size(), 2u);  // before the thinking clock starts, and during the display
    for (const Shown& s : shown) {
        EXPECT_FALSE(s.boardLive);
        EXPECT_EQ(s.caption, "Thinking...");
    }
    EXPECT_EQ(shown[1].timeBox, "00:00:00");
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_EQ(screen().caption, "Zendrix");
    EXPECT_EQ(screen()[CommandId::Pause].caption, "&Pause");
    EXPECT_EQ(game.clock().PlayElapsed(), 0);
    EXPECT_EQ(screen().playClock.text, "00:00:07");
    d.Tick();  // the new play counts from the end of the turn
    EXPECT_EQ(game.clock().PlayElapsed(), 1);
}

// A paused turn refuses the card; played after the resume, the computer's turn keeps the clock
// stopped while it thinks.
TEST_F(ComputerTurnTest, APausedClockStaysStoppedWhileTheComputerThinks) {
    Timed("60");
    for (int t = 0; t < 7; ++t) d.Tick();
    game.TogglePause();
    ASSERT_EQ(screen()[CommandId::Pause].caption, "&Resume");
    Deal(LShape(), {ShiftedCells(LShape(), 3, 3), StraightRow()});
    PlayTurn();
    EXPECT_TRUE(shown.empty()) << "the paused turn plays no card";
    EXPECT_EQ(cards().CountOf(Side::Player), 3);
    game.TogglePause();
    PlayTurn();
    ASSERT_FALSE(shown.empty());
    for (const Shown& s : shown) EXPECT_FALSE(s.boardLive);
    // The player's next play then starts running, from zero.
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_EQ(game.clock().PlayElapsed(), 0);
    d.Tick();
    EXPECT_EQ(game.clock().PlayElapsed(), 1);
}

}  // namespace
}  // namespace zendrix
