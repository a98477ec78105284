// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: starting figure, five cards each, the counters and the state of a new game.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/present/texts.h"
#include "game_driver.h"
#include "storage/saved_game.h"

namespace zendrix::game_test {
namespace {

// Gives the place of the first shape equal to the figure as it stands, so a shifted or turned copy
// is not found. A figure that is not in the table gives -1, which the deal test below looks for in
// its set.
int ShapeIndexOf(const std::vector<Figure>& shapes, const Figure& figure) {
    const auto it = std::find(shapes.begin(), shapes.end(), figure);
    return it == shapes.end() ? -1 : static_cast<int>(it - shapes.begin());
}

// Counts the flags that are set, whichever shapes they belong to. A fresh deal marks eleven: the
// starting figure and two hands of five.
int UsedCount(const Game& game) {
    const auto& used = game.cards().ShapeUsed();
    return static_cast<int>(std::count(used.begin(), used.end(), true));
}

TEST(GameDeal, NewGameState) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    const Game& g = d.game;
    const Screen& s = g.screen();
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_TRUE(g.MayMoveStick());
    EXPECT_EQ(s.commentLine.text, "Select a stick to move or match a shape.");
    // The deck counter drops by the ten hand cards but not by the starting figure: twelve shapes
    // show 12 - 10 = 2, although only one shape is still unused.
    EXPECT_EQ(s.deckCount.text, " 2");
    EXPECT_EQ(s.playerCardCount.text, " 5");
    EXPECT_EQ(s.computerCardCount.text, " 5");
    EXPECT_EQ(s.discardCount.text, " 0");
    EXPECT_EQ(g.cards().CountOf(Side::Player), 5);
    EXPECT_EQ(g.cards().CountOf(Side::Computer), 5);
    EXPECT_EQ(g.cards().DeckCount(), 2);
    EXPECT_EQ(g.cards().DiscardCount(), 0);
    EXPECT_FALSE(s[CommandId::Pass].enabled);
    EXPECT_FALSE(s[CommandId::Undo].enabled);
    EXPECT_TRUE(s[CommandId::Rotate].enabled);
    EXPECT_TRUE(s[CommandId::MirrorLeftRight].enabled);
    EXPECT_TRUE(s[CommandId::MirrorTopBottom].enabled);
    EXPECT_EQ(s.playClockTicks.interval, 1000);
    EXPECT_TRUE(s.playClockTicks.running);
    EXPECT_FALSE(s.paradeTicks.running);
    EXPECT_EQ(s.paradeTicks.interval, 0);
    EXPECT_FALSE(s.dealPromptShown);
    // Without a time limit the clock box stays empty even though the one-second ticks run. The
    // game dealt with Options("30") below shows 00:00:00 instead.
    EXPECT_EQ(s.playClock.text, "");
    EXPECT_EQ(s[CommandId::Pause].caption, "&Pause");
    EXPECT_EQ(s.caption, "Zendrix");
    EXPECT_EQ(g.ShapesMatched(), 0);
    EXPECT_EQ(g.clock().ElapsedSeconds(), 0);
    EXPECT_EQ(s[CommandId::OtherHand].caption, "Computer's &cards");
    // The row has more places than a hand has cards, so the places from the sixth on must be both
    // hidden and disabled.
    for (int i = 0; i < kCardRowSize; ++i) {
        const CardPicture& card = s.cardRow[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.visible, i < 5) << i;
        EXPECT_EQ(card.enabled, i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(card.background, kPlayerCardColour);
            EXPECT_EQ(card.content, CardContent::Drawing);
        }
    }
    for (const StickView& stick : s.sticks) {
        EXPECT_EQ(stick.colour, kBlack);
        EXPECT_TRUE(stick.visible);
    }
}

TEST(GameDeal, CardsAlternateAndTheStartingFigureStandsWhereTheTableSaysIt) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options("30") + ShapesSection(shapes));
    d.Start();
    // The number has to be scripted before the deal, so that the expected order can be worked out
    // from the same number.
    d.ScriptDeal(kFreshDeal);
    d.Deal();
    const Game& g = d.game;
    // The order lists table indices by deck place. Place 0 is the starting figure, then the cards
    // go out in turn: the player gets places 1, 3, 5, 7, 9 and the computer 2, 4, 6, 8, 10.
    const DeckOrder order = DeckOrderOf(kFreshDeal, static_cast<int>(shapes.size()));
    const auto shape = [&](std::size_t place) { return shapes[static_cast<std::size_t>(order[place])]; };
    EXPECT_EQ(g.round().dealNumber, kFreshDeal);
    EXPECT_EQ(g.board().Sticks(), shape(0));
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.cards().HandOf(Side::Player)[i], shape(1 + 2 * i)) << i;
        EXPECT_EQ(g.cards().HandOf(Side::Computer)[i], shape(2 + 2 * i)) << i;
    }
    EXPECT_EQ(UsedCount(g), 11);
    // Place 11 is the one shape of the twelve that nobody received, so its flag must still be
    // clear.
    EXPECT_FALSE(g.cards().ShapeUsed()[static_cast<std::size_t>(order[11])]);
    EXPECT_EQ(g.screen().playClock.text, "00:00:00");
}

