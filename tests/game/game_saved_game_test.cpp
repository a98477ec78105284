// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load through the game's handlers and a real settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "core/log.h"
#include "game_driver.h"
#include "storage/scratch_dir.h"

namespace zendrix::game_test {
namespace {

// The failure's message with its reason as a sentence, and what follows: a new game where none
// was in progress, else the game in progress goes on.
std::string LoadError(std::string reason, bool gameInProgress = false) {
    // The string comes in by value, so this changes a copy and leaves the table's text as it is.
    // The character goes through unsigned char because toupper is undefined for a negative char.
    // The reason must not be empty: "your hand is empty" becomes "Your hand is empty", and the
    // full stop is added below.
    reason[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reason[0])));
    return "Error in attempting to load the saved game.\r\n" + reason + ".\r\n\r\n" +
           (gameInProgress ? "The current game goes on." : "Click OK to start a new game.");
}
// The whole text is compared, so the date and time of the save are fixed here too. The file holds
// the time as 14:05:33, and the message leaves out the seconds.
constexpr char kRestored[] = "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.";

// The counts in these tests rest on 40 shapes: 11 are in use after a deal, 25 in the position of
// PlayIntoAPosition and 40 in the game with full hands. A change of the number means working all
// of those out again.
std::string Settings(const std::string& timer = "60") { return Options(timer) + ShapesSection(ChainShapes(40)); }

// A game in the middle of play whose every saved value differs from a fresh deal, with a matched
// card and ticks of the clock that a load must clear.
void PlayIntoAPosition(GameDriver& d) {
    // Callers must not have started or dealt already, since both happen here. The ASSERT lines in
    // this function return from the helper and not from the calling test, so a test runs on after
    // a failure here.
    d.Start();
    d.Deal();
    Game& g = d.game;
    // A card of the figure on the board: the player plays it and the computer takes its turn.
    SavedGame position = d.game.Position();
    // Position() is stored in a local variable, so the changed card counts in the game once
    // RestorePosition has put it back. The card in slot 0 is then sure to match, whatever the deal
    // gave.
    position.PlayerHand[0] = position.BoardFigure;
    g.RestorePosition(position);
    g.Invoke(CardCommand(0));
    ASSERT_EQ(g.ShapesMatched(), 1);

    const std::vector<Figure> shapes = ChainShapes(40);
    // Starting again from an empty SavedGame drops what the deal and the first play left behind,
    // so each card, mark and count comes from the numbers below.
    position = SavedGame{};
    // The indices are out of order on purpose for the comparison: ExpectSamePosition checks the
    // hands slot by slot, so a load that sorted or shuffled the cards would fail. No index is in
    // both lists, because a load refuses a card held twice.
    const std::array<int, 8> player{31, 2, 17, 9, 24, 5, 38, 12};
    const std::array<int, 3> computer{7, 33, 20};
    for (std::size_t i = 0; i < player.size(); ++i) {
        position.PlayerHand[i] = shapes[static_cast<std::size_t>(player[i])];
        position.ShapeUsed[static_cast<std::size_t>(player[i])] = true;
    }
    for (std::size_t i = 0; i < computer.size(); ++i) {
        position.ComputerHand[i] = shapes[static_cast<std::size_t>(computer[i])];
        position.ShapeUsed[static_cast<std::size_t>(computer[i])] = true;
    }
    // The starting figure's shape and thirteen played cards.
    for (int used : {0, 39, 1, 3, 4, 6, 8, 10, 11, 13, 14, 15, 16, 18}) {
        // Together with the hands this marks 8 + 3 + 14 = 25 of the 40 shapes. A load checks that
        // sum, so an index added here needs a change of the counts below as well.
        position.ShapeUsed[static_cast<std::size_t>(used)] = true;
    }
    position.PlayerCardCount = 8;
    position.ComputerCardCount = 3;
    // The deck counter stands one above the shapes still undealt: 40 - 25 leaves 15, and the count
    // is 16. The damaged saves with 17 and with 0 are refused against the same 15.
    position.DeckCount = 16;
    // 25 shapes dealt, less 11 cards in the hands and the starting figure, leave 13 discards. A
    // load refuses any other number here, as the row with 12 shows.
    position.DiscardCount = 13;
    position.BoardFigure = Cells({{0, 1, 0, 0}, {1, 1, 0, 1}, {1, 2, 1, 1}, {2, 2, 1, 2}, {2, 3, 2, 2}}, 1500, 2000);
    g.RestorePosition(position);
    // The ticks come after the restore, so the clock is past zero when a test saves or loads.
    // Without them, the later check for zero elapsed seconds could pass although the load had not
    // reset the clock.
    d.Tick();
    d.Tick();
    ASSERT_GT(g.clock().ElapsedSeconds(), 0);
}

// What a save keeps, and what the card row shows of it.
struct Position {
    // The members are values, not references into the game, so a snapshot stays as it was while
    // the game plays on, loads or deals.
    Hand player{}, computer{};
    int16_t playerCount = 0, computerCount = 0, deck = 0, discards = 0;
    std::array<bool, kShapeTableRows> used{};
    Figure board{};
    std::array<bool, kCardRowSize> cardShown{};
    std::array<Figure, kCardRowSize> cardFigure{};

