// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing a card, the player's win, the computer's win and the winner's banner.

#include <gtest/gtest.h>

#include "case_names.h"
#include "game/present/texts.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Shows the player's hand again after a position was arranged: the card row follows the cards.
void ShowPlayersHand(Game& game) {
    // The first call turns the row to the computer's cards, the second turns it back and so draws
    // the player's hand anew. This needs a computer with at least one card: with none, the switch
    // is refused with a message.
    game.ShowOtherHand();
    game.ShowOtherHand();
}

// A known game from the twelve distinct shapes: the board starts on shape 7, the player holds
// 0, 2, 4, 6, 9 and the computer 1, 3, 5, 8, 10.
void DealKnownGame(GameDriver& d) {
    d.Start();
    d.DealKnownGame();
}

// Each test starts on the player's first turn of the known game, with five cards on each side.
// Card numbers in the tests are therefore fixed: card 1 is shape 2, card 3 is shape 6.
class CardPlay : public ::testing::Test {
protected:
    // The timer is passed on as option text. "0" plays without a time limit, so a test that needs
    // a running clock derives from the timed fixture instead.
    explicit CardPlay(const std::string& timer = "0") : d(Options(timer) + ShapesSection(DistinctShapes())) {
        DealKnownGame(d);
    }
    // Leaves the player one card, shape k, and the board on that shape moved elsewhere.
    void OneCardLeftMatchingTheBoard(int k = 2) {
        // Works on a copy of the position: the edits take effect only with RestorePosition. Cards
        // behind the first may stay in the array because the count of 1 decides what belongs to
        // the hand.
        SavedGame position = d.game.Position();
        position.PlayerHand[0] = DistinctShapes()[static_cast<std::size_t>(k)];
        position.PlayerCardCount = 1;
        // The offset makes the match depend on the shape and not on the place. The computer's hand
        // is left alone, which the double switch in ShowPlayersHand relies on.
        position.BoardFigure = Shifted(position.PlayerHand[0], 500, 1500);
        d.game.RestorePosition(position);
        ShowPlayersHand(d.game);
    }
    const Screen& S() const { return d.game.screen(); }
    const Hand& PlayerHand() const { return d.game.cards().HandOf(Side::Player); }
    const Hand& ComputerHand() const { return d.game.cards().HandOf(Side::Computer); }
    GameDriver d;
};

// Same known game, but the time for a play runs out with the sixtieth tick.
class TimedCardPlay : public CardPlay {
protected:
    TimedCardPlay() : CardPlay("60") {}
};

TEST_F(CardPlay, TranslateMatchesButAQuarterTurnDoesNotUntilTurnedBack) {
    Game& g = d.game;
    const Figure staircase = PlayerHand()[1];  // shape 2
    d.SetBoard(Shifted(staircase, 1000, 500));
    // A card that does not match is refused with a beep and stays in the hand.
    g.PlayCard(0);
    EXPECT_EQ(d.host.beeps, 1);
    EXPECT_EQ(d.host.beepReasons, std::vector<BeepFor>{BeepFor::Refusal});
    EXPECT_EQ(S().commentLine.text, text::kNoMatch);
    g.Rotate();
    g.PlayCard(1);
    EXPECT_EQ(d.host.beeps, 2);
    EXPECT_EQ(g.ShapesMatched(), 0);
    for (int turn = 0; turn < 3; ++turn) g.Rotate();
    g.PlayCard(1);
    EXPECT_EQ(d.host.beeps, 2);
    EXPECT_EQ(g.ShapesMatched(), 1);

    // The translate alone matches too, without any turn.
    GameDriver e(Options() + ShapesSection(DistinctShapes()));
    DealKnownGame(e);
    e.SetBoard(Shifted(staircase, 1000, 500));
    e.game.PlayCard(1);
    EXPECT_EQ(e.host.beeps, 0);
    EXPECT_EQ(e.game.ShapesMatched(), 1);
}