TEST(GameDeal, NoShapeDealtTwiceAndTheStartingShapeNeverDealt) {
    const std::vector<Figure> shapes = ChainShapes(55);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameDriver d(Options() + ShapesSection(shapes), seed);
        d.Start();
        d.Deal();
        const Cards& cards = d.game.cards();
        // The set starts with the board's shape and takes in both hands. A shape dealt twice, or
        // the starting shape dealt as a card, would leave fewer than eleven entries.
        std::set<int> seen{ShapeIndexOf(shapes, d.game.board().Sticks())};
        for (std::size_t i = 0; i < 5; ++i) {
            seen.insert(ShapeIndexOf(shapes, cards.HandOf(Side::Player)[i]));
            seen.insert(ShapeIndexOf(shapes, cards.HandOf(Side::Computer)[i]));
        }
        EXPECT_EQ(seen.size(), 11u) << "seed " << seed;
        // A figure missing from the table would enter the set as -1 and could pass for an eleventh
        // shape, so the size alone is not enough.
        EXPECT_EQ(seen.count(-1), 0u) << "seed " << seed;
        for (int index : seen) EXPECT_TRUE(cards.ShapeUsed()[static_cast<std::size_t>(index)]);
        EXPECT_EQ(d.game.screen().deckCount.text, " 45");
        EXPECT_EQ(cards.DeckCount(), 45);
    }
}

// The first and the last deal number deal, and the first and the last shape of the table can
// each start a game.
TEST(GameDeal, EndIndicesOfTheDeckCanBeDrawn) {
    const std::vector<Figure> shapes = DistinctShapes();
    for (const uint32_t number : {kFirstDealNumber, kLastDealNumber}) {
        GameDriver d(Options() + ShapesSection(shapes));
        d.Start();
        d.ScriptDeal(number);
        d.Deal();
        EXPECT_EQ(d.game.round().dealNumber, number);
    }
    // This part needs no game: it takes the order straight from each deal number and collects the
    // table index at place 0. Over 200 numbers both ends of a table of twelve, 0 and 11, must turn
    // up.
    std::set<int> starts;
    for (uint32_t number = 1; number <= 200; ++number) starts.insert(DeckOrderOf(number, 12)[0]);
    EXPECT_TRUE(starts.count(0) && starts.count(11));
}

TEST(GameDeal, TooSmallTableRefusesTheDeal) {
    std::vector<Figure> shapes = DistinctShapes();
    // Ten shapes are one short of the 1 + 5 + 5 that a deal uses, the largest table that is still
    // refused.
    shapes.resize(10);
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    d.Deal();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(d.host.messages[0].text,
              "The shape table holds 10 shapes. A game needs at least 11: a starting figure and five cards for "
              "each side.");
    EXPECT_FALSE(d.game.GameInProgress());
    EXPECT_EQ(d.game.cards().CountOf(Side::Player), 0);
    // The refused deal takes no cards, so the counter still shows the whole table.
    EXPECT_EQ(d.game.screen().deckCount.text, " 10");
    EXPECT_TRUE(d.game.screen().paradeTicks.running);  // the parade goes on
    EXPECT_FALSE(d.game.screen().playClockTicks.running);
}

TEST(GameDeal, ElevenShapesDealWithOneInTheDeckCounter) {
    std::vector<Figure> shapes = DistinctShapes();
    // The smallest table that can be dealt. All eleven shapes are marked used, yet the counter
    // shows 11 - 10 = 1.
    shapes.resize(11);
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    d.Deal();
    EXPECT_TRUE(d.game.GameInProgress());
    EXPECT_EQ(d.game.screen().deckCount.text, " 1");
    EXPECT_EQ(UsedCount(d.game), 11);
}

