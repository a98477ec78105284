// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the player is told when the settings file does not take a write, and that the game plays on.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/present/scores_dialog.h"
#include "game/present/timer_dialog.h"
#include "game_driver.h"

namespace zendrix::game_test {
namespace {

// Passed to SetReadOnly by the fixture and expected back word for word at the end of the messages,
// so a test can tell that the cause reached the player.
constexpr const char* kReason = "the disk is full";

// Opens the file afresh on each call, so comparisons see what is on disk and not what the profile
// holds in memory. A file that cannot be opened gives an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsFailure : public ::testing::Test {
protected:
    SettingsFailure() : driver_(Options("0", "YES", "No") + ShapesSection(DistinctShapes())) {}

    // Started while the file could be written; from now on every write fails.
    void StartThenLoseTheFile() {
        // The order matters: starting on a read-only profile brings up a message of its own, and
        // the snapshot has to include whatever start-up wrote. Clearing the messages last lets the
        // tests count only their own.
        driver_.Start();
        driver_.profile.SetReadOnly(kReason);
        before_ = FileText(driver_.file.Path());
        driver_.host.messages.clear();
    }

    std::string Failure() const { return driver_.file.Path().string() + ": " + kReason; }
    // Needs StartThenLoseTheFile() first, since that is where before_ gets its value.
    void ExpectFileUnchanged() const { EXPECT_EQ(FileText(driver_.file.Path()), before_); }

    GameDriver driver_;
    std::string before_;
};

TEST_F(SettingsFailure, AnOptionThatWasNotStoredIsToldAndHoldsForTheRun) {
    struct Case {
        const char* name;
        std::function<void(Game&)> toggle;
        std::function<bool(const Game&)> checked;
    };
    const Case cases[] = {
        {"Confirm", [](Game& game) { game.ToggleOption(option::Confirm); },
         [](const Game& game) { return game.screen()[OptionCommand(option::Confirm)].checked; }},
        {"Watch", [](Game& game) { game.ToggleOption(option::Watch); }, [](const Game& game) { return game.OptionOn(option::Watch); }},
    };
    StartThenLoseTheFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the toggle, so the checks hold whichever way the option starts: "YES" and
        // "No" in this fixture.
        const bool was = c.checked(driver_.game);
        // Without this the second case would also count the message from the first.
        driver_.host.messages.clear();
        c.toggle(driver_.game);
        EXPECT_NE(c.checked(driver_.game), was);
        ASSERT_EQ(driver_.host.messages.size(), 1u);
        EXPECT_EQ(driver_.host.messages[0].text, text::SettingNotWritten(Failure()));
        EXPECT_EQ(driver_.host.messages[0].icon, Icon::Exclamation);
        EXPECT_FALSE(driver_.game.Waiting()) << "the box was answered and nothing waits";
        ExpectFileUnchanged();
        // Opening the menu is a chance to reread the options; the toggled state must survive it
        // although the file still has the old one.
        driver_.game.OptionsMenuOpening();
        EXPECT_NE(c.checked(driver_.game), was) << "the menu shows the option as chosen, not as the file kept it";
    }
    // The checks in the loop build their expected text with the same function, so only this one
    // pins the actual wording.
    EXPECT_EQ(text::SettingNotWritten(Failure()),
              "The setting could not be stored in the settings file:\r\n" + Failure() +
                  "\r\n\r\nIt holds until you exit the game.");
}

TEST_F(SettingsFailure, AStoredOptionSaysNothing) {
    driver_.Start();
    driver_.host.messages.clear();
    driver_.game.ToggleOption(option::Watch);
    driver_.game.ToggleOption(option::Confirm);
    EXPECT_TRUE(driver_.host.messages.empty());
    // One toggle each takes Watch from "No" to "Yes" and Confirm from "YES" to "NO"; the letter
    // case is compared too.
    EXPECT_EQ(driver_.profile.Read("Zendrix", "Watch", 20), "Yes");
    EXPECT_EQ(driver_.profile.Read("Zendrix", "Confirm", 20), "NO");
}

