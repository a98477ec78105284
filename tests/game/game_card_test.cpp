// Playing a card, the player's win, the computer's win and the winner's banner.

#include <gtest/gtest.h>

#include "case_names.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Deals a known game from the twelve distinct shapes: the board starts on shape 7, the player
// holds 0, 2, 4, 6, 9 and the computer 1, 3, 5, 8, 10.
class CardPlay : public ::testing::Test {
protected:
    explicit CardPlay(const std::string& timer = "0") : d(Options(timer) + ShapesSection(DistinctShapes())) {
        d.Start();
        d.ScriptShapes({7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10});
        d.Deal();
    }
    // Leaves the player one card, shape k, and the board on that shape moved elsewhere.
    void OneCardLeftMatchingTheBoard(int k = 2) {
        Game& g = d.game;
        g.PlayerHand[0] = DistinctShapes()[static_cast<std::size_t>(k)];
        g.PlayerCardCount = 1;
        g.ShowHand(0, 1, g.PlayerHand, 'U');
        d.SetBoard(Shifted(g.PlayerHand[0], 500, 1500));
    }
    GameDriver d;
};

class TimedCardPlay : public CardPlay {
protected:
    TimedCardPlay() : CardPlay("60") {}
};

TEST_F(CardPlay, TranslateMatchesButAQuarterTurnDoesNotUntilTurnedBack) {
    Game& g = d.game;
    d.SetBoard(Shifted(g.PlayerHand[1], 1000, 500));  // shape 2, the staircase
    g.ShapeMatchesCard(g.PlayerHand, 1);
    EXPECT_TRUE(g.ShapeMatched);
    g.ShapeMatchesCard(g.PlayerHand, 0);
    EXPECT_FALSE(g.ShapeMatched);
    g.Button_Rotate_Click();
    g.ShapeMatchesCard(g.PlayerHand, 1);
    EXPECT_FALSE(g.ShapeMatched);
    for (int turn = 0; turn < 3; ++turn) g.Button_Rotate_Click();
    g.ShapeMatchesCard(g.PlayerHand, 1);
    EXPECT_TRUE(g.ShapeMatched);
}

TEST_F(CardPlay, NonMatchingCardTwiceGivesTwoBeepsAndTheSameMessage) {
    Game& g = d.game;
    for (int click = 0; click < 2; ++click) {
        g.CARD_Click(3);
        EXPECT_EQ(g.Comment1.text, "Sorry, your shape doesn't match. Try again or PASS.");
    }
    EXPECT_EQ(d.host.beeps, 2);
    EXPECT_EQ(g.ShapesMatched, 0);
    EXPECT_EQ(g.PlayerCardCount, 5);
    EXPECT_EQ(g.DiscardCount, 0);
    EXPECT_TRUE(g.MayMoveStick);
    EXPECT_TRUE(g.Menu_Save.enabled);
    EXPECT_EQ(g.board.ToFigure(), DistinctShapes()[7]);
}

TEST_F(CardPlay, MatchingCardWithoutAMoveIsPlayedAndTheComputerAnswers) {
    Game& g = d.game;
    const Figure played = g.PlayerHand[1];
    d.SetBoard(Shifted(played, 500, 500));
    std::string commentDuringPlay;
    d.host.onEvents = [&] {
        if (commentDuringPlay.empty()) commentDuringPlay = g.Comment1.text;
    };
    g.CARD_Click(1);
    EXPECT_EQ(commentDuringPlay, "Good work!");
    EXPECT_EQ(g.ShapesMatched, 1);
    EXPECT_EQ(g.PlayerCardCount, 4);
    EXPECT_EQ(g.YourHandRemaining.text, " 4");
    EXPECT_NE(g.PlayerHand[1], played);
    EXPECT_GE(g.DiscardCount, 1);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_TRUE(g.Menu_Save.enabled);
    // The computer has played; the player's next turn has begun.
    EXPECT_NE(g.Comment1.text, "Good work!");
    EXPECT_FALSE(g.Button_Undo.enabled);
    EXPECT_FALSE(g.Button_Pass.enabled);
    EXPECT_TRUE(g.MayMoveStick);
    EXPECT_EQ(g.SelectedStick, 0);
    for (int i = 0; i < CardRowSize; ++i) {
        const CardPicture& card = g.CARD[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.visible && card.enabled, i < 4) << i;
        if (i < 4) {
            EXPECT_EQ(card.background, kPlayerCardColour) << i;
        }
    }
}