    // The card row is read from the screen and the rest from the cards and the board. A snapshot
    // therefore also notices a display that changed while the cards behind it did not.
    explicit Position(const Game& g)
        : player(g.cards().HandOf(Side::Player)), computer(g.cards().HandOf(Side::Computer)),
          playerCount(g.cards().CountOf(Side::Player)), computerCount(g.cards().CountOf(Side::Computer)),
          deck(g.cards().DeckCount()), discards(g.cards().DiscardCount()), used(g.cards().ShapeUsed()),
          board(g.board().Sticks()) {
        for (std::size_t i = 0; i < kCardRowSize; ++i) {
            cardShown[i] = g.screen().cardRow[i].visible;
            cardFigure[i] = g.screen().cardRow[i].figure;
        }
    }
    // This compares the full arrays, including hand slots beyond the counts. It suits a game that
    // must not have been touched at all; for a loaded game use ExpectSamePosition, which ignores
    // those slots.
    bool operator==(const Position&) const = default;
};

// Used after a load, where slots past the counts carry no meaning. The counts are compared first,
// and the loops then run over the saved counts, here 8 and 3 cards. The card row is left to
// ExpectRestoredToPlay.
void ExpectSamePosition(const Position& loaded, const Position& saved) {
    EXPECT_EQ(loaded.playerCount, saved.playerCount);
    EXPECT_EQ(loaded.computerCount, saved.computerCount);
    EXPECT_EQ(loaded.deck, saved.deck);
    EXPECT_EQ(loaded.discards, saved.discards);
    EXPECT_EQ(loaded.used, saved.used);
    EXPECT_EQ(loaded.board, saved.board);
    for (int i = 0; i < saved.playerCount; ++i) EXPECT_EQ(loaded.player[i], saved.player[i]) << "player card " << i;
    for (int i = 0; i < saved.computerCount; ++i)
        EXPECT_EQ(loaded.computer[i], saved.computer[i]) << "computer card " << i;
}

// The numbers here are those of PlayIntoAPosition, so call this only after loading that position.
// It looks at the last message, which lets a question about ending the current game come before
// it. It also moves the clock on by one second, so compare elapsed time before the call.
void ExpectRestoredToPlay(GameDriver& d) {
    const Game& g = d.game;
    const Screen& screen = g.screen();
    EXPECT_EQ(d.host.messages.back().text, kRestored);
    EXPECT_EQ(d.host.messages.back().icon, Icon::Information);
    EXPECT_EQ(d.host.messages.back().title, "Zendrix");
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_TRUE(g.MayMoveStick());
    EXPECT_FALSE(g.Waiting());
    EXPECT_EQ(g.ShapesMatched(), 0);
    EXPECT_EQ(g.clock().ElapsedSeconds(), 0);
    EXPECT_EQ(g.Winner(), 0);
    EXPECT_FALSE(screen.bannerTicks.running);
    EXPECT_TRUE(screen.playClockTicks.running);
    EXPECT_EQ(screen.playClock.text, "00:00:00");
    EXPECT_EQ(screen.commentLine.text, "Select a stick to move or match a shape.");
    // The counter texts carry a leading space whatever the number of digits: 8 is shown as " 8"
    // and 16 as " 16".
    EXPECT_EQ(screen.playerCardCount.text, " 8");
    EXPECT_EQ(screen.computerCardCount.text, " 3");
    EXPECT_EQ(screen.deckCount.text, " 16");
    EXPECT_EQ(screen.discardCount.text, " 13");
    for (const StickView& stick : screen.sticks) EXPECT_TRUE(stick.visible);
    for (std::size_t i = 0; i < kCardRowSize; ++i) {
        // Slots 0 to 7 show the eight cards of the player's hand and the slots after them must be
        // hidden, so a card left over from the game before the load would be noticed. The
        // background is checked for the hidden slots too.
        EXPECT_EQ(screen.cardRow[i].visible, i < 8) << i;
        EXPECT_EQ(screen.cardRow[i].background, kPlayerCardColour) << i;
    }
    // A clock that was set to zero but not started again would pass the checks above; this tick
    // shows that it runs.
    d.Tick();
    EXPECT_EQ(screen.playClock.text, "00:00:01") << "the clock counts the restored play from zero";
}

// The restore is over once it has been shown: the next deal asks as for any running game and
// deals a new one, with no word of a restored game.
void ExpectTheNextDealIsANewGame(GameDriver& d) {
    // Earlier messages are cleared so that the question must be the single one of this deal. The
    // host has no scripted answer at this point and the deal still goes through, as the hands of 5
    // and 5 show.
    d.host.messages.clear();
    d.Deal();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "End the current game?");
    EXPECT_EQ(d.game.cards().CountOf(Side::Player), 5);
    EXPECT_EQ(d.game.cards().CountOf(Side::Computer), 5);
    EXPECT_TRUE(d.game.GameInProgress());
}

