// The deal: starting figure, five cards each, the counters and the state of a new game.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

int ShapeIndexOf(const std::vector<Figure>& shapes, const Figure& figure) {
    const auto it = std::find(shapes.begin(), shapes.end(), figure);
    return it == shapes.end() ? -1 : static_cast<int>(it - shapes.begin());
}

TEST(GameDeal, NewGameState) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    const Game& g = d.game;
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_TRUE(g.MayMoveStick);
    EXPECT_EQ(g.Comment1.text, "Select a stick to move or match a shape.");
    EXPECT_EQ(g.CardsRemaining.text, " 2");
    EXPECT_EQ(g.YourHandRemaining.text, " 5");
    EXPECT_EQ(g.MyHandRemaining.text, " 5");
    EXPECT_EQ(g.Discards.text, " 0");
    EXPECT_EQ(g.PlayerCardCount, 5);
    EXPECT_EQ(g.ComputerCardCount, 5);
    EXPECT_EQ(g.DeckCount, 2);
    EXPECT_EQ(g.DiscardCount, 0);
    EXPECT_FALSE(g.Button_Pass.enabled);
    EXPECT_FALSE(g.Button_Undo.enabled);
    EXPECT_TRUE(g.Button_Rotate.enabled);
    EXPECT_TRUE(g.Button_HFlip.enabled);
    EXPECT_TRUE(g.Button_VFlip.enabled);
    EXPECT_EQ(g.Timer1.interval, 1000);
    EXPECT_TRUE(g.Timer1.enabled);
    EXPECT_FALSE(g.Timer2.enabled);
    EXPECT_EQ(g.Timer2.interval, 0);
    EXPECT_FALSE(g.PromptShown);
    EXPECT_EQ(g.TimeBox.text, "");
    EXPECT_EQ(g.Menu_Pause.caption, "&Pause");
    EXPECT_EQ(g.Caption, "Zendrix");
    EXPECT_EQ(g.ShapesMatched, 0);
    EXPECT_EQ(g.ElapsedSeconds, 0);
    EXPECT_EQ(g.Menu_SeeCards.caption, "Computer's &cards");
    for (int i = 0; i < CardRowSize; ++i) {
        const CardPicture& card = g.CARD[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.visible, i < 5) << i;
        EXPECT_EQ(card.enabled, i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(card.background, kPlayerCardColour);
            EXPECT_EQ(card.content, CardContent::Drawing);
        }
    }
    for (const StickLine& stick : g.board.Stick) {
        EXPECT_EQ(stick.colour, kBlack);
        EXPECT_TRUE(stick.visible);
    }
}

TEST(GameDeal, CardsAlternateAndTheStartingFigureStandsWhereTheTableSaysIt) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options("30") + ShapesSection(shapes));
    d.Start();
    d.ScriptShapes({7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10});
    d.Deal();
    const Game& g = d.game;
    EXPECT_EQ(g.board.ToFigure(), shapes[7]);
    const std::array<int, 5> player{0, 2, 4, 6, 9};
    const std::array<int, 5> computer{1, 3, 5, 8, 10};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.PlayerHand[i], shapes[static_cast<std::size_t>(player[i])]) << i;
        EXPECT_EQ(g.ComputerHand[i], shapes[static_cast<std::size_t>(computer[i])]) << i;
    }
    EXPECT_EQ(std::count(g.ShapeUsed.begin(), g.ShapeUsed.end(), true), 11);
    EXPECT_FALSE(g.ShapeUsed[11]);
    EXPECT_EQ(g.TimeBox.text, "00:00:00");
}

TEST(GameDeal, NoShapeDealtTwiceAndTheStartingShapeNeverDealt) {
    const std::vector<Figure> shapes = ChainShapes(55);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameDriver d(Options() + ShapesSection(shapes), seed);
        d.Start();
        d.Deal();
        std::set<int> seen{ShapeIndexOf(shapes, d.game.board.ToFigure())};
        for (std::size_t i = 0; i < 5; ++i) {
            seen.insert(ShapeIndexOf(shapes, d.game.PlayerHand[i]));
            seen.insert(ShapeIndexOf(shapes, d.game.ComputerHand[i]));
        }
        EXPECT_EQ(seen.size(), 11u) << "seed " << seed;
        EXPECT_EQ(seen.count(-1), 0u) << "seed " << seed;
        for (int index : seen) EXPECT_TRUE(d.game.ShapeUsed[static_cast<std::size_t>(index)]);
        EXPECT_EQ(d.game.CardsRemaining.text, " 45");
        EXPECT_EQ(d.game.DeckCount, 45);
    }
}