TEST_F(CardPlay, HiddenOrFaceUpComputerCardsTakeNoClick) {
    Game& g = d.game;
    g.CARD_Click(7);  // beyond the hand
    g.Menu_SeeCards_Click();
    d.SetBoard(g.ComputerHand[0]);
    g.CARD_Click(0);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(g.ComputerCardCount, 5);
    EXPECT_FALSE(g.Menu_Save.enabled);
}

TEST_F(TimedCardPlay, PlayerWinsWithTheLastCard) {
    Game& g = d.game;
    for (int t = 0; t < 5; ++t) d.Tick();
    OneCardLeftMatchingTheBoard();
    struct AtScores {
        bool pending = false;
        std::string time, caption;
    } seen;
    d.host.onDialog = [&](Dialog dialog) {
        ASSERT_EQ(dialog, Dialog::Scores);
        seen = {g.ScoreEntryPending, g.TimeBox.text, g.Caption};
    };
    g.CARD_Click(0);

    EXPECT_EQ(d.host.beeps, 5);
    EXPECT_EQ(g.Comment1.text, "You're so good!");
    EXPECT_EQ(g.Winner, 1);
    EXPECT_EQ(g.ShapesMatched, 1);
    EXPECT_EQ(g.YourHandRemaining.text, " 0");
    EXPECT_EQ(g.Discards.text, " 1");
    EXPECT_EQ(g.Timer4.interval, 150);
    EXPECT_TRUE(g.Timer4.enabled);
    EXPECT_FALSE(g.Menu_Save.enabled);
    for (const CardPicture& card : g.CARD) EXPECT_FALSE(card.visible);
    ASSERT_EQ(d.host.dialogs.size(), 1u);
    EXPECT_TRUE(seen.pending);
    EXPECT_EQ(seen.time, "00:00:05");
    EXPECT_EQ(seen.caption, "Zendrix - Paused");
    EXPECT_FALSE(g.ScoreEntryPending);
    EXPECT_EQ(g.ElapsedSeconds, 5);
    // The finished game is closed like one the computer won: frozen board and clock.
    EXPECT_FALSE(g.GameInProgress);
    EXPECT_FALSE(g.Timer1.enabled);
    EXPECT_FALSE(g.MayMoveStick);
    EXPECT_FALSE(g.Button_Pass.enabled);
    EXPECT_FALSE(g.Button_Undo.enabled);
    EXPECT_FALSE(g.Button_Rotate.enabled);
    EXPECT_EQ(g.TimeBox.text, "00:00:05");
    g.TogglePause();
    g.Menu_Game_Click();
    EXPECT_FALSE(g.Menu_Pause.enabled);
    d.Tick();
    EXPECT_EQ(g.TimeBox.text, "00:00:05");
    // A new deal asks nothing.
    const std::size_t messages = d.host.messages.size();
    d.Deal();
    EXPECT_EQ(d.host.messages.size(), messages);
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_EQ(g.Winner, 0);
    EXPECT_FALSE(g.Timer4.enabled);
    EXPECT_EQ(g.Caption, "Zendrix");
}

TEST_F(CardPlay, UntimedWinFreezesTheBoardToo) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    g.CARD_Click(0);
    EXPECT_EQ(g.Winner, 1);
    EXPECT_FALSE(g.Timer1.enabled);
    EXPECT_EQ(g.Caption, "Zendrix");
    EXPECT_EQ(d.host.dialogs, std::vector<Dialog>{Dialog::Scores});
    const Figure before = g.board.ToFigure();
    d.Click(static_cast<float>(g.board.Stick[0].X1 + 250), static_cast<float>(g.board.Stick[0].Y1));
    EXPECT_EQ(g.SelectedStick, 0);
    EXPECT_EQ(g.board.ToFigure(), before);
}

TEST_F(CardPlay, WinningWithAStickStillSelectedReleasesIt) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    const StickLine& first = g.board.Stick[0];
    if (first.X1 != first.X2) {
        d.Click(static_cast<float>(first.X1 + 250), static_cast<float>(first.Y1));
    } else {
        d.Click(static_cast<float>(first.X1), static_cast<float>(first.Y1 + 250));
    }
    ASSERT_EQ(g.SelectedStick, 1);
    g.CARD_Click(0);
    EXPECT_EQ(g.SelectedStick, 0);
    EXPECT_EQ(g.board.Stick[0].colour, kBlack);
}

