// Save and Load through the game's handlers and a real settings file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "game_driver.h"
#include "storage/scratch_dir.h"

namespace zendrix::game_test {
namespace {

constexpr char kLoadError[] = "Error in attempting to load the saved game.\r\n\r\nClick OK to start a new game.";
constexpr char kRestored[] = "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.";

std::string Settings(const std::string& timer = "60") { return Options(timer) + ShapesSection(ChainShapes(40)); }

// A game in the middle of play whose every saved value differs from a fresh deal.
void PlayIntoAPosition(GameDriver& d) {
    d.Start();
    d.Deal();
    Game& g = d.game;
    const std::vector<Figure> shapes = ChainShapes(40);
    g.ShapeUsed.fill(false);
    const std::array<int, 8> player{31, 2, 17, 9, 24, 5, 38, 12};
    const std::array<int, 3> computer{7, 33, 20};
    for (std::size_t i = 0; i < player.size(); ++i) {
        g.PlayerHand[i] = shapes[static_cast<std::size_t>(player[i])];
        g.ShapeUsed[static_cast<std::size_t>(player[i])] = true;
    }
    for (std::size_t i = 0; i < computer.size(); ++i) {
        g.ComputerHand[i] = shapes[static_cast<std::size_t>(computer[i])];
        g.ShapeUsed[static_cast<std::size_t>(computer[i])] = true;
    }
    g.ShapeUsed[0] = g.ShapeUsed[39] = true;
    g.PlayerCardCount = 8;
    g.ComputerCardCount = 3;
    g.DeckCount = 17;
    g.DiscardCount = 13;
    d.SetBoard(Cells({{0, 1, 0, 0}, {1, 1, 0, 1}, {1, 2, 1, 1}, {2, 2, 1, 2}, {2, 3, 2, 2}}, 1500, 2000));
    g.ShapesMatched = 6;
    g.ElapsedSeconds = 140;
    d.Tick();
    d.Tick();
}

// What a save keeps, and what the card row shows of it.
struct Position {
    Hand player{}, computer{};
    int16_t playerCount = 0, computerCount = 0, deck = 0, discards = 0;
    std::array<bool, kShapeTableRows> used{};
    Figure board{};
    std::array<bool, CardRowSize> cardShown{};
    std::array<Figure, CardRowSize> cardFigure{};

    explicit Position(const Game& g)
        : player(g.PlayerHand), computer(g.ComputerHand), playerCount(g.PlayerCardCount),
          computerCount(g.ComputerCardCount), deck(g.DeckCount), discards(g.DiscardCount), used(g.ShapeUsed),
          board(g.board.ToFigure()) {
        for (std::size_t i = 0; i < CardRowSize; ++i) {
            cardShown[i] = g.CARD[i].visible;
            cardFigure[i] = g.CARD[i].figure;
        }
    }
    bool operator==(const Position&) const = default;
};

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

void ExpectRestoredToPlay(GameDriver& d) {
    const Game& g = d.game;
    EXPECT_EQ(d.host.messages.back().text, kRestored);
    EXPECT_EQ(d.host.messages.back().icon, Icon::Information);
    EXPECT_EQ(d.host.messages.back().title, "Zendrix");
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_TRUE(g.MayMoveStick);
    EXPECT_FALSE(g.RestoringGame);
    EXPECT_EQ(g.RestoreMessage, "");
    EXPECT_EQ(g.ShapesMatched, 0);
    EXPECT_EQ(g.ElapsedSeconds, 0);
    EXPECT_EQ(g.Winner, 0);
    EXPECT_FALSE(g.Timer4.enabled);
    EXPECT_TRUE(g.Timer1.enabled);
    EXPECT_EQ(g.TimeBox.text, "00:00:00");
    EXPECT_EQ(g.Comment1.text, "Select a stick to move or match a shape.");
    EXPECT_EQ(g.YourHandRemaining.text, " 8");
    EXPECT_EQ(g.MyHandRemaining.text, " 3");
    EXPECT_EQ(g.CardsRemaining.text, " 17");
    EXPECT_EQ(g.Discards.text, " 13");
    for (const StickLine& stick : g.board.Stick) EXPECT_TRUE(stick.visible);
    for (std::size_t i = 0; i < CardRowSize; ++i) {
        EXPECT_EQ(g.CARD[i].visible, i < 8) << i;
        EXPECT_EQ(g.CARD[i].background, kPlayerCardColour) << i;
    }
    d.Tick();
    EXPECT_EQ(g.TimeBox.text, "00:00:01") << "the clock counts the restored play from zero";
}

TEST(GameSavedGame, SaveConfirmsAndEnablesLoad) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    ASSERT_FALSE(d.game.Menu_Load.enabled);
    d.game.Menu_Save_Click();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "The current game has been saved.");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Information);
    EXPECT_TRUE(d.game.Menu_Load.enabled);
    EXPECT_EQ(d.profile.Read("Saved Game", "SDAT", 60), "03-07-1996");
    EXPECT_EQ(d.profile.Read("Saved Game", "STIM", 60), "14:05:33");
    EXPECT_EQ(d.profile.Read("Saved Game", "USED", 60), "00020507091217202431333839");
    EXPECT_EQ(d.profile.Read("Saved Game", "UCNT", 60), "08");
}