// A refused card must leave the turn as it was: nothing counted, discarded or moved on the board,
// and the player may still move a stick or save.
TEST_F(CardPlay, NonMatchingCardTwiceGivesTwoBeepsAndTheSameMessage) {
    Game& g = d.game;
    for (int click = 0; click < 2; ++click) {
        g.PlayCard(3);
        EXPECT_EQ(S().commentLine.text, "Sorry, your shape doesn't match. Try again or PASS.");
    }
    EXPECT_EQ(d.host.beeps, 2);
    EXPECT_EQ(g.ShapesMatched(), 0);
    EXPECT_EQ(g.cards().CountOf(Side::Player), 5);
    EXPECT_EQ(g.cards().DiscardCount(), 0);
    EXPECT_TRUE(g.MayMoveStick());
    EXPECT_TRUE(S()[CommandId::SaveGame].enabled);
    EXPECT_EQ(g.board().Sticks(), DistinctShapes()[7]);
}

TEST_F(CardPlay, MatchingCardWithoutAMoveIsPlayedAndTheComputerAnswers) {
    Game& g = d.game;
    const Figure played = PlayerHand()[1];
    d.SetBoard(Shifted(played, 500, 500));
    // The praise is gone by the time PlayCard returns, since the computer's turn writes its own
    // comments. The hook therefore catches the comment at the first request to the host, and the
    // empty check stops later requests from replacing it.
    std::string commentDuringPlay;
    d.host.onRequest = [&](const ScriptedHost::Request&) {
        if (commentDuringPlay.empty()) commentDuringPlay = g.screen().commentLine.text;
    };
    g.PlayCard(1);
    EXPECT_EQ(commentDuringPlay, "Good work!");
    EXPECT_EQ(g.ShapesMatched(), 1);
    EXPECT_EQ(g.cards().CountOf(Side::Player), 4);
    EXPECT_EQ(S().playerCardCount.text, " 4");
    // The cards behind the played one close up, so slot 1 now holds another shape.
    EXPECT_NE(PlayerHand()[1], played);
    // One discard is the player's own. The computer may have matched a card in its answer and
    // added to the pile, so the exact number is left open.
    EXPECT_GE(g.cards().DiscardCount(), 1);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_TRUE(S()[CommandId::SaveGame].enabled);
    // The computer has played; the player's next turn has begun.
    EXPECT_NE(S().commentLine.text, "Good work!");
    EXPECT_FALSE(S()[CommandId::Undo].enabled);
    EXPECT_FALSE(S()[CommandId::Pass].enabled);
    EXPECT_TRUE(g.MayMoveStick());
    EXPECT_EQ(g.SelectedStick(), kNoStick);
    for (int i = 0; i < kCardRowSize; ++i) {
        const CardPicture& card = S().cardRow[static_cast<std::size_t>(i)];
        // Visible and enabled must both hold for the four cards left, and the slot freed by the
        // played card must take no click.
        EXPECT_EQ(card.visible && card.enabled, i < 4) << i;
        if (i < 4) {
            EXPECT_EQ(card.background, kPlayerCardColour) << i;
        }
    }
}

