// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Passing, the question before a running game is ended, pausing and the play clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Plays dealt games through the end of the player's turn, by PASS or by the time limit, and
// through the computer's answer, the pause and the question asked before a new deal. TurnFlow owns
// the driver that the tests share; Begin must come first, since the other helpers reach the game
// through it. The scripted host normally answers requests at once, so a whole pass with the
// computer's turn is over when the call returns. Setting hold keeps the replies back, which lets a
// test act in the middle of a turn, and ReplyNext or ReplyAll then moves the game on.
constexpr char kTimeLimitExpired[] =
    "Sorry. The time limit has expired.\r\nYou get an extra card, and\r\nnow it's my turn to play.";

class TurnFlow : public ::testing::Test {
protected:
    // Each call replaces the driver, and with it the game and the host. A timer of "0" means an
    // untimed game; confirm decides whether a deal over a running game asks first.
    void Begin(const std::string& timer, const std::string& confirm = "YES") {
        d = std::make_unique<GameDriver>(Options(timer, confirm) + ShapesSection(DistinctShapes()));
        d->Start();
        d->Deal();
    }
    Game& g() { return d->game; }
    const Screen& screen() { return d->game.screen(); }
    // Changes the position as a loaded game could hold it.
    template <typename Change>
    void Arrange(Change change) {
        // The change is made on a copy and handed back in one piece, so what the lambda leaves
        // alone keeps its current value.
        SavedGame position = d->game.Position();
        change(position);
        g().RestorePosition(position);
    }
    // One legal stick move, after which PASS is possible.
    void MoveAStick() {
        // The click positions fit this figure, so the board has to be set first. The first click
        // picks up a stick and the second puts it down.
        d->SetBoard(kHook);
        d->Click(2750, 1000);
        d->Click(1100, 1900);
        // A fatal check inside a helper leaves the helper and not the calling test, which runs on
        // with the failure recorded.
        ASSERT_TRUE(screen()[CommandId::Pass].enabled);
    }
    // What the game showed when it paused just before the computer's turn.
    struct Seen {
        // The -1 values cannot be real counts, so a pass that was not observed fails the
        // comparisons.
        int16_t deck = -1, playerCards = -1;
        std::string comment, deckLabel, caption;
        bool clockRunning = false;
    };
    // Takes the host's request hook and so replaces a hook set earlier; call it before the pass.
    // Requests made under another comment are ignored, so the snapshot survives the computer's
    // turn and holds the state at the last request that still showed the pass.
    void WatchThePass() {
        d->host.onRequest = [this](const ScriptedHost::Request&) {
            if (screen().commentLine.text == "You passed? So sorry...")
                seen = {g().cards().DeckCount(), g().cards().CountOf(Side::Player), screen().commentLine.text,
                        screen().deckCount.text, screen().caption, screen().playClockTicks.running};
        };
    }
    // No stick is left selected: each is black, but the one the computer just moved.
    void ExpectNoStickSelected() {
        // The ghost tells which stick the computer moved, if it moved one; that stick alone may
        // keep its own colour.
        const Ghost& ghost = screen().ghost;
        for (int i = 0; i < kSticks; ++i) {
            const bool moved = ghost.kind == GhostKind::ComputerMove && ghost.stick == i;
            EXPECT_EQ(screen().sticks[static_cast<std::size_t>(i)].colour, moved ? kMovedStickColour : kBlack) << i;
        }
    }
    // Counts one text among all messages so far, so other boxes do not disturb the result.
    int MessagesSaying(const std::string& text) const {
        return static_cast<int>(std::count_if(d->host.messages.begin(), d->host.messages.end(),
                                              [&](const MessageBox& box) { return box.text == text; }));
    }
    Seen seen;
    std::unique_ptr<GameDriver> d;
};

// The hand starts at five cards, so an expected 6 means that the pass drew one and 5 that it drew
// none.
struct PassCase {
    const char* name;
    int16_t deckBefore;
    int16_t deckAfter;
    // Expected both during the pass and after the computer's turn, which must not change the
    // player's hand.
    int16_t playerCards;
};