// A load deals the saved game as it was instead of new cards, and its deal asks nothing but
// tells that the game was restored.
TEST(GameDeal, RestoreModeKeepsTheLoadedGameAndAsksNothing) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options("30") + ShapesSection(shapes));
    d.Start();
    d.Deal();
    Game& g = d.game;
    // Four seconds and one matched shape give the running game values other than zero, so the
    // zeros expected after the load prove a reset.
    for (int t = 0; t < 4; ++t) d.Tick();
    // With the card's own figure on the board, the card matches without a move.
    d.SetBoard(g.cards().HandOf(Side::Player)[0]);
    g.PlayCard(0);
    ASSERT_EQ(g.ShapesMatched(), 1);
    ASSERT_EQ(g.clock().ElapsedSeconds(), 4);
    // The message checks after the load count from the start of the list, so it has to be empty
    // here.
    ASSERT_TRUE(d.host.messages.empty());
    // What a load leaves behind: hands, counts, used shapes and the board figure.
    SavedGame saved;
    saved.PlayerHand[0] = shapes[4];
    saved.PlayerHand[1] = shapes[5];
    saved.ComputerHand[0] = shapes[6];
    // These counts differ from the 5, 5, 2 and 0 of a fresh deal, so a load that dealt new cards
    // would show up in the counters.
    saved.PlayerCardCount = 2;
    saved.ComputerCardCount = 1;
    saved.DeckCount = 3;
    saved.DiscardCount = 6;
    // Ten flags, not the eleven of a fresh deal, let UsedCount tell the restored table from a new
    // one.
    for (std::size_t i = 0; i < 10; ++i) saved.ShapeUsed[i] = true;
    saved.BoardFigure = shapes[9];
    saved.DateText = SaveDateText(d.host.today);
    saved.TimeText = SaveTimeText(d.host.today);
    // The saved game must be in the driver's profile before LoadSavedGame runs.
    ASSERT_TRUE(WriteSavedGame(d.profile, saved));
    g.LoadSavedGame();

    // The load asks whether to end the game in progress; its deal asks nothing more.
    ASSERT_EQ(d.host.messages.size(), 2u);
    EXPECT_EQ(d.host.messages[0].text, text::kEndGame);
    EXPECT_EQ(d.host.messages[1].text, "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.");
    EXPECT_EQ(d.host.messages[1].icon, Icon::Information);
    EXPECT_EQ(d.host.messages[1].buttons, Buttons::Ok);
    const Screen& s = g.screen();
    EXPECT_EQ(g.board().Sticks(), shapes[9]);
    EXPECT_EQ(g.cards().HandOf(Side::Player)[1], shapes[5]);
    EXPECT_EQ(s.deckCount.text, " 3");
    EXPECT_EQ(s.playerCardCount.text, " 2");
    EXPECT_EQ(s.computerCardCount.text, " 1");
    EXPECT_EQ(s.discardCount.text, " 6");
    EXPECT_TRUE(s.cardRow[1].visible);
    EXPECT_FALSE(s.cardRow[2].visible);
    EXPECT_EQ(UsedCount(g), 10);
    EXPECT_EQ(g.ShapesMatched(), 0);
    // The four seconds of the abandoned game do not carry over; the next tick brings the clock to
    // one second.
    EXPECT_EQ(g.clock().ElapsedSeconds(), 0);
    EXPECT_EQ(s.commentLine.text, "Select a stick to move or match a shape.");
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_TRUE(g.MayMoveStick());
    EXPECT_EQ(s.playClock.text, "00:00:00");
    d.Tick();
    EXPECT_EQ(s.playClock.text, "00:00:01");
    // The restore is over: the next deal is a plain one, with new cards and no restore message.
    d.Deal();
    // The third message is only the question about ending the restored game, which counts as one
    // in progress.
    ASSERT_EQ(d.host.messages.size(), 3u);
    EXPECT_EQ(d.host.messages[2].text, text::kEndGame);
    EXPECT_EQ(g.cards().CountOf(Side::Player), 5);
    EXPECT_EQ(g.cards().CountOf(Side::Computer), 5);
}

// A deal chosen while a pass waits for the computer's turn ends the pass: the computer never
// plays that turn, and the new game starts with five fresh cards on each side.
TEST(GameDeal, DealWhileAPassWaitsEndsThePassBeforeTheComputersTurn) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    d.Deal();
    Game& g = d.game;
    // Pass is disabled after a fresh deal, so the test first clicks twice on a known figure and
    // makes sure that this enabled it.
    d.SetBoard(kHook);
    d.Click(2750, 1000);
    d.Click(1100, 1900);
    ASSERT_TRUE(g.screen()[CommandId::Pass].enabled);

    // Holding the host's replies must start before the pass. Otherwise the pass would not be left
    // waiting, and there would be no turn for the deal to interrupt.
    d.host.hold = true;
    g.Pass();
    ASSERT_TRUE(g.Waiting());
    ASSERT_EQ(g.screen().commentLine.text, "You passed? So sorry...");
    // The pass has already added a sixth card to the hand, so the five cards and the deck count of
    // 2 checked afterwards must come from the new deal.
    ASSERT_EQ(g.cards().CountOf(Side::Player), 6);
    DealOverTheWaitingTurn(d);

    ExpectTheFreshGameOfThatDeal(d, shapes);
    EXPECT_EQ(g.cards().DeckCount(), 2);
    for (int i = 0; i < kCardRowSize; ++i)
        EXPECT_EQ(g.screen().cardRow[static_cast<std::size_t>(i)].enabled, i < 5) << i;
}

}  // namespace
}  // namespace zendrix::game_test