// An ignored click differs from a refused card: it gives no beep at all.
TEST_F(CardPlay, HiddenOrFaceUpComputerCardsTakeNoClick) {
    Game& g = d.game;
    g.PlayCard(7);  // beyond the hand
    g.ShowOtherHand();
    // The board is set to the very card clicked, so only the fact that the computer's hand is
    // shown can keep it from being played.
    d.SetBoard(ComputerHand()[0]);
    g.PlayCard(0);
    EXPECT_EQ(d.host.beeps, 0);
    EXPECT_EQ(g.cards().CountOf(Side::Computer), 5);
    EXPECT_FALSE(S()[CommandId::SaveGame].enabled);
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
        if (dialog == Dialog::Scores) seen = {g.ScoreEntryPending(), g.screen().playClock.text, g.screen().caption};
    };
    g.PlayCard(0);

    EXPECT_EQ(d.host.beeps, 5);
    EXPECT_EQ(d.host.beepReasons, std::vector<BeepFor>(5, BeepFor::Win));
    EXPECT_EQ(S().commentLine.text, "You're so good!");
    EXPECT_EQ(g.Winner(), 1);
    EXPECT_EQ(g.ShapesMatched(), 1);
    EXPECT_EQ(S().playerCardCount.text, " 0");
    EXPECT_EQ(S().discardCount.text, " 1");
    EXPECT_EQ(S().bannerTicks.interval, 150);
    EXPECT_TRUE(S().bannerTicks.running);
    EXPECT_FALSE(S()[CommandId::SaveGame].enabled);
    for (const CardPicture& card : S().cardRow) EXPECT_FALSE(card.visible);
    // The top ten's entry comes first, then the game's result.
    EXPECT_EQ(d.host.dialogs, (std::vector<Dialog>{Dialog::Scores, Dialog::Result}));
    EXPECT_TRUE(seen.pending);
    EXPECT_EQ(seen.time, "00:00:05");
    EXPECT_EQ(seen.caption, "Paused");
    EXPECT_FALSE(g.ScoreEntryPending());
    EXPECT_EQ(g.clock().ElapsedSeconds(), 5);
    // The finished game is closed like one the computer won: frozen board and clock.
    EXPECT_FALSE(g.GameInProgress());
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_FALSE(g.MayMoveStick());
    EXPECT_FALSE(S()[CommandId::Pass].enabled);
    EXPECT_FALSE(S()[CommandId::Undo].enabled);
    EXPECT_FALSE(S()[CommandId::Rotate].enabled);
    EXPECT_EQ(S().playClock.text, "00:00:05");
    g.TogglePause();
    g.GameMenuOpening();
    EXPECT_FALSE(S()[CommandId::Pause].enabled);
    d.Tick();
    EXPECT_EQ(S().playClock.text, "00:00:05");
    // A new deal asks nothing.
    const std::size_t messages = d.host.messages.size();
    d.Deal();
    EXPECT_EQ(d.host.messages.size(), messages);
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_EQ(g.Winner(), 0);
    EXPECT_FALSE(S().bannerTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
}

// Without a time limit the tick timer still runs during play, so the win has to stop it here too.
TEST_F(CardPlay, UntimedWinFreezesTheBoardToo) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    g.PlayCard(0);
    EXPECT_EQ(g.Winner(), 1);
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
    EXPECT_EQ(d.host.dialogs, (std::vector<Dialog>{Dialog::Scores, Dialog::Result}));
    // A copy taken before the click. Comparing with the live board alone would not show that the
    // click moved something.
    const Figure before = g.board().Sticks();
    d.Click(static_cast<float>(S().sticks[0].X1 + 250), static_cast<float>(S().sticks[0].Y1));
    EXPECT_EQ(g.SelectedStick(), kNoStick);
    EXPECT_EQ(g.board().Sticks(), before);
}

TEST_F(CardPlay, WinningWithAStickStillSelectedReleasesIt) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    const StickView& first = S().sticks[0];
    // Aims at the middle of stick 0, which is 250 along its 500 twips: to the right if its X ends
    // differ, otherwise downwards.
    if (first.X1 != first.X2) {
        d.Click(static_cast<float>(first.X1 + 250), static_cast<float>(first.Y1));
    } else {
        d.Click(static_cast<float>(first.X1), static_cast<float>(first.Y1 + 250));
    }
    // Stops the test if the click missed, since the release checked below would then prove
    // nothing.
    ASSERT_EQ(g.SelectedStick(), 0);
    g.PlayCard(0);
    EXPECT_EQ(g.SelectedStick(), kNoStick);
    EXPECT_EQ(S().sticks[0].colour, kBlack);
}