class PassRule : public TurnFlow, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassRule, DeckCountRunsOneAboveTheUndealtShapes) {
    Begin("0");
    // A count of 2 stands for one card to draw: it drops to 1 and the hand grows to 6. A count of
    // 1 drops to 0 without a card, and 0 stays at 0 instead of going negative.
    Arrange([this](SavedGame& p) { p.DeckCount = GetParam().deckBefore; });
    MoveAStick();
    WatchThePass();
    g().Pass();
    EXPECT_EQ(seen.comment, "You passed? So sorry...");
    EXPECT_EQ(seen.deck, GetParam().deckAfter);
    EXPECT_EQ(seen.deckLabel, " " + std::to_string(GetParam().deckAfter));
    EXPECT_EQ(seen.playerCards, GetParam().playerCards);
    EXPECT_EQ(g().cards().CountOf(Side::Player), GetParam().playerCards);
    EXPECT_EQ(screen().playerCardCount.text, " " + std::to_string(GetParam().playerCards));
    EXPECT_TRUE(screen()[CommandId::SaveGame].enabled);
    // The computer has played its turn and handed back.
    EXPECT_TRUE(g().GameInProgress());
    EXPECT_TRUE(g().MayMoveStick());
    EXPECT_FALSE(screen()[CommandId::Pass].enabled);
    EXPECT_FALSE(screen()[CommandId::Undo].enabled);
    EXPECT_TRUE(screen()[CommandId::Rotate].enabled);
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_NE(screen().commentLine.text, "You passed? So sorry...");
    EXPECT_GE(g().cards().DeckCount(), 0);
    const auto& used = g().cards().ShapeUsed();
    // One used shape is the figure dealt to the board, which is nobody's card. The rest must be in
    // a hand or among the discards, so no card is lost or counted twice.
    const int dealt = static_cast<int>(std::count(used.begin(), used.end(), true)) - 1;
    EXPECT_EQ(g().cards().CountOf(Side::Player) + g().cards().CountOf(Side::Computer) + g().cards().DiscardCount(),
              dealt);
}

INSTANTIATE_TEST_SUITE_P(Decks, PassRule,
                         ::testing::Values(PassCase{"CardsLeft", 2, 1, 6}, PassCase{"DeckCountOne", 1, 0, 5},
                                           PassCase{"DeckCountZero", 0, 0, 5}),
                         [](const auto& test) { return std::string(test.param.name); });

// A loaded game can promise more cards than the deck holds, or hold a full hand: the pass then
// counts no card it did not draw.
TEST_F(TurnFlow, PassCountsOnlyACardThatWasDrawn) {
    Begin("0");
    // Every shape is marked as used although the count promises five cards. The draw finds
    // nothing, so the hand stays at 5 and the count is corrected to 0, not merely lowered to 4.
    Arrange([](SavedGame& p) {
        p.ShapeUsed.fill(true);
        p.DeckCount = 5;
    });
    MoveAStick();
    WatchThePass();
    g().Pass();
    EXPECT_EQ(seen.playerCards, 5);
    EXPECT_EQ(seen.deck, 0);
    EXPECT_EQ(seen.deckLabel, " 0");
    EXPECT_EQ(screen().playerCardCount.text, " 5");
}

TEST_F(TurnFlow, PassWithAFullHandAddsNoCard) {
    Begin("0");
    // Sets the count alone, which is what the pass must respect: one more card would go beyond the
    // hand's capacity.
    Arrange([](SavedGame& p) { p.PlayerCardCount = kHandCapacity; });
    MoveAStick();
    WatchThePass();
    g().Pass();
    EXPECT_EQ(seen.playerCards, kHandCapacity);
    EXPECT_LE(g().cards().CountOf(Side::Player), kHandCapacity);
}

// What could arrive while the pass lets the message and the new card appear: a second click on
// PASS, a click on a matching card, a click on the board, the tick that ends the play's time.
struct PassIntruder {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work
    // through the driver alone.
    void (*intrude)(GameDriver& d);
};

class PassReentry : public TurnFlow, public ::testing::WithParamInterface<PassIntruder> {};