TEST(GameSavedGame, LoadRestoresTheSavedPositionExactly) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    const Position saved(d.game);
    d.game.Menu_Save_Click();
    d.Deal();
    ASSERT_NE(Position(d.game), saved);
    d.game.Winner = 1;
    d.game.Timer4 = {150, true};
    d.host.messages.clear();

    d.game.Menu_Load_Click();
    ASSERT_EQ(d.host.messages.size(), 2u);
    EXPECT_EQ(d.host.messages[0].text, "End the current game?");
    ExpectSamePosition(Position(d.game), saved);
    ExpectRestoredToPlay(d);
    EXPECT_EQ(d.host.beeps, 0);
}

TEST(GameSavedGame, AnotherRunLoadsTheSameGameAgainAndAgain) {
    GameDriver first(Settings());
    PlayIntoAPosition(first);
    const Position saved(first.game);
    first.game.Menu_Save_Click();

    std::ifstream in(first.file.Path());
    std::stringstream text;
    text << in.rdbuf();
    GameDriver second(text.str());
    second.Start();
    ASSERT_TRUE(second.game.Menu_Load.enabled);
    for (int load = 0; load < 2; ++load) {
        second.game.Menu_Load_Click();
        ExpectSamePosition(Position(second.game), saved);
        ExpectRestoredToPlay(second);
    }
}

TEST(GameSavedGame, ASmallerSaveLeavesNoCardOfTheLargerOne) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.Menu_Save_Click();
    ASSERT_FALSE(d.profile.Read("Saved Game", "U008", 120).empty());
    d.game.PlayerCardCount = 5;
    d.game.Menu_Save_Click();
    for (int i = 1; i <= 8; ++i) {
        const std::string key = "U00" + std::to_string(i);
        EXPECT_EQ(d.profile.Read("Saved Game", key, 120).empty(), i > 5) << key;
    }
    EXPECT_EQ(d.profile.Read("Saved Game", "UCNT", 60), "05");
}

TEST(GameSavedGame, NothingToSaveWithAnEmptyHand) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.PlayerCardCount = 0;
    d.game.Menu_Save_Click();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "Nothing to save!");
    EXPECT_EQ(d.host.messages[0].icon, Icon::Exclamation);
    EXPECT_FALSE(d.game.Menu_Load.enabled);
    EXPECT_TRUE(d.profile.Read("Saved Game", "CSHP", 120).empty());
}

TEST(GameSavedGame, DecliningTheQuestionLeavesEverythingAsItWas) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.Menu_Save_Click();
    d.Deal();
    const Position before(d.game);
    const std::string fileBefore = d.profile.Read("Saved Game", "CSHP", 120);
    d.host.messages.clear();
    d.host.answers = {Answer::No};

    d.game.Menu_Load_Click();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text, "End the current game?");
    EXPECT_EQ(Position(d.game), before);
    EXPECT_TRUE(d.game.GameInProgress);
    EXPECT_TRUE(d.game.Timer1.enabled) << "the clock runs again";
    EXPECT_EQ(d.profile.Read("Saved Game", "CSHP", 120), fileBefore);
}