// The tick that ends the play's time arrives while the played card is shown.
struct LateTickCase {
    // The name becomes part of the test's name. One card before the play makes it a winning card,
    // five make it an ordinary one followed by the computer's turn.
    const char* name;
    int16_t cardsBefore;
    int16_t cardsAfter;
};

class LateTick : public TimedCardPlay, public ::testing::WithParamInterface<LateTickCase> {};

TEST_P(LateTick, ThePlayedCardCountsAndNoTimeOutFollows) {
    Game& g = d.game;
    // One tick short of the limit of sixty, so the next tick is the one that would end the play.
    for (int t = 0; t < 59; ++t) d.Tick();
    if (GetParam().cardsBefore == 1) {
        OneCardLeftMatchingTheBoard();
    } else {
        d.SetBoard(PlayerHand()[0]);
    }
    // Must be set before the card is played: the game's next request then stays unanswered and
    // PlayCard returns with the play half done.
    d.host.hold = true;
    g.PlayCard(0);
    ASSERT_TRUE(g.Waiting());
    ASSERT_EQ(S().commentLine.text, "Good work!");
    // The tick was on its way when the card was played.
    d.host.clock += 1.0;
    g.PlayClockTick();
    d.host.ReplyAll();
    EXPECT_FALSE(g.Waiting());
    // A time-out would show a message, so an empty list means that the late tick was not taken as
    // the end of the player's time.
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_EQ(g.ShapesMatched(), 1);
    EXPECT_EQ(g.cards().CountOf(Side::Player), GetParam().cardsAfter);
    // Winner is 0 while nobody has won, 1 for the player and 2 for the computer.
    EXPECT_EQ(g.Winner(), GetParam().cardsAfter == 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Hands, LateTick,
                         ::testing::Values(LateTickCase{"LastCard", 1, 0}, LateTickCase{"FiveCards", 5, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

// What a waiting flow reports names the flow, its line and what it waits for: the card on show,
// then a deal beside it, then nothing once all is answered.
TEST_F(CardPlay, AWaitingFlowSaysWhereItWaitsAndForWhat) {
    Game& g = d.game;
    d.SetBoard(PlayerHand()[0]);
    d.host.hold = true;
    g.PlayCard(0);
    const std::string card = g.WaitingFor();
    EXPECT_EQ(card.find("the main flow waits in PlayCardFlow at player_turn.cpp:"), 0u) << card;
    EXPECT_NE(card.find(" for a wait until "), std::string::npos) << card;
    g.Deal();
    const std::string deal = g.WaitingFor();
    EXPECT_EQ(deal.find(card + "; the side flow waits in DealFlow at deal_flow.cpp:"), 0u) << deal;
    d.host.ReplyAll();
    EXPECT_EQ(g.WaitingFor(), "no flow waits");
}

// The last card is used because a second play accepted here would count the same card twice: two
// matches, two discards and a hand below zero.
TEST_F(CardPlay, CardClicksDuringThePlayAreRefused) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    d.host.hold = true;
    g.PlayCard(0);
    ASSERT_TRUE(g.Waiting());
    g.PlayCard(0);  // a second click while the first one is shown
    d.host.ReplyAll();
    EXPECT_EQ(g.ShapesMatched(), 1);
    EXPECT_EQ(g.cards().DiscardCount(), 1);
    EXPECT_EQ(g.cards().CountOf(Side::Player), 0);
}

// A deal chosen while a played card waits for the computer's turn ends the play: the computer
// never plays that turn, and the new game starts with five fresh cards on each side.
TEST_F(CardPlay, DealWhileAPlayedCardWaitsEndsThePlayBeforeTheComputersTurn) {
    Game& g = d.game;
    const std::vector<Figure> shapes = DistinctShapes();
    d.SetBoard(Shifted(PlayerHand()[1], 500, 500));
    // Holding the replies keeps the computer's turn from starting, so the deal falls between the
    // player's card and the answer to it.
    d.host.hold = true;
    g.PlayCard(1);
    ASSERT_TRUE(g.Waiting());
    ASSERT_EQ(S().commentLine.text, "Good work!");
    DealOverTheWaitingTurn(d);

    ExpectTheFreshGameOfThatDeal(d, shapes);
    // The match belonged to the abandoned game. The count and the discard pile start again from
    // zero with the new deal.
    EXPECT_EQ(g.ShapesMatched(), 0);
    EXPECT_EQ(S().discardCount.text, " 0");
    for (int i = 0; i < kCardRowSize; ++i) {
        const CardPicture& card = S().cardRow[static_cast<std::size_t>(i)];
        EXPECT_EQ(card.visible && card.enabled, i < 5) << i;
        if (i < 5) {
            EXPECT_EQ(card.background, kPlayerCardColour) << i;
        }
    }
}

// The space counts as a letter: "YOU WIN!" fills slots 0 to 7, with a blank card in slot 3, and
// the slots behind it are hidden.
TEST_F(CardPlay, PlayerBannerSpellsYouWinOnEightCards) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    g.PlayCard(0);
    // No parade step has run in this game, so the banner's parade begins with the first shape.
    g.BannerStep();
    const std::string banner = "YOU WIN!";
    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        const CardPicture& card = S().cardRow[i];
        if (i >= banner.size()) {
            EXPECT_FALSE(card.visible) << i;
            continue;
        }
        EXPECT_TRUE(card.visible);
        EXPECT_FALSE(card.enabled);
        EXPECT_EQ(card.content, CardContent::Letter);
        EXPECT_EQ(card.letter, std::string(1, banner[i]));
        EXPECT_EQ(card.fontSize, 30);
        EXPECT_EQ(card.background, kPalette[12]);
        EXPECT_EQ(card.letterColour, kPalette[15]);
    }
    // Both sides are normalized because the parade centres a shape on the board, so it need not
    // stand where the table has it.
    EXPECT_TRUE(FiguresEqual(Normalized(g.board().Sticks()), Normalized(g.shapes().Shapes[0])));
    g.BannerStep();
    // Card and letter colours trade places with each banner tick, and the third tick is back at
    // the first pair. The board moves on by one shape per tick.
    EXPECT_EQ(S().cardRow[0].background, kPalette[15]);
    EXPECT_EQ(S().cardRow[0].letterColour, kPalette[12]);
    EXPECT_TRUE(FiguresEqual(Normalized(g.board().Sticks()), Normalized(g.shapes().Shapes[1])));
    g.BannerStep();
    EXPECT_EQ(S().cardRow[7].background, kPalette[12]);
}

// A deal that arrives during any of the pauses of a banner tick ("YOU WIN!": one before the
// banner, two per letter and one before the parade step) keeps its hand and figure.
class DealDuringTheBanner : public CardPlay, public ::testing::WithParamInterface<int> {};

TEST_P(DealDuringTheBanner, StopsItBeforeItPaintsOverTheHandOrTheBoard) {
    Game& g = d.game;
    OneCardLeftMatchingTheBoard();
    g.PlayCard(0);
    d.host.hold = true;
    g.BannerStep();
    for (int pause = 1; pause < GetParam(); ++pause) ASSERT_TRUE(d.host.ReplyNext()) << pause;
    ASSERT_FALSE(d.host.held.empty());
    ASSERT_TRUE(g.Waiting());
    d.ScriptDeal(kFreshDeal);
    g.Deal();
    d.host.ReplyAll();
    EXPECT_FALSE(g.Waiting());
    EXPECT_EQ(g.Winner(), 0);
    EXPECT_TRUE(g.GameInProgress());
    const auto start = static_cast<std::size_t>(DeckOrderOf(kFreshDeal, d.game.shapes().NumShapes)[0]);
    EXPECT_EQ(g.board().Sticks(), DistinctShapes()[start]);  // as dealt, not centred by a parade step
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(S().cardRow[i].content, CardContent::Drawing) << i;
        EXPECT_EQ(S().cardRow[i].background, kPlayerCardColour) << i;
    }
    EXPECT_FALSE(S().cardRow[5].visible);
}