TEST_P(PassReentry, NoSecondPassCardPlayOrMoveSlipsIn) {
    // A time limit is needed for the "TimeOut" case; the other cases run under it too.
    Begin("60");
    MoveAStick();
    // Must follow the move, which replaces the board. Card 0 then matches the figure, so playing
    // it would succeed if the game still accepted cards.
    Arrange([this](SavedGame& p) { p.PlayerHand[0] = g().board().Sticks(); });  // a card the figure matches
    int passShown = 0, playShown = 0;
    // Counts the requests made under each comment: a second pass would raise passShown, an
    // accepted card playShown.
    d->host.onRequest = [&](const ScriptedHost::Request&) {
        if (screen().commentLine.text == "Good work!") ++playShown;
        if (screen().commentLine.text == "You passed? So sorry...") ++passShown;
    };
    // With replies held back, Pass stops at its first wait and returns. The intruder then acts
    // while the turn is half done.
    d->host.hold = true;
    g().Pass();
    ASSERT_EQ(passShown, 1);
    ASSERT_TRUE(g().Waiting());
    GetParam().intrude(*d);
    d->host.hold = false;
    // Delivers what was held back, so the pass and the computer's turn run to their end before the
    // checks.
    d->host.ReplyAll();
    EXPECT_EQ(passShown, 1);
    EXPECT_EQ(playShown, 0);
    EXPECT_TRUE(d->host.messages.empty());
    // Five cards and the one drawn; a second pass slipping in would have added another.
    EXPECT_EQ(g().cards().CountOf(Side::Player), 6);
    EXPECT_EQ(g().ShapesMatched(), 0);
    EXPECT_EQ(g().SelectedStick(), kNoStick);
    ExpectNoStickSelected();
    EXPECT_TRUE(g().MayMoveStick());
    EXPECT_TRUE(screen().playClockTicks.running);
}