TEST(GameSavedGame, SaveConfirmsAndEnablesLoad) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    // Load has to be disabled beforehand, or the same check after the save would prove nothing.
    ASSERT_FALSE(d.game.screen()[CommandId::LoadGame].enabled);
    d.game.SaveGame();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "The current game has been saved.");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Information);
    EXPECT_TRUE(d.game.screen()[CommandId::LoadGame].enabled);
    EXPECT_EQ(d.profile.Read("Saved Game", "SDAT", 60), "03-07-1996");
    EXPECT_EQ(d.profile.Read("Saved Game", "STIM", 60), "14:05:33");
    // USED is a run of two-digit shape indices in ascending order, not in the order of the hands:
    // 25 shapes give 50 digits. The first card of the hand, shape 31, stands near the end as "31".
    EXPECT_EQ(d.profile.Read("Saved Game", "USED", 60), "00010203040506070809101112131415161718202431333839");
    EXPECT_EQ(d.profile.Read("Saved Game", "UCNT", 60), "08");
}

TEST(GameSavedGame, LoadRestoresTheSavedPositionExactly) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    const Position saved(d.game);
    d.game.SaveGame();
    d.Deal();
    // The deal must really have changed the position. Otherwise a load that did nothing would pass
    // the comparison below.
    ASSERT_NE(Position(d.game), saved);
    d.host.messages.clear();

    d.game.LoadSavedGame();
    ASSERT_EQ(d.host.messages.size(), 2u);
    EXPECT_EQ(d.host.messages[0].text, "End the current game?");
    ExpectSamePosition(Position(d.game), saved);
    ExpectRestoredToPlay(d);
    EXPECT_EQ(d.host.beeps, 0);
    ExpectTheNextDealIsANewGame(d);
}

// A game that has ended leaves its winner and the winner's banner; the load clears both. Over,
// the game needs no question before the load.
TEST(GameSavedGame, LoadAfterAWonGameClearsTheWinnerAndTheBanner) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    const Position saved(d.game);
    d.game.SaveGame();
    // The player's last card is the figure on the board.
    SavedGame position = d.game.Position();
    // With the count at 1 and the card equal to the figure on the board, playing slot 0 empties
    // the hand and wins. The save was made before this, so the file still holds the hand of eight.
    position.PlayerHand[0] = position.BoardFigure;
    position.PlayerCardCount = 1;
    d.game.RestorePosition(position);
    d.game.Invoke(CardCommand(0));
    ASSERT_EQ(d.game.Winner(), 1);
    ASSERT_TRUE(d.game.screen().bannerTicks.running);
    ASSERT_FALSE(d.game.GameInProgress());
    d.host.messages.clear();

    d.game.LoadSavedGame();
    // One message means that no question was asked: the finished game is no longer in progress, so
    // the restored message stands alone.
    ASSERT_EQ(d.host.messages.size(), 1u);
    ExpectSamePosition(Position(d.game), saved);
    ExpectRestoredToPlay(d);
}

TEST(GameSavedGame, AnotherRunLoadsTheSameGameAgainAndAgain) {
    GameDriver first(Settings());
    PlayIntoAPosition(first);
    const Position saved(first.game);
    first.game.SaveGame();

    std::ifstream in(first.file.Path());
    std::stringstream text;
    text << in.rdbuf();
    // The second driver gets the text of the first one's settings file, so nothing held in the
    // first game's memory can help the load.
    GameDriver second(text.str());
    second.Start();
    ASSERT_TRUE(second.game.screen()[CommandId::LoadGame].enabled);
    // The second pass loads over the game restored by the first, whose clock already stands at one
    // second. It shows that loading does not use up the saved game and that the clock goes back to
    // zero again.
    for (int load = 0; load < 2; ++load) {
        second.game.LoadSavedGame();
        ExpectSamePosition(Position(second.game), saved);
        ExpectRestoredToPlay(second);
    }
}

// Two copies of the game on one settings file: the one started before the other's save loads it
// from its Game menu, and a save that has gone from the file greys the item again.
TEST(GameSavedGame, ACopyStartedBeforeTheSaveSeesItWhenItsGameMenuOpens) {
    GameDriver first(Settings());
    ScriptedHost otherHost(2);
    // This profile opens the path that the first driver uses, so both games work on one file while
    // each has its own host and its own messages.
    Profile otherFile(first.file.Path());
    Game other(otherHost, otherFile);
    other.DeferStartup();
    other.Open();
    other.FinishStartup();
    other.Deal();
    // The menu is opened once before the save, so the later change must come from looking at the
    // file again and not from the first opening.
    other.GameMenuOpening();
    ASSERT_FALSE(other.screen()[CommandId::LoadGame].enabled);

    PlayIntoAPosition(first);
    const Position saved(first.game);
    first.game.SaveGame();
    ASSERT_EQ(first.host.LastMessage(), "The current game has been saved.");

    other.GameMenuOpening();
    EXPECT_TRUE(other.screen()[CommandId::LoadGame].enabled);
    other.LoadSavedGame();
    EXPECT_EQ(otherHost.LastMessage(), kRestored);
    ExpectSamePosition(Position(other), saved);

    // The temporary stream empties the file, writes settings with no saved game and closes at the
    // end of this statement, so the text is on disk before the menu opens on the next line.
    std::ofstream(first.file.Path()) << Settings();
    other.GameMenuOpening();
    EXPECT_FALSE(other.screen()[CommandId::LoadGame].enabled);
}