// The tick that ends the play's time arrives while the played card is shown.
struct LateTickCase {
    const char* name;
    int16_t cardsBefore;
    int16_t cardsAfter;
};

class LateTick : public TimedCardPlay, public ::testing::WithParamInterface<LateTickCase> {};

TEST_P(LateTick, ThePlayedCardCountsAndNoTimeOutFollows) {
    Game& g = d.game;
    for (int t = 0; t < 59; ++t) d.Tick();
    if (GetParam().cardsBefore == 1) {
        OneCardLeftMatchingTheBoard();
    } else {
        d.SetBoard(g.PlayerHand[0]);
    }
    bool ticked = false;
    d.host.onEvents = [&] {
        if (ticked || g.Comment1.text != "Good work!") return;
        ticked = true;
        d.Tick();
    };
    g.CARD_Click(0);
    ASSERT_TRUE(ticked);
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_EQ(g.ShapesMatched, 1);
    EXPECT_EQ(g.PlayerCardCount, GetParam().cardsAfter);
    EXPECT_EQ(g.Winner, GetParam().cardsAfter == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, LateTick,
                         ::testing::Values(LateTickCase{"LastCard", 1, 0}, LateTickCase{"FiveCards", 5, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(CardPlay, CardClicksDuringThePlayAreRefused) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    int reentries = 0;
    d.host.onEvents = [&] {
        if (reentries++ == 0) g.CARD_Click(0);  // a second click while the first one is shown
    };
    g.CARD_Click(0);
    EXPECT_EQ(g.ShapesMatched, 1);
    EXPECT_EQ(g.DiscardCount, 1);
    EXPECT_EQ(g.PlayerCardCount, 0);
}

TEST_F(CardPlay, PlayerBannerSpellsYouWinOnEightCards) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    g.CARD_Click(0);
    const int parade = g.ParadeShape;
    g.Timer4_Timer();
    const std::string banner = "YOU WIN!";
    for (std::size_t i = 0; i < CardRowSize; ++i) {
        const CardPicture& card = g.CARD[i];
        if (i >= banner.size()) {
            EXPECT_FALSE(card.visible) << i;
            continue;
        }
        EXPECT_TRUE(card.visible);
        EXPECT_FALSE(card.enabled);
        EXPECT_EQ(card.content, CardContent::Letter);
        EXPECT_EQ(card.letter, banner[i]);
        EXPECT_EQ(card.fontSize, 30);
        EXPECT_EQ(card.background, kPalette[12]);
        EXPECT_EQ(card.letterColour, kPalette[15]);
    }
    EXPECT_EQ(g.ParadeShape, parade + 1);
    Figure shown = g.board.ToFigure();
    Figure expected = g.shapes.Shapes[static_cast<std::size_t>(parade)];
    NormalizeFigure(shown);
    NormalizeFigure(expected);
    EXPECT_TRUE(FiguresEqual(shown, expected));
    g.Timer4_Timer();
    EXPECT_EQ(g.CARD[0].background, kPalette[15]);
    EXPECT_EQ(g.CARD[0].letterColour, kPalette[12]);
    g.Timer4_Timer();
    EXPECT_EQ(g.CARD[7].background, kPalette[12]);
}

// A deal that arrives during any of the event runs of a banner tick ("YOU WIN!": one before the
// banner, two per letter, one before the parade step and two inside it) keeps its hand and figure.
class DealDuringTheBanner : public CardPlay, public ::testing::WithParamInterface<int> {};

TEST_P(DealDuringTheBanner, StopsItBeforeItPaintsOverTheHandOrTheBoard) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    g.CARD_Click(0);
    int events = 0;
    Figure dealt{};
    d.host.onEvents = [&] {
        if (++events != GetParam()) return;
        g.Menu_Deal_Click();
        dealt = g.board.ToFigure();
    };
    g.Timer4_Timer();
    ASSERT_GE(events, GetParam());
    EXPECT_EQ(g.Winner, 0);
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_EQ(g.board.ToFigure(), dealt);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.CARD[i].content, CardContent::Drawing) << i;
        EXPECT_EQ(g.CARD[i].background, kPlayerCardColour) << i;
    }
    EXPECT_FALSE(g.CARD[5].visible);
}

INSTANTIATE_TEST_SUITE_P(EventRuns, DealDuringTheBanner, ::testing::Range(1, 21),
                         [](const auto& test) { return CaseName(test.index, "at_run", test.param); });