TEST_F(SettingsFailure, ATimeLimitThatWasNotStoredIsToldOnceTheDialogHasClosedAndHolds) {
    StartThenLoseTheFile();
    // Plays the player's part while OpenTimerDialog() runs. The message list must still be empty
    // in here and hold one entry after that call returns, which fixes the order of closing and
    // telling.
    driver_.host.onDialog = [this](Dialog dialog) {
        ASSERT_EQ(dialog, Dialog::Timer);
        TimerDialog timer(driver_.game);
        timer.TimerText = "90";
        EXPECT_TRUE(timer.Confirm()) << "the dialog closes: the limit holds";
        EXPECT_TRUE(driver_.host.messages.empty()) << "nothing is told over the closing dialog";
    };
    driver_.game.OpenTimerDialog();
    EXPECT_EQ(driver_.game.clock().Limit(), 90);
    EXPECT_EQ(driver_.game.screen().timeLimit.text, "Timer=90");
    ASSERT_EQ(driver_.host.messages.size(), 1u);
    EXPECT_EQ(driver_.host.messages[0].text, text::SettingNotWritten(Failure()));
    EXPECT_FALSE(driver_.game.Waiting());
    ExpectFileUnchanged();

    driver_.host.messages.clear();
    // The handler accepts only Dialog::Timer, so it has to go before another dialog is opened.
    driver_.host.onDialog = nullptr;
    driver_.game.OpenAbout();
    EXPECT_TRUE(driver_.host.messages.empty()) << "told once";
}

TEST_F(SettingsFailure, AFailedSaveSaysWhy) {
    StartThenLoseTheFile();
    driver_.Deal();
    // Drops anything the deal reported, so the count below covers the save alone.
    driver_.host.messages.clear();
    driver_.game.SaveGame();
    ASSERT_EQ(driver_.host.messages.size(), 1u);
    EXPECT_EQ(driver_.host.messages[0].text, "The game could not be saved.\r\n\r\n" + Failure());
    // A save that failed must not leave a game on offer to load.
    EXPECT_FALSE(driver_.game.screen()[CommandId::LoadGame].enabled);
    ExpectFileUnchanged();
}

TEST(SettingsReadOnly, TheStartUpSaysOnceWhyAndTheGamePlays) {
    GameDriver d(Options("0") + ShapesSection(DistinctShapes()));
    // Set before Start(), unlike in the fixture, so the failure is already known at start-up and
    // is told there.
    d.profile.SetReadOnly("no copy of the settings could be made: there is no home directory (HOME is not set)");
    d.Start();
    ASSERT_EQ(d.host.messages.size(), 1u);
    EXPECT_EQ(d.host.messages[0].text,
              "Your options, saved game and scores cannot be kept: no copy of the settings could be made: there is "
              "no home directory (HOME is not set).\r\n\r\nThe game plays on with " +
                  d.file.Path().string() + ", read only.");
    EXPECT_TRUE(d.game.screen().windowShown);
    d.Deal();
    EXPECT_TRUE(d.game.GameInProgress());
    // The list was not cleared after Start(), so a count of one still means the start-up message
    // alone.
    EXPECT_EQ(d.host.messages.size(), 1u) << "the deal says nothing more";
}

// The counterpart to the test above: the same settings without SetReadOnly, showing that the
// message comes from the read-only state and not from starting as such.
TEST(SettingsReadOnly, AWritableFileStartsWithoutAMessage) {
    GameDriver d(Options("0") + ShapesSection(DistinctShapes()));
    d.Start();
    EXPECT_TRUE(d.host.messages.empty());
    EXPECT_TRUE(d.game.screen().windowShown);
}

}  // namespace
}  // namespace zendrix::game_test