TEST(GameSavedGame, ASmallerSaveLeavesNoCardOfTheLargerOne) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.SaveGame();
    // The eighth card must be in the file first; otherwise its absence after the smaller save
    // would show nothing.
    ASSERT_FALSE(d.profile.Read("Saved Game", "U008", 120).empty());
    SavedGame position = d.game.Position();
    position.PlayerCardCount = 5;
    d.game.RestorePosition(position);
    d.game.SaveGame();
    for (int i = 1; i <= 8; ++i) {
        const std::string key = "U00" + std::to_string(i);
        // For five cards, U001 to U005 must hold a record and U006 to U008 must read as empty.
        // Writing the new keys over the old ones without removing the rest would leave those three
        // behind.
        EXPECT_EQ(d.profile.Read("Saved Game", key, 120).empty(), i > 5) << key;
    }
    EXPECT_EQ(d.profile.Read("Saved Game", "UCNT", 60), "05");
}

TEST(GameSavedGame, NothingToSaveWithAnEmptyHand) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    SavedGame position = d.game.Position();
    position.PlayerCardCount = 0;
    d.game.RestorePosition(position);
    d.game.SaveGame();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "Nothing to save!");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Exclamation);
    EXPECT_FALSE(d.game.screen()[CommandId::LoadGame].enabled);
    // The figure's key is still empty, so the refusal came before anything of the game was written
    // to the file.
    EXPECT_TRUE(d.profile.Read("Saved Game", "CSHP", 120).empty());
}

TEST(GameSavedGame, DecliningTheQuestionLeavesEverythingAsItWas) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.SaveGame();
    d.Deal();
    const Position before(d.game);
    const std::string fileBefore = d.profile.Read("Saved Game", "CSHP", 120);
    d.host.messages.clear();
    // The answer is set after the deal above, which asks the same question. Set earlier, the No
    // would be spent on the deal and the load would go ahead.
    d.host.answers = {Answer::No};

    d.game.LoadSavedGame();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "End the current game?");
    EXPECT_EQ(Position(d.game), before);
    EXPECT_TRUE(d.game.GameInProgress());
    EXPECT_TRUE(d.game.screen().playClockTicks.running) << "the clock runs again";
    EXPECT_EQ(d.profile.Read("Saved Game", "CSHP", 120), fileBefore);
}

// Every damaged saved game takes the failure path and a new game is dealt.
struct Damage {
    // The text becomes the test's name, so it must differ from row to row even after spaces turn
    // into underscores. The reason is written in lower case without a full stop, as LoadError adds
    // both.
    const char* what;
    std::function<void(Profile&)> apply;
    std::string reason;  // as the message gives it
    std::string detail;  // as the log gives it, with the file's key
};

constexpr char kNotADate[] = "SDAT is not a date written as 03-07-1996 (month, day, year)";
constexpr char kNotATime[] = "STIM is not a time written as 14:05 or 14:05:33 (hours, minutes, seconds)";

// An empty value keeps the key in the file, unlike Remove. The table uses both ways, and the log
// words them alike as "missing or empty".
void Set(Profile& profile, const char* key, const std::string& value) {
    ASSERT_TRUE(profile.Write("Saved Game", key, value));
}

// The key's record copied into the keys from `first` to `last` of its hand.
void Copy(Profile& profile, const char* key, char side, int first, int last) {
    // The copies repeat a valid record, so they are refused for the repetition and not for their
    // form. The hand's count is left alone: a row that makes the hand longer must set UCNT or CCNT
    // itself.
    const std::string record = profile.Read("Saved Game", key, 128);
    ProfileKeys keys;
    for (int i = first; i <= last; ++i) {
        char copy[8];
        std::snprintf(copy, sizeof copy, "%c%03d", side, i);
        keys.emplace_back(copy, record);
    }
    ASSERT_TRUE(profile.WriteKeys("Saved Game", keys));
}

void Remove(Profile& profile, const char* key) {
    ProfileKeys keys;
    // The section is rebuilt without the one key. The list fits the hands of eight and three from
    // PlayIntoAPosition; a key that is saved but not listed here would disappear along with the
    // one meant.
    for (const char* k : {"SDAT", "STIM", "U001", "U002", "U003", "U004", "U005", "U006", "U007", "U008", "C001",
                          "C002", "C003", "CSHP", "USED", "DCNT", "ACNT", "UCNT", "CCNT"}) {
        // The comparison goes through string_view because comparing two char pointers would
        // compare addresses and not the letters.
        if (std::string_view(k) != key) keys.emplace_back(k, profile.Read("Saved Game", k, 128));
    }
    ASSERT_TRUE(profile.ReplaceSection("Saved Game", keys));
}

std::string FileText(const std::filesystem::path& file) {
    // Binary mode keeps the line ends as they are in the file, so two results are equal just when
    // the bytes are.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The log sink is a plain function with no object to write to, so the lines are collected in a
// variable outside the fixture.
std::vector<std::string> logged;
void Capture(log::Area, std::string_view message) { logged.emplace_back(message); }

// Runs each row of the table with the log redirected into the list above. The list is cleared
// before a test, so a line from an earlier row cannot satisfy the check, and the sink is removed
// afterwards so that later tests do not write to it.
class GameSavedGameDamage : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        logged.clear();
        log::SetSink(Capture);
    }
    void TearDown() override { log::SetSink(nullptr); }

    void ExpectLogged() {
        // The whole line has to match, prefix included. Two rows with the same message to the
        // player, such as UCNT 57 and CCNT 99, are told apart here by their keys.
        EXPECT_NE(std::find(logged.begin(), logged.end(), "saved game refused: " + GetParam().detail), logged.end())
            << "the log names the key";
    }
};

