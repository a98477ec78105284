// Passing, the question before a running game is ended, pausing and the play clock.

#include <gtest/gtest.h>

#include <algorithm>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {


class TurnFlow : public ::testing::Test {
protected:
    void Begin(const std::string& timer, const std::string& confirm = "YES") {
        d = std::make_unique<GameDriver>(Options(timer, confirm) + ShapesSection(DistinctShapes()));
        d->Start();
        d->Deal();
    }
    Game& g() { return d->game; }
    // One legal stick move, after which PASS is possible.
    void MoveAStick() {
        d->SetBoard(kHook);
        d->Click(2750, 1000);
        d->Click(1100, 1900);
        ASSERT_TRUE(g().Button_Pass.enabled);
    }
    // What the game showed when it let events run just before the computer's turn.
    struct Seen {
        int16_t deck = -1, playerCards = -1;
        std::string comment, deckLabel, caption;
        bool clockRunning = false;
    };
    void WatchThePass() {
        d->host.onEvents = [this] {
            if (g().Comment1.text == "You passed? So sorry...")
                seen = {g().DeckCount, g().PlayerCardCount, g().Comment1.text, g().CardsRemaining.text,
                        g().Caption, g().Timer1.enabled};
        };
    }
    Seen seen;
    std::unique_ptr<GameDriver> d;
};

struct PassCase {
    const char* name;
    int16_t deckBefore;
    int16_t deckAfter;
    int16_t playerCards;
};

class PassRule : public TurnFlow, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassRule, DeckCountRunsOneAboveTheUndealtShapes) {
    Begin("0");
    g().DeckCount = GetParam().deckBefore;
    MoveAStick();
    WatchThePass();
    g().Button_Pass_Click();
    EXPECT_EQ(seen.comment, "You passed? So sorry...");
    EXPECT_EQ(seen.deck, GetParam().deckAfter);
    EXPECT_EQ(seen.deckLabel, " " + std::to_string(GetParam().deckAfter));
    EXPECT_EQ(seen.playerCards, GetParam().playerCards);
    EXPECT_EQ(g().PlayerCardCount, GetParam().playerCards);
    EXPECT_EQ(g().YourHandRemaining.text, " " + std::to_string(GetParam().playerCards));
    EXPECT_TRUE(g().Menu_Save.enabled);
    // The computer has played its turn and handed back.
    EXPECT_TRUE(g().GameInProgress);
    EXPECT_TRUE(g().MayMoveStick);
    EXPECT_FALSE(g().Button_Pass.enabled);
    EXPECT_FALSE(g().Button_Undo.enabled);
    EXPECT_TRUE(g().Button_Rotate.enabled);
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_NE(g().Comment1.text, "You passed? So sorry...");
    EXPECT_GE(g().DeckCount, 0);
    const int dealt = static_cast<int>(std::count(g().ShapeUsed.begin(), g().ShapeUsed.end(), true)) - 1;
    EXPECT_EQ(g().PlayerCardCount + g().ComputerCardCount + g().DiscardCount, dealt);
}

INSTANTIATE_TEST_SUITE_P(Decks, PassRule,
                         ::testing::Values(PassCase{"CardsLeft", 2, 1, 6}, PassCase{"DeckCountOne", 1, 0, 5},
                                           PassCase{"DeckCountZero", 0, 0, 5}),
                         [](const auto& test) { return std::string(test.param.name); });

// A loaded game can promise more cards than the deck holds, or hold a full hand: the pass then
// counts no card it did not draw.
TEST_F(TurnFlow, PassCountsOnlyACardThatWasDrawn) {
    Begin("0");
    std::fill(g().ShapeUsed.begin(), g().ShapeUsed.end(), true);
    g().DeckCount = 5;
    MoveAStick();
    WatchThePass();
    g().Button_Pass_Click();
    EXPECT_EQ(seen.playerCards, 5);
    EXPECT_EQ(seen.deck, 0);
    EXPECT_EQ(seen.deckLabel, " 0");
    EXPECT_EQ(g().YourHandRemaining.text, " 5");
}

TEST_F(TurnFlow, PassWithAFullHandAddsNoCard) {
    Begin("0");
    g().PlayerCardCount = kHandCapacity;
    MoveAStick();
    WatchThePass();
    g().Button_Pass_Click();
    EXPECT_EQ(seen.playerCards, kHandCapacity);
    EXPECT_LE(g().PlayerCardCount, kHandCapacity);
}

// What could arrive while the pass lets the message and the new card appear: a second click on
// PASS, a click on a matching card, a click on the board, the tick that ends the play's time.
struct PassIntruder {
    const char* name;
    void (*intrude)(GameDriver& d);
};

class PassReentry : public TurnFlow, public ::testing::WithParamInterface<PassIntruder> {};