TEST(GameDeal, EndIndicesOfTheDeckCanBeDrawn) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    d.ScriptShapes({0, 11});
    d.Deal();
    EXPECT_EQ(d.game.board.ToFigure(), shapes[0]);
    EXPECT_EQ(d.game.PlayerHand[0], shapes[11]);
}

TEST(GameDeal, TooSmallTableRefusesTheDeal) {
    std::vector<Figure> shapes = DistinctShapes();
    shapes.resize(10);
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    d.Deal();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(d.host.messages[0].text,
              "The shape table holds 10 shapes. A game needs at least 11: a starting figure and five cards for "
              "each side.");
    EXPECT_FALSE(d.game.GameInProgress);
    EXPECT_EQ(d.game.PlayerCardCount, 0);
    EXPECT_EQ(d.game.CardsRemaining.text, " 10");
    EXPECT_TRUE(d.game.Timer2.enabled);  // the parade goes on
    EXPECT_FALSE(d.game.Timer1.enabled);
}

TEST(GameDeal, ElevenShapesDealWithOneInTheDeckCounter) {
    std::vector<Figure> shapes = DistinctShapes();
    shapes.resize(11);
    GameDriver d(Options() + ShapesSection(shapes));
    d.Start();
    d.Deal();
    EXPECT_TRUE(d.game.GameInProgress);
    EXPECT_EQ(d.game.CardsRemaining.text, " 1");
    EXPECT_EQ(std::count(d.game.ShapeUsed.begin(), d.game.ShapeUsed.end(), true), 11);
}

TEST(GameDeal, RestoreModeKeepsTheLoadedGameAndAsksNothing) {
    const std::vector<Figure> shapes = DistinctShapes();
    GameDriver d(Options("30") + ShapesSection(shapes));
    d.Start();
    d.Deal();
    Game& g = d.game;
    for (int t = 0; t < 4; ++t) d.Tick();
    g.ShapesMatched = 3;
    // What a load leaves behind: hands, counts, used shapes and the board figure.
    g.ClearDeal();
    g.PlayerHand[0] = shapes[4];
    g.PlayerHand[1] = shapes[5];
    g.ComputerHand[0] = shapes[6];
    g.PlayerCardCount = 2;
    g.ComputerCardCount = 1;
    g.DeckCount = 3;
    g.DiscardCount = 6;
    for (std::size_t i = 0; i < 10; ++i) g.ShapeUsed[i] = true;
    d.SetBoard(shapes[9]);
    g.RestoringGame = true;
    g.RestoreMessage = "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.";
    d.Deal();

    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Information);
    EXPECT_EQ(d.host.messages[0].buttons, Buttons::Ok);
    EXPECT_EQ(g.RestoreMessage, "");
    EXPECT_FALSE(g.RestoringGame);
    EXPECT_EQ(g.board.ToFigure(), shapes[9]);
    EXPECT_EQ(g.PlayerHand[1], shapes[5]);
    EXPECT_EQ(g.CardsRemaining.text, " 3");
    EXPECT_EQ(g.YourHandRemaining.text, " 2");
    EXPECT_EQ(g.MyHandRemaining.text, " 1");
    EXPECT_EQ(g.Discards.text, " 6");
    EXPECT_TRUE(g.CARD[1].visible);
    EXPECT_FALSE(g.CARD[2].visible);
    EXPECT_EQ(std::count(g.ShapeUsed.begin(), g.ShapeUsed.end(), true), 10);
    EXPECT_EQ(g.ShapesMatched, 0);
    EXPECT_EQ(g.ElapsedSeconds, 0);
    EXPECT_EQ(g.Comment1.text, "Select a stick to move or match a shape.");
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_TRUE(g.MayMoveStick);
    EXPECT_EQ(g.TimeBox.text, "00:00:00");
    d.Tick();
    EXPECT_EQ(g.TimeBox.text, "00:00:01");
}

}  // namespace
}  // namespace zendrix::game_test