TEST_P(GameSavedGameDamage, IsRefusedBeforeTheQuestionAndTheGameInProgressGoesOn) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.SaveGame();
    // The damage is done to the file of a complete save while the game that made it is still in
    // progress. The file's text is taken after this step, so the later comparison concerns what
    // the load itself writes.
    GetParam().apply(d.profile);
    d.Tick();
    const Position before(d.game);
    // The tick above makes this differ from a clock started afresh, so the check below tells a
    // game that went on from one that was restarted.
    const int32_t elapsed = d.game.clock().ElapsedSeconds();
    const std::string file = FileText(d.file.Path());
    d.host.messages.clear();

    d.game.LoadSavedGame();
    ASSERT_EQ(d.host.messages.size(), 1u) << "no question about a game that is not ended";
    EXPECT_EQ(d.host.messages[0].text, LoadError(GetParam().reason, true));
    EXPECT_EQ(d.host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(d.host.messages[0].title, "Zendrix");
    EXPECT_EQ(d.host.beeps, 1);
    ExpectLogged();
    const Game& g = d.game;
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_FALSE(g.Waiting());
    EXPECT_EQ(Position(g), before);
    EXPECT_EQ(g.clock().ElapsedSeconds(), elapsed);
    EXPECT_EQ(FileText(d.file.Path()), file) << "no game was counted as given up";
    EXPECT_TRUE(g.screen().playClockTicks.running) << "the clock goes on after the message";
    EXPECT_TRUE(g.screen()[CommandId::LoadGame].enabled) << "the saved game is still there";
    ExpectTheNextDealIsANewGame(d);
}