// Eighteen pauses: 1 + 2 * 8 + 1. The upper end of Range is exclusive, so 19 yields the parameters
// 1 to 18.
INSTANTIATE_TEST_SUITE_P(Pauses, DealDuringTheBanner, ::testing::Range(1, 19),
                         [](const auto& test) { return CaseName(test.index, "at_pause", test.param); });

// What differs between a timed and an untimed game after the computer's win: the text left in the
// time box and the window caption.
struct ComputerWinCase {
    const char* name;
    std::string timer;
    const char* timeBox;
    const char* caption;  // as the computer's turn left it
};

class ComputerWin : public ::testing::TestWithParam<ComputerWinCase> {};

// The computer holds one card, the shape the player plays: its turn matches it without a move
// and wins.
TEST_P(ComputerWin, ResetsTheWindowAndShowsIWin) {
    GameDriver d(Options(GetParam().timer) + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Game& g = d.game;
    SavedGame position = d.game.Position();
    // Player's card, computer's card and board are the same figure. The player matches first but
    // still has four cards, so the game goes on, and the computer then matches with its only card.
    position.ComputerHand[0] = position.PlayerHand[0];
    position.ComputerCardCount = 1;
    position.BoardFigure = position.PlayerHand[0];
    g.RestorePosition(position);
    bool lastMoveShown = false;
    std::string captionDuringTurn;
    // The last move is on record only during the computer's turn, as the win clears it, so the
    // flag stays set once it has been seen. The caption is overwritten at each request and ends up
    // as the last one shown.
    d.host.onRequest = [&](const ScriptedHost::Request&) {
        if (g.lastMove().figures[0] != Figure{}) lastMoveShown = true;
        captionDuringTurn = g.screen().caption;
    };
    g.PlayCard(0);
    const Screen& s = g.screen();
    ASSERT_TRUE(lastMoveShown);
    EXPECT_EQ(d.host.beeps, 5);
    EXPECT_EQ(g.Winner(), 2);
    EXPECT_FALSE(g.MayMoveStick());  // the player's turn does not come back
    EXPECT_EQ(s.pointer, Pointer::Normal);
    EXPECT_EQ(s.commentLine.text, "OH BABY! OH BABY!");
    EXPECT_EQ(s.playClock.text, std::string(GetParam().timeBox));
    EXPECT_EQ(captionDuringTurn, GetParam().caption);
    EXPECT_EQ(s.caption, GetParam().caption);
    // The counter is back at the whole table of twelve shapes. It keeps its leading space, while
    // the three card counters are reset to a plain "0".
    EXPECT_EQ(s.deckCount.text, " 12");
    EXPECT_EQ(s.playerCardCount.text, "0");
    EXPECT_EQ(s.computerCardCount.text, "0");
    EXPECT_EQ(s.discardCount.text, "0");
    EXPECT_FALSE(g.GameInProgress());
    EXPECT_FALSE(s.playClockTicks.running);
    EXPECT_FALSE(s[CommandId::SaveGame].enabled);
    EXPECT_FALSE(s[CommandId::LastMove].enabled);
    EXPECT_EQ(g.lastMove().figures[0], Figure{});
    EXPECT_EQ(s[CommandId::Pause].caption, "&Pause");
    EXPECT_TRUE(s.bannerTicks.running);
    // Takes the hook off so that the banner tick does not write to the local variables above.
    d.host.onRequest = nullptr;
    g.BannerStep();
    const std::string banner = "I WIN!";
    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        // "I WIN!" has six characters, so slots from 6 on must be hidden, including any that held
        // the player's remaining cards.
        EXPECT_EQ(s.cardRow[i].visible, i < banner.size()) << i;
        if (i < banner.size()) {
            EXPECT_EQ(s.cardRow[i].letter, std::string(1, banner[i]));
        }
    }
    const std::size_t messages = d.host.messages.size();
    d.Deal();
    EXPECT_EQ(d.host.messages.size(), messages);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ComputerWin,
                         ::testing::Values(ComputerWinCase{"Timed", "45", "00.00.00", "Thinking..."},
                                           ComputerWinCase{"Untimed", "0", "", "Zendrix"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(GameHand, RowShowsOnlyTenCardsAndRemoveCloses) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Game& g = d.game;
    const Screen& s = g.screen();
    const std::vector<Figure> shapes = DistinctShapes();
    SavedGame position = d.game.Position();
    // Eleven cards are one more than the row can show, so the last, shapes[10], is in the hand but
    // out of sight.
    for (std::size_t i = 0; i < 11; ++i) position.PlayerHand[i] = shapes[i];
    position.PlayerCardCount = 11;
    // The computer's first of three cards matches the board the player leaves.
    position.ComputerHand[0] = shapes[0];
    position.ComputerHand[1] = shapes[11];
    position.ComputerHand[2] = shapes[10];
    // Three cards keep the computer from winning with its match: two are left at the end.
    position.ComputerCardCount = 3;
    position.DiscardCount = 0;
    position.BoardFigure = shapes[0];
    g.RestorePosition(position);
    ShowPlayersHand(g);
    for (const CardPicture& card : s.cardRow) EXPECT_TRUE(card.visible && card.enabled);

    d.host.hold = true;
    g.PlayCard(0);
    // Replies one by one until the card has left the hand, so that the checks see the state before
    // the computer's turn changes the row.
    ASSERT_TRUE(d.ReplyUntil([&] { return g.cards().CountOf(Side::Player) == 10; }));
    EXPECT_EQ(g.cards().HandOf(Side::Player)[0], shapes[1]);
    // The hand closes up by one, which brings the eleventh card, shapes[10], into the last visible
    // slot.
    EXPECT_EQ(g.cards().HandOf(Side::Player)[9], shapes[10]);
    EXPECT_EQ(s.discardCount.text, " 1");
    // The computer's matched card shows face up among its face-down cards.
    ASSERT_TRUE(d.ReplyUntil([&] { return g.ShownHand() == HandView::ComputerBacks; }));
    EXPECT_EQ(s.cardRow[0].background, kRed);
    EXPECT_EQ(s.cardRow[2].content, CardContent::CardBack);
    EXPECT_FALSE(s.cardRow[2].enabled);
    EXPECT_FALSE(s.cardRow[3].visible);
    EXPECT_EQ(s[CommandId::OtherHand].caption, "&Your Cards");
    d.host.ReplyAll();
    EXPECT_EQ(g.cards().CountOf(Side::Computer), 2);
}

// The command's caption names the hand that the next use will show, not the one on display. The
// computer's cards can be looked at but take no clicks.
TEST(GameHand, SeeCardsSwitchesBetweenTheHands) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Game& g = d.game;
    const Screen& s = g.screen();
    g.ShowOtherHand();
    EXPECT_EQ(s[CommandId::OtherHand].caption, "&Your Cards");
    EXPECT_EQ(s.cardRow[0].background, kComputerCardColour);
    EXPECT_FALSE(s.cardRow[0].enabled);
    g.ShowOtherHand();
    EXPECT_EQ(s[CommandId::OtherHand].caption, "Computer's &cards");
    EXPECT_TRUE(s.cardRow[0].enabled);
    SavedGame position = d.game.Position();
    // With an empty computer hand the switch is refused: the message appears and the caption
    // stays, so the row still belongs to the player.
    position.ComputerCardCount = 0;
    g.RestorePosition(position);
    g.ShowOtherHand();
    EXPECT_EQ(d.host.LastMessage(), "Computer has no cards");
    EXPECT_EQ(d.host.messages.back().icon, Icon::Exclamation);
    EXPECT_EQ(s[CommandId::OtherHand].caption, "Computer's &cards");
}

}  // namespace
}  // namespace zendrix::game_test
