// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of commands: its rows hang together, a command the screen shows disabled or hidden
// does nothing however it is invoked, and one that may act does what its control does.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/flows/commands.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

TEST(CommandTable, EveryRowHasItsNameItsKeysAndAMenuBeforeIt) {
    std::set<std::string> names, keys;
    std::set<CommandId> menusSoFar;
    for (const CommandRow& row : Commands()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " twice";
        for (const char* key : row.keys) {
            if (key) {
                EXPECT_TRUE(keys.insert(key).second) << key << " held twice, again by " << row.name;
            }
        }
        if (row.place == CommandPlace::MenuItem) {
            EXPECT_TRUE(menusSoFar.count(row.menu)) << row.name;
        }
        if (row.place == CommandPlace::Menu) menusSoFar.insert(row.id);
        const bool captioned = row.place == CommandPlace::Menu || row.place == CommandPlace::MenuItem ||
                               row.place == CommandPlace::Button;
        EXPECT_EQ(!std::string_view(row.caption).empty(), captioned) << row.name;
        EXPECT_EQ(!std::string_view(row.tip).empty(), row.place == CommandPlace::Button) << row.name;
        EXPECT_EQ(&Row(row.id), &row);
    }
    for (int slot = 0; slot < kCardRowSize; ++slot) EXPECT_EQ(Row(CardCommand(slot)).place, CommandPlace::CardKey);
}

// What a refused command must leave as it was.
struct Seen {
    Screen screen;
    Figure board;
    int playerCards, computerCards, deck;
    std::size_t messages, dialogs, helpCalls;
    int beeps;
    bool operator==(const Seen&) const = default;
};

Seen SeenOf(const GameDriver& d) {
    const Game& g = d.game;
    return {g.screen(),
            g.board().Sticks(),
            g.cards().CountOf(Side::Player),
            g.cards().CountOf(Side::Computer),
            g.cards().DeckCount(),
            d.host.messages.size(),
            d.host.dialogs.size(),
            d.host.helpCalls.size(),
            d.host.beeps};
}

// The Game menu's rule for its items applied first, as a key of one of them applies it.
void ExpectEveryRefusedCommandDoesNothing(GameDriver& d, const char* when) {
    d.game.UpdateGameMenuItems();
    int refused = 0;
    for (const CommandRow& row : Commands()) {
        if (MayAct(d.game.screen(), row.id)) continue;
        ++refused;
        const Seen before = SeenOf(d);
        d.game.Invoke(row.id);
        EXPECT_TRUE(SeenOf(d) == before) << row.name << " acted " << when;
    }
    EXPECT_GT(refused, 0) << when;
}

TEST(CommandTable, ACommandThatMayNotActDoesNothing) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    ExpectEveryRefusedCommandDoesNothing(d, "before the deal");
    d.Deal();
    ExpectEveryRefusedCommandDoesNothing(d, "after the deal");
    d.game.TogglePause();
    ExpectEveryRefusedCommandDoesNothing(d, "in a paused turn");
    d.game.TogglePause();
    // While the computer shows its matched card nothing of the player's may act.
    d.host.hold = true;
    d.game.Invoke(CommandId::Pass);
    d.game.Invoke(CommandId::Undo);
    d.SetBoard(d.game.cards().HandOf(Side::Player)[0]);
    ExpectEveryRefusedCommandDoesNothing(d, "while a flow waits");
}

TEST(CommandTable, ACommandThatMayActDoesWhatItsControlDoes) {
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    const Figure before = d.game.board().Sticks();
    ASSERT_TRUE(MayAct(d.game.screen(), CommandId::Rotate));
    d.game.Invoke(CommandId::Rotate);
    EXPECT_NE(d.game.board().Sticks(), before);

    d.SetBoard(d.game.cards().HandOf(Side::Player)[1]);
    const int cards = d.game.cards().CountOf(Side::Player);
    ASSERT_TRUE(MayAct(d.game.screen(), CardCommand(1)));
    d.game.Invoke(CardCommand(1));
    EXPECT_EQ(d.game.cards().CountOf(Side::Player), cards - 1);
    EXPECT_EQ(d.game.ShapesMatched(), 1);
}

// A key of a Game menu item follows the item's rule as the file stands now, without the menu
// having been opened since another copy saved.
TEST(CommandTable, AGameMenuItemIsBroughtUpToDateBeforeItActs) {
    GameDriver saver(Options("0", "NO") + ShapesSection(DistinctShapes()));
    saver.Start();
    ScriptedHost host;
    Profile profile(saver.file.Path());
    Game loader(host, profile);
    loader.Open();
    ASSERT_FALSE(MayAct(loader.screen(), CommandId::LoadGame));
    saver.Deal();
    saver.game.SaveGame();
    loader.Invoke(CommandId::LoadGame);
    EXPECT_TRUE(loader.GameInProgress());
    EXPECT_EQ(loader.cards().HandOf(Side::Player), saver.game.cards().HandOf(Side::Player));
}

// Two copies of the game on one file: what one chooses in its Options menu, the other's menu
// shows once it opens, and an item acts on the option as the file holds it.
class TwoCopiesOptions : public ::testing::Test {
protected:
    TwoCopiesOptions() : first(Options("0", "NO") + ShapesSection(DistinctShapes())), profile(first.file.Path()), second(host, profile) {
        first.Start();
        second.Open();
    }

    bool Checked(CommandId id) const { return second.screen()[id].checked; }

    GameDriver first;
    ScriptedHost host;
    Profile profile;
    Game second;
};

TEST_F(TwoCopiesOptions, TheMenuShowsWhatTheOtherCopyChoseWhenItOpens) {
    ASSERT_FALSE(Checked(OptionCommand(option::Watch)));
    ASSERT_FALSE(Checked(OptionCommand(option::Confirm)));
    ASSERT_TRUE(Checked(LevelCommand(ComputerLevel::Standard)));
    first.game.ToggleOption(option::Watch);
    first.game.ToggleOption(option::Confirm);
    first.game.ChooseComputer(ComputerLevel::Expert);
    EXPECT_FALSE(Checked(OptionCommand(option::Watch))) << "nothing is read before the menu opens";

    second.Invoke(CommandId::OptionsMenu);
    EXPECT_TRUE(Checked(OptionCommand(option::Watch)));
    EXPECT_TRUE(Checked(OptionCommand(option::Confirm)));
    EXPECT_TRUE(Checked(LevelCommand(ComputerLevel::Expert)));
    EXPECT_FALSE(Checked(LevelCommand(ComputerLevel::Standard)));
    EXPECT_TRUE(second.OptionOn(option::Watch));

    // Its own choice stands until the file changes again.
    second.ToggleOption(option::Watch);
    second.Invoke(CommandId::OptionsMenu);
    EXPECT_FALSE(Checked(OptionCommand(option::Watch)));
    first.game.OptionsMenuOpening();
    EXPECT_FALSE(first.game.screen()[OptionCommand(option::Watch)].checked);
}

TEST_F(TwoCopiesOptions, AnItemActsOnTheOptionAsTheFileHoldsIt) {
    first.game.ToggleOption(option::Watch);
    ASSERT_EQ(profile.Read("Zendrix", "Watch", 20), "Yes");
    second.Invoke(OptionCommand(option::Watch));  // without the menu opened since, as a test or a script may
    EXPECT_FALSE(Checked(OptionCommand(option::Watch))) << "the file's Yes turned off, not the stale No turned on";
    EXPECT_EQ(profile.Read("Zendrix", "Watch", 20), "No");
}

}  // namespace
}  // namespace zendrix::game_test