INSTANTIATE_TEST_SUITE_P(
    Events, PassReentry,
    ::testing::Values(PassIntruder{"SecondPass",
                                   [](GameDriver& d) {
                                       // Pass is called only while its command is enabled, because
                                       // a disabled one would not pass a click on.
                                       if (d.game.screen()[CommandId::Pass].enabled) d.game.Pass();
                                   }},
                      PassIntruder{"MatchingCard", [](GameDriver& d) { d.game.PlayCard(0); }},
                      PassIntruder{"BoardClick",
                                   [](GameDriver& d) {
                                       // Aims at the middle of a stick, where a click would select
                                       // it if the board were taking clicks.
                                       const FigureRow& stick = d.game.board().Sticks()[0];
                                       d.Click(static_cast<float>(stick[X1] + stick[X2]) / 2,
                                               static_cast<float>(stick[Y1] + stick[Y2]) / 2);
                                   }},
                      PassIntruder{"TimeOut",
                                   [](GameDriver& d) {
                                       // Moves the clock on by 59 seconds, and the tick adds the
                                       // last one, so the limit of 60 is reached during the wait.
                                       d.host.clock += 59.0;
                                       d.Tick();
                                   }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TurnFlow, DealDuringARunningGameAsksAndNoKeepsEverything) {
    Begin("60");
    for (int t = 0; t < 3; ++t) d->Tick();
    // Copies of the hand and the figure, to compare after the question has been declined.
    const Hand hand = g().cards().HandOf(Side::Player);
    const Figure figure = g().board().Sticks();
    d->host.answers = {Answer::No};
    d->Deal();
    ASSERT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(d->host.messages[0].text, "End the current game?");
    EXPECT_EQ(d->host.messages[0].icon, Icon::Question);
    EXPECT_EQ(d->host.messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(d->host.messages[0].title, "Zendrix");
    EXPECT_EQ(g().cards().HandOf(Side::Player), hand);
    EXPECT_EQ(g().board().Sticks(), figure);
    // Of 12 shapes, ten are cards and one is the figure. One is left, and the count stands one
    // above it.
    EXPECT_EQ(screen().deckCount.text, " 2");
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_EQ(screen().caption, "Zendrix");
    EXPECT_EQ(screen()[CommandId::Pause].caption, "&Pause");
    // The clock goes on from the three seconds before the question: the next tick shows 4, neither
    // 1 nor 3.
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:04");
}

TEST_F(TurnFlow, DealAnsweredYesStartsANewGame) {
    Begin("60");
    for (int t = 0; t < 3; ++t) d->Tick();
    // The move enables PASS, so finding it disabled after the deal shows that the new game really
    // replaced the old one.
    MoveAStick();
    d->host.answers = {Answer::Yes};
    d->Deal();
    EXPECT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(screen().playClock.text, "00:00:00");
    EXPECT_TRUE(g().MayMoveStick());
    EXPECT_FALSE(screen()[CommandId::Pass].enabled);
    EXPECT_TRUE(screen().playClockTicks.running);
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:01");
}

TEST_F(TurnFlow, PausedGameStaysPausedWhenTheQuestionIsDeclined) {
    Begin("60");
    // The declined question must give back the state it found, so a game paused by the player may
    // not start running again.
    g().TogglePause();
    d->host.answers = {Answer::No};
    d->Deal();
    EXPECT_EQ(d->host.messages.size(), 1u);
    EXPECT_FALSE(screen().playClockTicks.running);
    EXPECT_EQ(screen().caption, "Paused");
}

TEST_F(TurnFlow, DealWithConfirmationOffNeverAsks) {
    Begin("60", "NO");
    // Begin has already dealt, so this second deal falls on a running game and would ask if the
    // option were on.
    d->Deal();
    EXPECT_TRUE(d->host.messages.empty());
    EXPECT_TRUE(g().GameInProgress());
}

TEST_F(TurnFlow, PauseAndResumeInATimedGame) {
    Begin("60");
    g().TogglePause();
    EXPECT_FALSE(screen().playClockTicks.running);
    EXPECT_TRUE(g().clock().Paused());
    EXPECT_EQ(screen().caption, "Paused");
    EXPECT_EQ(screen()[CommandId::Pause].caption, "&Resume");
    d->Click(2750, 1000);
    EXPECT_EQ(g().SelectedStick(), kNoStick);  // the paused board takes no clicks
    g().TogglePause();
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_EQ(screen().caption, "Zendrix");
    EXPECT_EQ(screen()[CommandId::Pause].caption, "&Pause");
}

// The computer's turn pauses a timed clock itself, and the caption says why; the player cannot
// toggle the pause while the turn waits.
TEST_F(TurnFlow, PauseWhileTheComputerThinksSaysSo) {
    Begin("60");
    MoveAStick();
    d->host.hold = true;
    g().Pass();
    // Lets one reply through at a time until the computer is thinking. Running out of replies ends
    // the loop as well, so a missing comment fails the check below instead of looping for good.
    while (screen().commentLine.text != "Hmmm... I'm thinking." && d->host.ReplyNext()) {
    }
    ASSERT_EQ(screen().commentLine.text, "Hmmm... I'm thinking.");
    ASSERT_TRUE(g().Waiting());
    EXPECT_EQ(screen().caption, "Thinking...");
    // The turn is waiting here, so the toggle has to be refused; otherwise the caption would
    // change.
    g().TogglePause();
    EXPECT_EQ(screen().caption, "Thinking...");
    d->host.hold = false;
    d->host.ReplyAll();
    EXPECT_EQ(screen().caption, "Zendrix");
}

TEST_F(TurnFlow, UntimedGameHasNoPause) {
    Begin("0");
    g().TogglePause();
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_FALSE(g().clock().Paused());
    EXPECT_EQ(screen().caption, "Zendrix");
    EXPECT_EQ(screen()[CommandId::Pause].caption, "&Pause");
    // The ticks do arrive in an untimed game, but they neither count seconds nor write to the play
    // clock.
    for (int t = 0; t < 5; ++t) d->Tick();
    EXPECT_EQ(screen().playClock.text, "");
    EXPECT_EQ(g().clock().ElapsedSeconds(), 0);
}

TEST_F(TurnFlow, PlayPausedAtSevenSecondsShowsEightAtTheNextTick) {
    Begin("60");
    for (int t = 0; t < 7; ++t) d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:07");
    g().TogglePause();
    // A long pause with a fraction in it: neither the 5000 seconds nor the 0.4 may leak into the
    // play, so the next tick shows 7 + 1 = 8.
    d->host.clock += 5000.4;
    d->Tick();  // the stopped clock does not tick
    g().TogglePause();
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:08");
    EXPECT_EQ(g().clock().ElapsedSeconds(), 8);
}

// A paused turn refuses PASS; passed after the resume, the computer's turn keeps the clock stopped.
TEST_F(TurnFlow, ComputerTurnDuringAPauseKeepsTheClockStoppedAndTheNextPlayRuns) {
    Begin("60");
    // Four seconds are on the clock before the pass, so the 00:00:01 at the end proves that the
    // next play began at zero and did not go on to 5.
    for (int t = 0; t < 4; ++t) d->Tick();
    MoveAStick();
    g().TogglePause();
    const int cards = g().cards().CountOf(Side::Player);
    g().Pass();
    EXPECT_EQ(g().cards().CountOf(Side::Player), cards) << "the paused turn takes no card";
    EXPECT_TRUE(d->host.messages.empty());
    EXPECT_EQ(screen().caption, "Paused");
    g().TogglePause();
    bool clockRanWhileThinking = false;
    std::string captionWhileThinking;
    // The flag gathers over all requests made while the computer thinks, so one moment with a
    // running clock is enough to fail. The caption also proves that the hook was reached: it would
    // stay empty otherwise, while the flag alone would pass.
    d->host.onRequest = [&](const ScriptedHost::Request&) {
        if (!screen().commentLine.text.starts_with("Hmmm")) return;
        clockRanWhileThinking = clockRanWhileThinking || screen().playClockTicks.running;
        captionWhileThinking = screen().caption;
    };
    g().Pass();
    EXPECT_FALSE(clockRanWhileThinking);
    EXPECT_EQ(captionWhileThinking, "Thinking...");
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_EQ(screen().caption, "Zendrix");
    EXPECT_EQ(screen()[CommandId::Pause].caption, "&Pause");
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:01");
}

TEST_F(TurnFlow, PauseRightAfterTheComputerCountsTheNewPlayFromZero) {
    Begin("60");
    // A high count before the pass makes a leftover easy to see: if pausing brought the old play
    // back, the last tick would show 41 and not 1.
    for (int t = 0; t < 40; ++t) d->Tick();
    MoveAStick();
    g().Pass();
    g().TogglePause();
    g().TogglePause();
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:01");
}

struct ExpiryCase {
    const char* name;
    std::string limit;
    // One less than the limit, 59 for 60 and 0 for 1, so the following tick is the one that must
    // expire.
    int ticksBefore;  // ticks that do not expire
};

class TimeLimitExpiry : public TurnFlow, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(TimeLimitExpiry, ExpiresOnTheTickThatReachesTheLimit) {
    Begin(GetParam().limit);
    for (int t = 0; t < GetParam().ticksBefore; ++t) d->Tick();
    EXPECT_TRUE(d->host.messages.empty());
    d->Tick();
    // A fatal check, because the first message is read next.
    ASSERT_FALSE(d->host.messages.empty());
    EXPECT_EQ(d->host.messages[0].text, kTimeLimitExpired);
    EXPECT_EQ(d->host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(d->host.beepReasons, std::vector<BeepFor>{BeepFor::TimeUp});  // the window sounds the time's end
}

INSTANTIATE_TEST_SUITE_P(Limits, TimeLimitExpiry,
                         ::testing::Values(ExpiryCase{"OneSecond", "1", 0}, ExpiryCase{"OneMinute", "60", 59}),
                         [](const auto& test) { return std::string(test.param.name); });

struct TimeOutCase {
    const char* name;
    int16_t deckBefore;
    // Five cards and one drawn, or still five when the deck count is 0.
    int16_t playerCards;  // right after the forced pass
};

class TimeOut : public TurnFlow, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOut, PassesForThePlayerAndStartsANewPlay) {
    Begin("5");
    Arrange([this](SavedGame& p) { p.DeckCount = GetParam().deckBefore; });
    const FigureRow& first = g().board().Sticks()[0];
    // Selects the first stick, so that the forced pass has a selection to clear.
    d->Click(static_cast<float>(first[X1] + first[X2]) / 2, static_cast<float>(first[Y1] + first[Y2]) / 2);
    ASSERT_EQ(g().SelectedStick(), 0);
    WatchThePass();
    const int beeps = d->host.beeps;
    // The fifth tick reaches the limit. The message is answered at once, so the forced pass and
    // the computer's turn are over when the loop ends.
    for (int t = 0; t < 5; ++t) d->Tick();
    EXPECT_EQ(d->host.beeps, beeps + 1);
    EXPECT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(seen.comment, "You passed? So sorry...");
    EXPECT_EQ(seen.playerCards, GetParam().playerCards);
    // The clock must stand still during the pass, or the player's next turn would lose time to it.
    EXPECT_FALSE(seen.clockRunning);
    ExpectNoStickSelected();
    EXPECT_EQ(g().SelectedStick(), kNoStick);
    // The computer may win in its turn; no new play starts then, and the checks below would not
    // apply.
    if (g().Winner() == 2) return;
    EXPECT_EQ(screen().playClock.text, "00:00:00");
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_TRUE(g().MayMoveStick());
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00:00:01");
    // ElapsedSeconds runs over the whole game, 5 + 1 = 6, while the play clock starts again with
    // each play.
    EXPECT_EQ(g().clock().ElapsedSeconds(), 6);
}

INSTANTIATE_TEST_SUITE_P(Decks, TimeOut,
                         ::testing::Values(TimeOutCase{"CardsLeft", 2, 6}, TimeOutCase{"EmptyDeck", 0, 5}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TurnFlow, TimeOutThatLetsTheComputerWinLeavesTheClockOff) {
    Begin("5");
    // The computer's only card is the figure on the board.
    Arrange([](SavedGame& p) {
        // With one card left that already matches, the computer wins in the turn that the time-out
        // gives it.
        p.ComputerHand[0] = p.BoardFigure;
        p.ComputerCardCount = 1;
    });
    for (int t = 0; t < 5; ++t) d->Tick();
    EXPECT_EQ(g().Winner(), 2);
    EXPECT_FALSE(g().GameInProgress());
    EXPECT_FALSE(screen().playClockTicks.running);
    // The dots belong to a finished game. A play that had just started would show 00:00:00, so the
    // text tells the two apart.
    EXPECT_EQ(screen().playClock.text, "00.00.00");
    EXPECT_EQ(screen().commentLine.text, "OH BABY! OH BABY!");
    // A late tick must not bring the clock back to life.
    d->Tick();
    EXPECT_EQ(screen().playClock.text, "00.00.00");
}

// The play can run out while a message box is up, here the one that confirms a save. The
// time-out's own message never goes on top of it: it follows, once, when the box has closed.
TEST_F(TurnFlow, TimeOutWhileAMessageIsUpComesAfterTheMessageCloses) {
    Begin("5");
    // Keeps the box that confirms the save open, since its reply is not delivered.
    d->host.hold = true;
    g().SaveGame();
    ASSERT_EQ(d->host.messages.size(), 1u);
    ASSERT_EQ(d->host.messages[0].text, "The current game has been saved.");
    ASSERT_EQ(d->host.held.size(), 1u);
    const int beeps = d->host.beeps;
    // Three ticks more than the limit needs. Neither the expiry nor the ticks after it may add a
    // message, a beep or a second held request.
    for (int t = 0; t < 8; ++t) d->Tick();  // past the limit of five seconds
    EXPECT_EQ(d->host.messages.size(), 1u) << d->host.LastMessage();
    EXPECT_EQ(d->host.held.size(), 1u);
    EXPECT_EQ(d->host.beeps, beeps);
    EXPECT_EQ(MessagesSaying(kTimeLimitExpired), 0);

    // Closing the box finishes the save and lets the postponed time-out through. Its own message
    // is held in turn, so it is still unanswered in the checks that follow.
    ASSERT_TRUE(d->host.ReplyNext());  // the player closes the box
    ASSERT_EQ(d->host.messages.size(), 2u);
    EXPECT_EQ(d->host.messages[1].text, kTimeLimitExpired);
    EXPECT_EQ(d->host.messages[1].icon, Icon::Exclamation);
    EXPECT_EQ(d->host.beeps, beeps + 1);
    EXPECT_TRUE(screen()[CommandId::LoadGame].enabled) << "the save went through";

    d->host.hold = false;
    d->host.ReplyAll();
    // Two ticks of the new play. The clock must read 2, so the extra ticks from behind the box are
    // not carried over, and the time-out is not announced again.
    for (int t = 0; t < 2; ++t) d->Tick();
    EXPECT_EQ(MessagesSaying(kTimeLimitExpired), 1);
    EXPECT_FALSE(g().Waiting());
    // If the computer won in the turn it was given, there is no new play to check.
    if (g().Winner() == 2) return;
    EXPECT_TRUE(g().MayMoveStick());
    EXPECT_TRUE(screen().playClockTicks.running);
    EXPECT_EQ(screen().playClock.text, "00:00:02");
}

}  // namespace
}  // namespace zendrix::game_test