TEST_P(PassReentry, NoSecondPassCardPlayOrMoveSlipsIn) {
    Begin("60");
    MoveAStick();
    g().PlayerHand[0] = g().board.ToFigure();  // a card the figure matches
    int passShown = 0, playShown = 0;
    d->host.onEvents = [&] {
        if (g().Comment1.text == "Good work!") ++playShown;
        if (g().Comment1.text != "You passed? So sorry...") return;
        if (++passShown == 1) GetParam().intrude(*d);
    };
    g().Button_Pass_Click();
    EXPECT_EQ(passShown, 1);
    EXPECT_EQ(playShown, 0);
    EXPECT_TRUE(d->host.messages.empty());
    EXPECT_EQ(g().PlayerCardCount, 6);
    EXPECT_EQ(g().ShapesMatched, 0);
    EXPECT_EQ(g().SelectedStick, 0);
    for (const StickLine& stick : g().board.Stick) EXPECT_EQ(stick.colour, kBlack);
    EXPECT_TRUE(g().MayMoveStick);
    EXPECT_TRUE(g().Timer1.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Events, PassReentry,
    ::testing::Values(PassIntruder{"SecondPass",
                                   [](GameDriver& d) {
                                       if (d.game.Button_Pass.enabled) d.game.Button_Pass_Click();
                                   }},
                      PassIntruder{"MatchingCard", [](GameDriver& d) { d.game.CARD_Click(0); }},
                      PassIntruder{"BoardClick",
                                   [](GameDriver& d) {
                                       const StickLine& stick = d.game.board.Stick[0];
                                       d.Click(static_cast<float>(stick.X1 + stick.X2) / 2,
                                               static_cast<float>(stick.Y1 + stick.Y2) / 2);
                                   }},
                      PassIntruder{"TimeOut",
                                   [](GameDriver& d) {
                                       d.host.clock += 59.0;
                                       d.Tick();
                                   }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TurnFlow, DealDuringARunningGameAsksAndNoKeepsEverything) {
    Begin("60");
    for (int t = 0; t < 3; ++t) d->Tick();
    const Hand hand = g().PlayerHand;
    const Figure figure = g().board.ToFigure();
    d->host.answers = {Answer::No};
    d->Deal();
    ASSERT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(d->host.messages[0].text, "End the current game?");
    EXPECT_EQ(d->host.messages[0].icon, Icon::Question);
    EXPECT_EQ(d->host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(d->host.messages[0].title, "Zendrix");
    EXPECT_EQ(g().PlayerHand, hand);
    EXPECT_EQ(g().board.ToFigure(), figure);
    EXPECT_EQ(g().CardsRemaining.text, " 2");
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(g().Menu_Pause.caption, "&Pause");
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:04");
}

TEST_F(TurnFlow, DealAnsweredYesStartsANewGame) {
    Begin("60");
    for (int t = 0; t < 3; ++t) d->Tick();
    MoveAStick();
    d->host.answers = {Answer::Yes};
    d->Deal();
    EXPECT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(g().TimeBox.text, "00:00:00");
    EXPECT_TRUE(g().MayMoveStick);
    EXPECT_FALSE(g().Button_Pass.enabled);
    EXPECT_TRUE(g().Timer1.enabled);
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:01");
}

TEST_F(TurnFlow, PausedGameStaysPausedWhenTheQuestionIsDeclined) {
    Begin("60");
    g().TogglePause();
    d->host.answers = {Answer::No};
    d->Deal();
    EXPECT_EQ(d->host.messages.size(), 1u);
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
}

TEST_F(TurnFlow, DealWithConfirmationOffNeverAsks) {
    Begin("60", "NO");
    d->Deal();
    EXPECT_TRUE(d->host.messages.empty());
    EXPECT_TRUE(g().GameInProgress);
}

TEST_F(TurnFlow, PauseAndResumeInATimedGame) {
    Begin("60");
    g().Menu_Pause_Click();
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
    EXPECT_EQ(g().Menu_Pause.caption, "&Resume");
    d->Click(2750, 1000);
    EXPECT_EQ(g().SelectedStick, 0);  // the paused board takes no clicks
    g().Menu_Pause_Click();
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(g().Menu_Pause.caption, "&Pause");
}

TEST_F(TurnFlow, PauseWhileTheComputerThinksSaysSo) {
    Begin("60");
    g().Comment1.text = "Hmmm... I'm thinking.";
    g().TogglePause();
    EXPECT_EQ(g().Caption, "Zendrix - Thinking...");
}

TEST_F(TurnFlow, UntimedGameHasNoPause) {
    Begin("0");
    g().Menu_Pause_Click();
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(g().Menu_Pause.caption, "&Pause");
    for (int t = 0; t < 5; ++t) d->Tick();
    EXPECT_EQ(g().TimeBox.text, "");
    EXPECT_EQ(g().ElapsedSeconds, 0);
}

TEST_F(TurnFlow, PlayPausedAtSevenSecondsShowsEightAtTheNextTick) {
    Begin("60");
    for (int t = 0; t < 7; ++t) d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:07");
    g().TogglePause();
    d->host.clock += 5000.4;
    d->Tick();  // the stopped clock does not tick
    g().TogglePause();
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:08");
    EXPECT_EQ(g().ElapsedSeconds, 8);
}

TEST_F(TurnFlow, ComputerTurnDuringAPauseKeepsTheClockStoppedAndTheNextPlayRuns) {
    Begin("60");
    for (int t = 0; t < 4; ++t) d->Tick();
    MoveAStick();
    g().TogglePause();
    bool clockRanWhileThinking = false;
    std::string captionWhileThinking;
    d->host.onEvents = [&] {
        if (!g().Comment1.text.starts_with("Hmmm")) return;
        clockRanWhileThinking = clockRanWhileThinking || g().Timer1.enabled;
        captionWhileThinking = g().Caption;
    };
    g().Button_Pass_Click();
    EXPECT_FALSE(clockRanWhileThinking);
    EXPECT_EQ(captionWhileThinking, "Zendrix - Thinking...");
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(g().Menu_Pause.caption, "&Pause");
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:01");
}

TEST_F(TurnFlow, PauseRightAfterTheComputerCountsTheNewPlayFromZero) {
    Begin("60");
    for (int t = 0; t < 40; ++t) d->Tick();
    MoveAStick();
    g().Button_Pass_Click();
    g().TogglePause();
    g().TogglePause();
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:01");
}

struct ExpiryCase {
    const char* name;
    std::string limit;
    int ticksBefore;  // ticks that do not expire
};

class TimeLimitExpiry : public TurnFlow, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(TimeLimitExpiry, ExpiresOnTheTickThatReachesTheLimit) {
    Begin(GetParam().limit);
    for (int t = 0; t < GetParam().ticksBefore; ++t) d->Tick();
    EXPECT_TRUE(d->host.messages.empty());
    d->Tick();
    ASSERT_FALSE(d->host.messages.empty());
    EXPECT_EQ(d->host.messages[0].text,
              "Sorry. The time limit has expired.\r\nYou get an extra card, and\r\nnow it's my turn to play.");
    EXPECT_EQ(d->host.messages[0].icon, Icon::Exclamation);
}

INSTANTIATE_TEST_SUITE_P(Limits, TimeLimitExpiry,
                         ::testing::Values(ExpiryCase{"OneSecond", "1", 0}, ExpiryCase{"OneMinute", "60", 59}),
                         [](const auto& test) { return std::string(test.param.name); });

struct TimeOutCase {
    const char* name;
    int16_t deckBefore;
    int16_t playerCards;  // right after the forced pass
};

class TimeOut : public TurnFlow, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOut, PassesForThePlayerAndStartsANewPlay) {
    Begin("5");
    g().DeckCount = GetParam().deckBefore;
    d->Click(static_cast<float>(g().board.Stick[0].X1 + g().board.Stick[0].X2) / 2,
             static_cast<float>(g().board.Stick[0].Y1 + g().board.Stick[0].Y2) / 2);
    ASSERT_EQ(g().SelectedStick, 1);
    WatchThePass();
    const int beeps = d->host.beeps;
    for (int t = 0; t < 5; ++t) d->Tick();
    EXPECT_EQ(d->host.beeps, beeps + 1);
    EXPECT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(seen.comment, "You passed? So sorry...");
    EXPECT_EQ(seen.playerCards, GetParam().playerCards);
    EXPECT_FALSE(seen.clockRunning);
    for (const StickLine& stick : g().board.Stick) EXPECT_EQ(stick.colour, kBlack);
    EXPECT_EQ(g().SelectedStick, 0);
    if (g().ComputerWon) return;
    EXPECT_EQ(g().TimeBox.text, "00:00:00");
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_TRUE(g().MayMoveStick);
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:01");
    EXPECT_EQ(g().ElapsedSeconds, 6);
}

INSTANTIATE_TEST_SUITE_P(Decks, TimeOut,
                         ::testing::Values(TimeOutCase{"CardsLeft", 2, 6}, TimeOutCase{"EmptyDeck", 0, 5}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TurnFlow, TimeOutThatLetsTheComputerWinLeavesTheClockOff) {
    Begin("5");
    // The computer's only card is the figure on the board.
    g().ComputerHand[0] = g().board.ToFigure();
    g().ComputerCardCount = 1;
    for (int t = 0; t < 5; ++t) d->Tick();
    EXPECT_TRUE(g().ComputerWon);
    EXPECT_EQ(g().Winner, 2);
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().TimeBox.text, "00.00.00");
    EXPECT_EQ(g().Comment1.text, "OH BABY! OH BABY!");
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00.00.00");
}

}  // namespace
}  // namespace zendrix::game_test