struct ComputerWinCase {
    const char* name;
    std::string timer;
    const char* timeBox;
};

class ComputerWin : public ::testing::TestWithParam<ComputerWinCase> {};

TEST_P(ComputerWin, ResetsTheWindowAndShowsIWin) {
    GameDriver d(Options(GetParam().timer) + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Game& g = d.game;
    g.LastMoveFigures[0] = g.board.ToFigure();
    g.Caption = "Zendrix - Thinking...";
    g.ComputerWins();
    EXPECT_EQ(d.host.beeps, 5);
    EXPECT_EQ(g.Winner, 2);
    EXPECT_TRUE(g.ComputerWon);
    EXPECT_FALSE(g.ComputerThinking);
    EXPECT_EQ(g.Comment1.text, "OH BABY! OH BABY!");
    EXPECT_EQ(g.TimeBox.text, std::string(GetParam().timeBox));
    EXPECT_EQ(g.Caption, "Zendrix - Thinking...");
    EXPECT_EQ(g.CardsRemaining.text, " 12");
    EXPECT_EQ(g.YourHandRemaining.text, "0");
    EXPECT_EQ(g.MyHandRemaining.text, "0");
    EXPECT_EQ(g.Discards.text, "0");
    EXPECT_FALSE(g.GameInProgress);
    EXPECT_FALSE(g.Timer1.enabled);
    EXPECT_FALSE(g.Menu_Save.enabled);
    EXPECT_FALSE(g.Menu_SeeLastPlay.enabled);
    EXPECT_EQ(g.LastMoveFigures[0], Figure{});
    EXPECT_EQ(g.Menu_Pause.caption, "&Pause");
    EXPECT_TRUE(g.Timer4.enabled);
    g.Timer4_Timer();
    const std::string banner = "I WIN!";
    for (std::size_t i = 0; i < CardRowSize; ++i) {
        EXPECT_EQ(g.CARD[i].visible, i < banner.size()) << i;
        if (i < banner.size()) {
            EXPECT_EQ(g.CARD[i].letter, banner[i]);
        }
    }
    const std::size_t messages = d.host.messages.size();
    d.Deal();
    EXPECT_EQ(d.host.messages.size(), messages);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ComputerWin,
                         ::testing::Values(ComputerWinCase{"Timed", "45", "00.00.00"},
                                           ComputerWinCase{"Untimed", "0", ""}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GameHand, RowShowsOnlyTenCardsAndRemoveCloses) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Game& g = d.game;
    const std::vector<Figure> shapes = DistinctShapes();
    for (std::size_t i = 0; i < 11; ++i) g.PlayerHand[i] = shapes[i];
    g.PlayerCardCount = 11;
    g.ShowHand(0, 11, g.PlayerHand, 'U');
    for (const CardPicture& card : g.CARD) EXPECT_TRUE(card.visible && card.enabled);
    g.RemoveCard(g.PlayerHand, 0);
    g.PlayerCardCount = 10;
    EXPECT_EQ(g.PlayerHand[0], shapes[1]);
    EXPECT_EQ(g.PlayerHand[9], shapes[10]);
    EXPECT_EQ(g.Discards.text, " 1");
    g.ShowHand(0, 3, g.PlayerHand, 'X');
    EXPECT_EQ(g.CARD[2].content, CardContent::CardBack);
    EXPECT_FALSE(g.CARD[2].enabled);
    EXPECT_FALSE(g.CARD[3].visible);
    EXPECT_EQ(g.Menu_SeeCards.caption, "&Your Cards");
}

TEST(GameHand, SeeCardsSwitchesBetweenTheHands) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Game& g = d.game;
    g.Menu_SeeCards_Click();
    EXPECT_EQ(g.Menu_SeeCards.caption, "&Your Cards");
    EXPECT_EQ(g.CARD[0].background, kComputerCardColour);
    EXPECT_FALSE(g.CARD[0].enabled);
    g.Menu_SeeCards_Click();
    EXPECT_EQ(g.Menu_SeeCards.caption, "Computer's &cards");
    EXPECT_TRUE(g.CARD[0].enabled);
    g.ComputerCardCount = 0;
    g.Menu_SeeCards_Click();
    EXPECT_EQ(d.host.LastMessage(), "Computer has no cards");
    EXPECT_EQ(d.host.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(g.Menu_SeeCards.caption, "Computer's &cards");
}

}  // namespace
}  // namespace zendrix::game_test