TEST_P(GameSavedGameDamage, WithNoGameInProgressFailsWithTheMessageAndDealsANewGame) {
    GameDriver first(Settings());
    PlayIntoAPosition(first);
    first.game.SaveGame();
    GetParam().apply(first.profile);
    // This game starts from the damaged file and is not dealt, so no game is in progress when it
    // loads. That is the difference from the test above and the reason why a failed load ends in a
    // new deal here.
    GameDriver d(FileText(first.file.Path()));
    d.Start();

    d.game.LoadSavedGame();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, LoadError(GetParam().reason));
    EXPECT_EQ(d.host.messages[0].icon, Icon::Stop);
    EXPECT_EQ(d.host.beeps, 1);
    ExpectLogged();
    const Game& g = d.game;
    EXPECT_TRUE(g.GameInProgress());
    EXPECT_FALSE(g.Waiting());
    EXPECT_EQ(g.cards().CountOf(Side::Player), 5);
    EXPECT_EQ(g.cards().CountOf(Side::Computer), 5);
    // Five cards for each side and the starting figure use 11 shapes, which leaves 29 of 40
    // undealt; the counter again stands one above that, at 30.
    EXPECT_EQ(g.cards().DeckCount(), 30);
    EXPECT_EQ(std::count(g.cards().ShapeUsed().begin(), g.cards().ShapeUsed().end(), true), 11);
    for (const StickView& stick : g.screen().sticks) EXPECT_TRUE(stick.visible);
    // The expected value is read from the file and not written as true, because the rows damage
    // the section in different ways.
    EXPECT_EQ(g.screen()[CommandId::LoadGame].enabled, HasSavedGame(d.profile)) << "the saved game is as it was";
    ExpectTheNextDealIsANewGame(d);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameSavedGameDamage,
    ::testing::Values(
        Damage{"U003 missing", [](Profile& p) { Remove(p, "U003"); }, "a card of your hand is missing",
               "U003 is missing or empty"},
        Damage{"C003 empty", [](Profile& p) { Set(p, "C003", ""); }, "a card of the computer's hand is missing",
               "C003 is missing or empty"},
        Damage{"CSHP missing", [](Profile& p) { Remove(p, "CSHP"); }, "the figure on the board is missing",
               "CSHP is missing or empty"},
        Damage{"USED empty", [](Profile& p) { Set(p, "USED", ""); }, "the list of the shapes dealt is missing",
               "USED is missing or empty"},
        Damage{"DCNT missing", [](Profile& p) { Remove(p, "DCNT"); }, "a card count is missing",
               "DCNT is missing or empty"},
        Damage{"SDAT missing", [](Profile& p) { Remove(p, "SDAT"); }, "the date or time of the save is missing",
               "SDAT is missing or empty"},
        Damage{"STIM empty", [](Profile& p) { Set(p, "STIM", ""); }, "the date or time of the save is missing",
               "STIM is missing or empty"},
        Damage{"UCNT above the hand", [](Profile& p) { Set(p, "UCNT", "57"); },
               "a card count is not a number from 0 to 56", "UCNT is not a count from 0 to 56"},
        Damage{"CCNT above the hand", [](Profile& p) { Set(p, "CCNT", "99"); },
               "a card count is not a number from 0 to 56", "CCNT is not a count from 0 to 56"},
        Damage{"ACNT above the deck", [](Profile& p) { Set(p, "ACNT", "60"); },
               "a card count is not a number from 0 to 56", "ACNT is not a count from 0 to 56"},
        Damage{"DCNT above the deck", [](Profile& p) { Set(p, "DCNT", "57"); },
               "a card count is not a number from 0 to 56", "DCNT is not a count from 0 to 56"},
        Damage{"DCNT no number", [](Profile& p) { Set(p, "DCNT", "abc"); }, "a card count is not a number from 0 to 56",
               "DCNT is not a count from 0 to 56"},
        Damage{"ACNT no number", [](Profile& p) { Set(p, "ACNT", "x1"); }, "a card count is not a number from 0 to 56",
               "ACNT is not a count from 0 to 56"},
        Damage{"SDAT markup", [](Profile& p) { Set(p, "SDAT", "<b>03-07-1996</b>"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT a picture", [](Profile& p) { Set(p, "SDAT", "<img src=a>"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT month 13", [](Profile& p) { Set(p, "SDAT", "13-07-1996"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT 30 February", [](Profile& p) { Set(p, "SDAT", "02-30-1996"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT 29 February of a common year", [](Profile& p) { Set(p, "SDAT", "02-29-1900"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT day 0", [](Profile& p) { Set(p, "SDAT", "03-00-1996"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT cut short", [](Profile& p) { Set(p, "SDAT", "03-07-199"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"SDAT slashes", [](Profile& p) { Set(p, "SDAT", "03/07/1996"); },
               "the date of the save is no day of the calendar", kNotADate},
        Damage{"STIM markup", [](Profile& p) { Set(p, "STIM", "<b>14:05:33</b>"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"STIM hour 24", [](Profile& p) { Set(p, "STIM", "24:05:33"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"STIM minute 60", [](Profile& p) { Set(p, "STIM", "14:60:33"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"STIM second 60", [](Profile& p) { Set(p, "STIM", "14:05:60"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"STIM seconds 61", [](Profile& p) { Set(p, "STIM", "14:05:61"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"STIM cut short", [](Profile& p) { Set(p, "STIM", "14:0"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"STIM letters", [](Profile& p) { Set(p, "STIM", "1a:05:33"); },
               "the time of the save is no time of day", kNotATime},
        Damage{"USED index above the table", [](Profile& p) { Set(p, "USED", "000256"); },
               "the list of the shapes dealt names a shape the game does not have",
               "USED lists a shape index outside 0 to 55"},
        Damage{"USED index below the table", [](Profile& p) { Set(p, "USED", "00-1"); },
               "the list of the shapes dealt names a shape the game does not have",
               "USED lists a shape index outside 0 to 55"},
        Damage{"USED beyond the shapes",
               [](Profile& p) { Set(p, "USED", p.Read("Saved Game", "USED", 128) + "45"); },
               "the list of the shapes dealt names a shape the game does not have",
               "USED lists shape 45 of a table of 40 shapes"},
        Damage{"card record cut short",
               [](Profile& p) { Set(p, "U002", p.Read("Saved Game", "U002", 128).substr(0, 60)); },
               "a card of your hand is incomplete", "U002 is cut short"},
        Damage{"board record cut short",
               [](Profile& p) { Set(p, "CSHP", p.Read("Saved Game", "CSHP", 128).substr(0, 83)); },
               "the figure on the board is incomplete", "CSHP is cut short"},
        Damage{"board no figure",
               [](Profile& p) { Set(p, "CSHP", p.Read("Saved Game", "U001", 128).substr(0, 4) + std::string(80, '0')); },
               "the sticks on the board do not form a figure of five connected sticks",
               "CSHP is no figure of five connected sticks on the board"},
        Damage{"empty hand", [](Profile& p) { Set(p, "UCNT", "00"); }, "your hand is empty", "UCNT is 00"},
        Damage{"card twice in a hand", [](Profile& p) { Copy(p, "U001", 'U', 2, 2); }, "a card of your hand is held twice",
               "card U002 is held twice"},
        Damage{"card in both hands", [](Profile& p) { Copy(p, "U004", 'C', 3, 3); },
               "a card of the computer's hand is held twice", "card C003 is held twice"},
        Damage{"card that is no shape", [](Profile& p) { Set(p, "U005", WriteFigureRecord(Figure{})); },
               "a card of your hand is no shape of the shape table", "card U005 is no shape of the table"},
        Damage{"card not listed as dealt",
               [](Profile& p) { Set(p, "USED", "000102030405060708091011121314151617182024333839"); },
               "a card of your hand is a shape that was never dealt", "card U001 is a shape that USED does not list"},
        Damage{"players hand of 49",
               [](Profile& p) {
                   // The existing eight cards and the copies U009 to U049 make 49 in all. With the
                   // count raised but no records behind it, the save would be refused for a
                   // missing card instead; this way the first repeated card, U009, is the reason.
                   Copy(p, "U008", 'U', 9, 49);
                   Set(p, "UCNT", "49");
               },
               "a card of your hand is held twice", "card U009 is held twice"},
        Damage{"computers hand of 56",
               [](Profile& p) {
                   Copy(p, "C001", 'C', 4, 56);
                   // 56 is the highest count that passes the range check, and C001 to C056 all
                   // have a record. The refusal must therefore come from the repeated card C004,
                   // even in a hand of the greatest length.
                   Set(p, "CCNT", "56");
               },
               "a card of the computer's hand is held twice", "card C004 is held twice"},
        Damage{"discards that do not add up", [](Profile& p) { Set(p, "DCNT", "12"); },
               "the discards do not add up with the cards dealt and held",
               "DCNT is 12 where 25 shapes dealt leave 13 beside 11 cards in the hands and the starting figure"},
        Damage{"deck that does not add up", [](Profile& p) { Set(p, "ACNT", "17"); },
               "the cards in the deck do not add up with the shapes left to deal", "ACNT is 17 with 15 shapes undealt"},
        Damage{"deck empty with shapes undealt", [](Profile& p) { Set(p, "ACNT", "00"); },
               "the cards in the deck do not add up with the shapes left to deal", "ACNT is 0 with 15 shapes undealt"}),
    [](const ::testing::TestParamInfo<Damage>& param) {
        std::string name = param.param.what;
        // GoogleTest accepts letters, digits and underscores in a test name, so "U003 missing"
        // becomes "U003_missing" and apostrophes are dropped.
        std::replace(name.begin(), name.end(), ' ', '_');
        name.erase(std::remove(name.begin(), name.end(), '\''), name.end());
        return name;
    });

// The largest hands a load accepts from 40 shapes: every shape dealt, the starting figure's and
// 39 cards in the hands, none played. The game plays on without harm.
TEST(GameSavedGame, ARestoredGameWithFullHandsPlaysOn) {
    GameDriver d(Settings());
    d.Start();
    const std::vector<Figure> shapes = ChainShapes(40);
    ProfileKeys keys{{"SDAT", "03-07-1996"}, {"STIM", "14:05:33"}};
    std::string used;
    for (int k = 0; k < 39; ++k) {
        char key[8];
        // Shapes 0 to 19 become U001 to U020 and shapes 20 to 38 become C001 to C019: for k = 20
        // the number is 20 - 19 = 1. Shape 39 is kept for the figure on the board, so no card is
        // held twice.
        std::snprintf(key, sizeof key, "%c%03d", k < 20 ? 'U' : 'C', k < 20 ? k + 1 : k - 19);
        keys.emplace_back(key, WriteFigureRecord(shapes[static_cast<std::size_t>(k)]));
    }
    // The leading zero keeps each index two digits wide, as the list has no separators: 7 is
    // written as "07".
    for (int k = 0; k < 40; ++k) used += (k < 10 ? "0" : "") + std::to_string(k);
    keys.emplace_back("CSHP", WriteFigureRecord(shapes[39]));
    keys.emplace_back("USED", used);
    // The first pair is written out to give the list its element type, and the others take it
    // over. The counts add up: 40 shapes dealt less 39 cards and the starting figure leave no
    // discards, and nothing is left to deal. Here the deck count is 0 and not one above.
    for (const auto& [count, value] : {std::pair{"DCNT", "00"}, {"ACNT", "00"}, {"UCNT", "20"}, {"CCNT", "19"}}) {
        keys.emplace_back(count, value);
    }
    ASSERT_TRUE(d.profile.ReplaceSection("Saved Game", keys));

    d.game.LoadSavedGame();
    ASSERT_EQ(d.host.LastMessage(), kRestored);
    EXPECT_EQ(d.game.cards().CountOf(Side::Player), 20);
    EXPECT_EQ(d.game.cards().CountOf(Side::Computer), 19);
    // The player lets the play run out, and the time-out passes for them.
    const std::size_t before = d.host.messages.size();
    // The loop ends at the first new message or after 60 ticks, the time limit in the settings, so
    // a time-out that never comes fails the next check and does not hang the test.
    for (int t = 0; t < 60 && d.host.messages.size() == before; ++t) d.Tick();
    ASSERT_EQ(d.host.messages.size(), before + 1);
    // The first 34 characters are the sentence about the time limit; what follows it in the
    // message is left open.
    EXPECT_EQ(d.host.LastMessage().substr(0, 34), "Sorry. The time limit has expired.");
    d.game.Invoke(CardCommand(0));
    EXPECT_TRUE(d.game.GameInProgress());

    // Whatever the hands hold now, a save stores a game that loads again.
    d.game.SaveGame();
    d.game.LoadSavedGame();
    EXPECT_EQ(d.host.LastMessage(), kRestored);
    // These are bounds and not exact numbers, because the time-out and the play after it may have
    // changed both hands.
    EXPECT_LE(d.game.cards().CountOf(Side::Player), kHandCapacity);
    EXPECT_LE(d.game.cards().CountOf(Side::Computer), kHandCapacity);
}

// A refused saved game changes nothing of the game in progress while its message is up, nor
// afterwards: the hands, the counters, the board and the card row stay as they were.
TEST(GameSavedGame, ARefusedLoadLeavesTheGameAsItWasWhileItsMessageIsUp) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.SaveGame();
    // The copy overwrites U002 in the file. The deal that follows puts a different game on the
    // board, so cards taken over from the refused save would show up in the comparison.
    Copy(d.profile, "U001", 'U', 2, 2);
    d.Deal();
    const Position before(d.game);
    const std::array<std::string, 4> counters{d.game.screen().deckCount.text, d.game.screen().playerCardCount.text,
                                              d.game.screen().computerCardCount.text,
                                              d.game.screen().discardCount.text};
    d.host.messages.clear();
    // From here the host keeps its replies back, so the test can look at the game while the
    // message is still unanswered.
    d.host.hold = true;

    d.game.LoadSavedGame();
    // Replies are let through one at a time until the message appears. The loop also stops when
    // there is nothing left to reply to, and the check of the count then fails.
    while (d.host.messages.empty() && d.host.ReplyNext()) {
    }
    ASSERT_EQ(d.host.messages.size(), 1u);
    ASSERT_EQ(d.host.messages[0].text, LoadError("a card of your hand is held twice", true));
    EXPECT_EQ(Position(d.game), before);
    const std::array<std::string, 4> shown{d.game.screen().deckCount.text, d.game.screen().playerCardCount.text,
                                           d.game.screen().computerCardCount.text,
                                           d.game.screen().discardCount.text};
    EXPECT_EQ(shown, counters);
    for (const StickView& stick : d.game.screen().sticks) EXPECT_TRUE(stick.visible);

    d.host.hold = false;
    // Only now is the message answered. The same snapshot is compared once more, since the reply
    // lets the load run to its end and that must not alter the game either.
    d.host.ReplyAll();
    EXPECT_FALSE(d.game.Waiting());
    EXPECT_TRUE(d.game.GameInProgress());
    EXPECT_EQ(Position(d.game), before);
}

// The settings file beside the program may be read-only.
class GameSavedGameReadOnly : public ::testing::Test {
protected:
    GameSavedGameReadOnly() {
        // The file has to be in place before the profile is made for it, and the profile before
        // the game, which is built on it.
        dir.Put("z.INI", Settings());
        profile = std::make_unique<Profile>(dir.File("z.INI"));
        game = std::make_unique<Game>(host, *profile);
        game->DeferStartup();
        game->Open();
        game->ArmStartup(100);
        game->FinishStartup();
        game->Deal();
    }

    void SaveReadOnly() {
        // Write permission is taken from the directory and not from the file, and that alone must
        // make the save fail. Permission bits do not hold back root, so the save runs inside the
        // scope of AsOrdinaryUser. The scope closes before the permissions are put back, which is
        // needed for later saves and for removing the directory.
        std::filesystem::permissions(dir.Path(), std::filesystem::perms(0555));
        {
            AsOrdinaryUser user;
            game->SaveGame();
        }
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    }

    void ExpectNotSaved() {
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages.back().text,
                  "The game could not be saved.\r\n\r\n" + dir.File("z.INI").string() + ": Permission denied");
        EXPECT_EQ(host.messages.back().icon, Icon::Stop);
        // The last message alone would not show a success reported before the failure, so the full
        // list is searched. A test that has already saved successfully must clear the messages
        // first.
        for (const auto& message : host.messages) EXPECT_NE(message.text, "The current game has been saved.");
    }

    // Members are destroyed in reverse order, so the game goes first, while the profile, the host
    // and the directory it was built on still exist. Keep this order when adding members.
    ScratchDir dir;
    ScriptedHost host;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<Game> game;
};

TEST_F(GameSavedGameReadOnly, AFailedFirstSaveIsReportedAndLeavesLoadDisabled) {
    ZENDRIX_SKIP_WITHOUT_ROOT();
    const std::string before = dir.Get("z.INI");
    SaveReadOnly();
    ExpectNotSaved();
    EXPECT_FALSE(game->screen()[CommandId::LoadGame].enabled);
    // The file must be the same to the byte: a failed save may not leave part of a saved game
    // behind.
    EXPECT_EQ(dir.Get("z.INI"), before);
}

TEST_F(GameSavedGameReadOnly, AFailedSaveKeepsThePreviousSavedGame) {
    ZENDRIX_SKIP_WITHOUT_ROOT();
    game->SaveGame();
    ASSERT_EQ(host.LastMessage(), "The current game has been saved.");
    const Position saved(*game);
    const std::string before = dir.Get("z.INI");
    // The successful save above left its own message, which ExpectNotSaved would otherwise find
    // and report as a failure.
    host.messages.clear();

    // Both the count and the figure are made to differ from the saved game. If the failed save had
    // reached the file, the load at the end would bring back 3 cards and the shifted figure
    // instead of the earlier ones.
    SavedGame changed = game->Position();
    changed.PlayerCardCount = 3;
    changed.BoardFigure = Shifted(changed.BoardFigure, kGridStep, 0);
    game->RestorePosition(changed);
    SaveReadOnly();
    ExpectNotSaved();
    EXPECT_EQ(dir.Get("z.INI"), before);
    EXPECT_TRUE(game->screen()[CommandId::LoadGame].enabled);

    game->LoadSavedGame();
    EXPECT_EQ(host.LastMessage(), kRestored);
    EXPECT_EQ(game->cards().CountOf(Side::Player), saved.playerCount);
    EXPECT_EQ(game->board().Sticks(), saved.board);
}

}  // namespace
}  // namespace zendrix::game_test