// Every damaged saved game takes the failure path and a new game is dealt.
struct Damage {
    const char* what;
    std::function<void(Profile&)> apply;
};

void Set(Profile& profile, const char* key, const std::string& value) {
    ASSERT_TRUE(profile.Write("Saved Game", key, value));
}

void Remove(Profile& profile, const char* key) {
    ProfileKeys keys;
    for (const char* k : {"SDAT", "STIM", "U001", "U002", "U003", "U004", "U005", "U006", "U007", "U008", "C001",
                          "C002", "C003", "CSHP", "USED", "DCNT", "ACNT", "UCNT", "CCNT"}) {
        if (std::string_view(k) != key) keys.emplace_back(k, profile.Read("Saved Game", k, 128));
    }
    ASSERT_TRUE(profile.ReplaceSection("Saved Game", keys));
}

class GameSavedGameDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(GameSavedGameDamage, FailsWithTheMessageAndDealsANewGame) {
    GameDriver d(Settings());
    PlayIntoAPosition(d);
    d.game.Menu_Save_Click();
    GetParam().apply(d.profile);
    d.host.messages.clear();

    d.game.Menu_Load_Click();
    ASSERT_EQ(d.host.messages.size(), 2u);
    EXPECT_EQ(d.host.messages[0].text, "End the current game?");
    EXPECT_EQ(d.host.messages[1].text, kLoadError);
    EXPECT_EQ(d.host.messages[1].icon, Icon::Stop);
    EXPECT_EQ(d.host.messages[1].title, "Zendrix");
    EXPECT_EQ(d.host.beeps, 1);
    const Game& g = d.game;
    EXPECT_TRUE(g.GameInProgress);
    EXPECT_FALSE(g.RestoringGame);
    EXPECT_EQ(g.PlayerCardCount, 5);
    EXPECT_EQ(g.ComputerCardCount, 5);
    EXPECT_EQ(g.DeckCount, 30);
    EXPECT_EQ(std::count(g.ShapeUsed.begin(), g.ShapeUsed.end(), true), 11);
    for (const StickLine& stick : g.board.Stick) EXPECT_TRUE(stick.visible);
    EXPECT_TRUE(g.Menu_Load.enabled) << "the saved game is still there";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GameSavedGameDamage,
    ::testing::Values(Damage{"U003 missing", [](Profile& p) { Remove(p, "U003"); }},
                    Damage{"C003 empty", [](Profile& p) { Set(p, "C003", ""); }},
                    Damage{"CSHP missing", [](Profile& p) { Remove(p, "CSHP"); }},
                    Damage{"USED empty", [](Profile& p) { Set(p, "USED", ""); }},
                    Damage{"DCNT missing", [](Profile& p) { Remove(p, "DCNT"); }},
                    Damage{"SDAT missing", [](Profile& p) { Remove(p, "SDAT"); }},
                    Damage{"STIM empty", [](Profile& p) { Set(p, "STIM", ""); }},
                    Damage{"UCNT above the hand", [](Profile& p) { Set(p, "UCNT", "57"); }},
                    Damage{"CCNT above the hand", [](Profile& p) { Set(p, "CCNT", "99"); }},
                    Damage{"ACNT above the deck", [](Profile& p) { Set(p, "ACNT", "60"); }},
                    Damage{"DCNT above the deck", [](Profile& p) { Set(p, "DCNT", "57"); }},
                    Damage{"USED index above the table", [](Profile& p) { Set(p, "USED", "000256"); }},
                    Damage{"USED index below the table", [](Profile& p) { Set(p, "USED", "00-1"); }},
                    Damage{"card record cut short",
                           [](Profile& p) { Set(p, "U002", p.Read("Saved Game", "U002", 128).substr(0, 60)); }},
                    Damage{"board record cut short",
                           [](Profile& p) { Set(p, "CSHP", p.Read("Saved Game", "CSHP", 128).substr(0, 83)); }}),
    [](const ::testing::TestParamInfo<Damage>& param) {
        std::string name = param.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// The largest counts a load accepts: both hands full, as many cards in the deck. The game plays
// on without harm.
TEST(GameSavedGame, ARestoredGameWithFullHandsPlaysOn) {
    GameDriver d(Settings());
    d.Start();
    const std::string card = WriteFigureRecord(ChainShapes(40)[3]);
    ProfileKeys keys{{"SDAT", "03-07-1996"}, {"STIM", "14:05:33"}};
    for (char side : {'U', 'C'}) {
        for (int i = 1; i <= kHandCapacity; ++i) {
            char key[8];
            std::snprintf(key, sizeof key, "%c%03d", side, i);
            keys.emplace_back(key, card);
        }
    }
    keys.emplace_back("CSHP", card);
    keys.emplace_back("USED", "0055");
    for (const char* count : {"DCNT", "ACNT", "UCNT", "CCNT"}) keys.emplace_back(count, "56");
    ASSERT_TRUE(d.profile.ReplaceSection("Saved Game", keys));

    d.game.Menu_Load_Click();
    ASSERT_EQ(d.host.LastMessage(), kRestored);
    EXPECT_EQ(d.game.PlayerCardCount, 56);
    EXPECT_EQ(d.game.ComputerCardCount, 56);
    d.game.Button_Pass_Click();
    d.game.CARD_Click(0);
    EXPECT_TRUE(d.game.GameInProgress);

    // Whatever the hands hold now, a save either stores a game that loads again or keeps the old one.
    d.game.Menu_Save_Click();
    d.game.Menu_Load_Click();
    EXPECT_EQ(d.host.LastMessage(), kRestored);
    EXPECT_LE(d.game.PlayerCardCount, kHandCapacity);
    EXPECT_LE(d.game.ComputerCardCount, kHandCapacity);
}

// The settings file beside the program may be read-only.
class GameSavedGameReadOnly : public ::testing::Test {
protected:
    GameSavedGameReadOnly() {
        dir.Put("z.INI", Settings());
        profile = std::make_unique<Profile>(dir.File("z.INI"));
        game = std::make_unique<Game>(host, *profile);
        game->StartupDeferred = true;
        game->Form_Load();
        game->StartupDeferred = false;
        game->Timer3.interval = 100;
        game->Timer3_Timer();
        game->Menu_Deal_Click();
    }

    void SaveReadOnly() {
        std::filesystem::permissions(dir.Path(), std::filesystem::perms(0555));
        {
            AsOrdinaryUser user;
            game->Menu_Save_Click();
        }
        std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    }

    void ExpectNotSaved() {
        ASSERT_FALSE(host.messages.empty());
        EXPECT_EQ(host.messages.back().text, "The game could not be saved.");
        EXPECT_EQ(host.messages.back().icon, Icon::Stop);
        for (const auto& message : host.messages) EXPECT_NE(message.text, "The current game has been saved.");
    }

    ScratchDir dir;
    ScriptedHost host;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<Game> game;
};

TEST_F(GameSavedGameReadOnly, AFailedFirstSaveIsReportedAndLeavesLoadDisabled) {
    const std::string before = dir.Get("z.INI");
    SaveReadOnly();
    ExpectNotSaved();
    EXPECT_FALSE(game->Menu_Load.enabled);
    EXPECT_EQ(dir.Get("z.INI"), before);
}

TEST_F(GameSavedGameReadOnly, AFailedSaveKeepsThePreviousSavedGame) {
    game->Menu_Save_Click();
    ASSERT_EQ(host.LastMessage(), "The current game has been saved.");
    const Position saved(*game);
    const std::string before = dir.Get("z.INI");
    host.messages.clear();

    game->PlayerCardCount = 3;
    game->board.SetFigure(Shifted(game->board.ToFigure(), kGridStep, 0));
    SaveReadOnly();
    ExpectNotSaved();
    EXPECT_EQ(dir.Get("z.INI"), before);
    EXPECT_TRUE(game->Menu_Load.enabled);

    game->Menu_Load_Click();
    EXPECT_EQ(host.LastMessage(), kRestored);
    EXPECT_EQ(game->PlayerCardCount, saved.playerCount);
    EXPECT_EQ(game->board.ToFigure(), saved.board);
}

}  // namespace
}  // namespace zendrix::game_test
