// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's own commands: menus opening, dialogs, minimising, Exit, Rules, option toggles.

#include <gtest/gtest.h>

#include "game_driver.h"
#include "storage/settings.h"

namespace zendrix::game_test {
namespace {

// Drives the main window's commands against a scripted host and checks the resulting screen state,
// profile entries and recorded host calls. A test first calls Begin, which builds a new driver
// from an options text, starts it and deals unless told not to; before that the driver pointer is
// null and the two accessors must not be used. Commands then go in through the game, while the
// host plays the user: it answers questions, runs a callback when a dialog opens, and keeps
// dialogs, messages and help calls for checking. The parameterized fixtures below reuse this
// set-up with one row of data per case.
class WindowCommands : public ::testing::Test {
protected:
    void Begin(const std::string& timer, bool deal = true) {
        d = std::make_unique<GameDriver>(Options(timer) + ShapesSection(DistinctShapes()));
        d->Start();
        if (deal) d->Deal();
    }
    Game& g() { return d->game; }
    const Screen& S() { return d->game.screen(); }
    std::unique_ptr<GameDriver> d;
};

TEST_F(WindowCommands, GameMenuStopsTheParadeAndSetsPause) {
    Begin("0", false);
    g().GameMenuOpening();
    EXPECT_FALSE(S().paradeTicks.running);
    EXPECT_FALSE(S()[CommandId::Pause].enabled);
    d->Deal();
    g().GameMenuOpening();
    EXPECT_FALSE(S()[CommandId::Pause].enabled);  // an untimed game keeps what it had
    // The new limit goes into the profile behind the running game's back, so ReloadOptions has to
    // come before the menu opens. The same deal then counts as timed and Pause becomes available.
    WriteTimer(d->profile, "30");
    g().ReloadOptions();
    g().GameMenuOpening();
    EXPECT_TRUE(S()[CommandId::Pause].enabled);
}

TEST_F(WindowCommands, OptionsMenuEnablesWhatCanBeUsed) {
    Begin("0", false);
    g().OptionsMenuOpening();
    EXPECT_FALSE(S().paradeTicks.running);
    EXPECT_FALSE(S()[CommandId::OtherHand].enabled);
    EXPECT_FALSE(S()[CommandId::LastMove].enabled);
    d->Deal();
    g().OptionsMenuOpening();
    EXPECT_TRUE(S()[CommandId::OtherHand].enabled);
    EXPECT_FALSE(S()[CommandId::LastMove].enabled);
    // A played card gives the computer a turn to show; then the player wins with the last card.
    d->SetBoard(g().cards().HandOf(Side::Player)[0]);
    g().Invoke(CardCommand(0));
    // A figure that is not empty proves that the computer's turn was recorded, which the LastMove
    // check at the end relies on.
    ASSERT_NE(g().lastMove().figures[0], Figure{});
    // Shortens the game to its last move: one card left in the hand, and the board set to that
    // card's figure. Playing card 0 then matches, empties the hand and wins.
    SavedGame position = d->game.Position();
    position.PlayerCardCount = 1;
    position.BoardFigure = position.PlayerHand[0];
    g().RestorePosition(position);
    g().Invoke(CardCommand(0));
    ASSERT_EQ(g().Winner(), 1);
    ASSERT_FALSE(g().GameInProgress());
    // With the game over the two items swap: the recorded turn can still be shown, but there is no
    // longer a hand to look at.
    g().OptionsMenuOpening();
    EXPECT_TRUE(S()[CommandId::LastMove].enabled);
    EXPECT_FALSE(S()[CommandId::OtherHand].enabled);
}

TEST_F(WindowCommands, HelpMenuStopsTheParade) {
    Begin("0", false);
    g().HelpMenuOpening();
    EXPECT_FALSE(S().paradeTicks.running);
}

// One row of the dialog table: the name becomes the test's suffix, the member pointer is the
// command to call, and the last field is the dialog the host must have been asked for.
struct GuardedDialog {
    const char* name;
    void (Game::*command)();
    Dialog dialog;
};

class DialogPause : public WindowCommands, public ::testing::WithParamInterface<GuardedDialog> {};

// A dialog opened over a running timed game must stop the clock and start it again on closing,
// without counting the time in between.
TEST_P(DialogPause, RunningClockStopsWhileTheDialogIsOpen) {
    Begin("60");
    for (int t = 0; t < 3; ++t) d->Tick();
    bool runningInside = true;
    std::string captionInside;
    // Runs while the dialog is open, the only moment when the temporary pause can be seen, so the
    // state is stored here and checked afterwards. The host's clock jumps by 600 to make any
    // counting of dialog time show up.
    d->host.onDialog = [&](Dialog) {
        runningInside = S().playClockTicks.running;
        captionInside = S().caption;
        d->host.clock += 600;
    };
    (g().*GetParam().command)();
    EXPECT_EQ(d->host.dialogs, std::vector<Dialog>{GetParam().dialog});
    EXPECT_FALSE(runningInside);
    EXPECT_EQ(captionInside, "Paused");
    EXPECT_TRUE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
    // Three ticks before the dialog and this one after it give 00:00:04; the 600 spent inside must
    // not appear.
    d->Tick();
    EXPECT_EQ(S().playClock.text, "00:00:04");
}

// The automatic resume belongs only to a pause that the dialog itself made. A pause chosen by the
// player has to survive the dialog, and without a game there is nothing to pause.
TEST_P(DialogPause, PausedOrNoGameStaysAsItWas) {
    Begin("60");
    g().TogglePause();
    (g().*GetParam().command)();
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Paused");

    // A second Begin replaces the driver, so this half starts with a new game and host and
    // inherits no pause from the first.
    Begin("60", false);
    (g().*GetParam().command)();
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
    // Nothing was paused for the dialog, so nothing is resumed for it later: a game dealt now
    // keeps running when the window is shown again.
    d->Deal();
    g().WindowStateChanged(false, true);
    EXPECT_TRUE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
}

// Four rows against the two tests of the suite make eight tests. The lambda names each after its
// row, so the names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPause,
    ::testing::Values(GuardedDialog{"About", &Game::OpenAbout, Dialog::About},
                      GuardedDialog{"Timer", &Game::OpenTimerDialog, Dialog::Timer},
                      GuardedDialog{"LastMove", &Game::OpenLastMove, Dialog::LastMove},
                      GuardedDialog{"Scores", &Game::OpenTopTen, Dialog::Scores}),
    [](const auto& test) { return std::string(test.param.name); });

// What the time-limit dialog does on OK with a new limit.
void SetLimit(Game& game, int32_t limit) { game.ApplyTimeLimit(limit, std::to_string(limit)); }

// Tells whether the clock is already stopped by the player when the dialog opens, or is stopped
// only by the dialog.
struct LimitChange {
    const char* name;
    bool pausedByPlayer;
};

class SwitchToUntimed : public WindowCommands, public ::testing::WithParamInterface<LimitChange> {};

// A limit of 0 makes the game untimed. Whichever pause was in force must then be lifted, the
// player's own included, and the Pause item must get its first caption back.
TEST_P(SwitchToUntimed, LeavesTheBoardUsable) {
    Begin("60");
    if (GetParam().pausedByPlayer) g().TogglePause();
    d->host.onDialog = [&](Dialog) { SetLimit(g(), 0); };
    g().OpenTimerDialog();
    EXPECT_TRUE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
    EXPECT_EQ(S()[CommandId::Pause].caption, "&Pause");
    // Clicks the middle of stick 0. Selecting it shows that the board takes input again, which the
    // caption and clock alone would not prove.
    d->Click(static_cast<float>(S().sticks[0].X1 + S().sticks[0].X2) / 2,
             static_cast<float>(S().sticks[0].Y1 + S().sticks[0].Y2) / 2);
    EXPECT_EQ(g().SelectedStick(), 0);
}

INSTANTIATE_TEST_SUITE_P(States, SwitchToUntimed,
                         ::testing::Values(LimitChange{"WhileRunning", false}, LimitChange{"WhilePaused", true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The opposite direction does not resume by itself: once the limit of 90 is applied, the clock
// stands until the player chooses Resume.
TEST_F(WindowCommands, SwitchingAnUntimedGameToTimedLeavesItPaused) {
    Begin("0");
    d->host.onDialog = [&](Dialog) { SetLimit(g(), 90); };
    g().OpenTimerDialog();
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Paused");
    EXPECT_EQ(S()[CommandId::Pause].caption, "&Resume");
    g().TogglePause();
    EXPECT_TRUE(S().playClockTicks.running);
}

TEST_F(WindowCommands, MinimisingARunningTimedGamePausesItUntilRestored) {
    Begin("60");
    for (int t = 0; t < 2; ++t) d->Tick();
    g().WindowStateChanged(true, false);
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Paused");
    // Time passing while minimised must not count: two ticks before and one after the restore give
    // 00:00:03, whatever the 300 added here.
    d->host.clock += 300;
    g().WindowStateChanged(false, true);
    EXPECT_TRUE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
    d->Tick();
    EXPECT_EQ(S().playClock.text, "00:00:03");
}

// Restoring resumes only what minimising paused, so a pause the player made earlier stays.
TEST_F(WindowCommands, MinimisingAPausedGameLeavesItPaused) {
    Begin("60");
    g().TogglePause();
    g().WindowStateChanged(true, false);
    g().WindowStateChanged(false, true);
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Paused");
}

TEST_F(WindowCommands, MinimisingAnUntimedGameShowsPausedOnlyWhileMinimised) {
    Begin("0");
    g().WindowStateChanged(true, false);
    EXPECT_EQ(S().caption, "Paused");
    g().WindowStateChanged(false, true);
    EXPECT_EQ(S().caption, "Zendrix");
    EXPECT_TRUE(S().playClockTicks.running);
}

TEST_F(WindowCommands, MinimisingWithoutAGameChangesNothing) {
    Begin("60", false);
    g().WindowStateChanged(true, false);
    EXPECT_EQ(S().caption, "Zendrix");
    g().WindowStateChanged(false, true);
    EXPECT_EQ(S().caption, "Zendrix");
    EXPECT_FALSE(S().playClockTicks.running);
}

TEST_F(WindowCommands, ExitDeclinedKeepsTheGame) {
    Begin("60");
    // Scripts the reply to the confirmation question. After No, the game must go on with its clock
    // running and no Quit sent to help.
    d->host.answers = {Answer::No};
    g().Exit();
    EXPECT_EQ(d->host.LastMessage(), "End the current game?");
    EXPECT_FALSE(d->host.ended);
    EXPECT_TRUE(g().GameInProgress());
    EXPECT_TRUE(S().playClockTicks.running);
    EXPECT_TRUE(d->host.helpCalls.empty());
    // The program is not on its way out: help that cannot be reached is still reported.
    d->host.helpReachable = false;
    g().ShowRules();
    EXPECT_EQ(d->host.LastMessage(), "Error executing WINHELP!");
}

// Help is made unreachable so that the Quit call fails. Unlike in the declined exit above, that
// failure must stay silent, leaving the confirmation question as the single message.
TEST_F(WindowCommands, CloseRequestAsksLikeExitAndEnds) {
    Begin("60");
    d->host.helpReachable = false;
    g().CloseRequested();
    EXPECT_EQ(d->host.messages.size(), 1u);  // the question; no help error while exiting
    EXPECT_EQ(d->host.helpCalls, std::vector<HelpCommand>{HelpCommand::Quit});
    EXPECT_TRUE(d->host.ended);
}

TEST_F(WindowCommands, ExitWithoutAGameEndsAtOnce) {
    Begin("0", false);
    g().Exit();
    EXPECT_TRUE(d->host.messages.empty());
    EXPECT_TRUE(d->host.ended);
}

// Rules flips the pause state on each call instead of pausing and resuming around one call: the
// first leaves the game paused, the second sets it running. Help is opened both times.
TEST_F(WindowCommands, RulesTogglesTheClockOnceAndOpensHelp) {
    Begin("60");
    g().ShowRules();
    EXPECT_FALSE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Paused");
    g().ShowRules();
    EXPECT_TRUE(S().playClockTicks.running);
    EXPECT_EQ(S().caption, "Zendrix");
    EXPECT_EQ(d->host.helpCalls, (std::vector<HelpCommand>{HelpCommand::Contents, HelpCommand::Contents}));
    EXPECT_TRUE(d->host.messages.empty());
}

TEST_F(WindowCommands, RulesWithoutAGameLeavesTheClockAndReportsUnreachableHelp) {
    Begin("60", false);
    d->host.helpReachable = false;
    g().ShowRules();
    EXPECT_EQ(S().caption, "Zendrix");
    EXPECT_EQ(S()[CommandId::Pause].caption, "&Pause");
    ASSERT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(d->host.messages[0].text, "Error executing WINHELP!");
    EXPECT_EQ(d->host.messages[0].icon, Icon::Exclamation);
}

TEST_F(WindowCommands, UnreachableHelpSaysBelowWhichFileAndWhy) {
    Begin("0", false);
    d->host.helpReachable = false;
    // The host's reason is appended to the fixed error text after an empty line.
    d->host.helpProblem = "/opt/zendrix/zendrix.HLP: No such file or directory";
    g().ShowRules();
    EXPECT_EQ(d->host.LastMessage(), "Error executing WINHELP!\r\n\r\n/opt/zendrix/zendrix.HLP: No such file or directory");
}

TEST_F(WindowCommands, OptionTogglesWriteAtOnce) {
    Begin("0", false);
    ASSERT_TRUE(S()[OptionCommand(option::Confirm)].checked);
    g().ToggleOption(option::Confirm);
    EXPECT_FALSE(S()[OptionCommand(option::Confirm)].checked);
    EXPECT_EQ(d->profile.Read("Zendrix", "Confirm", 20), "NO");
    g().ToggleOption(option::Confirm);
    EXPECT_EQ(d->profile.Read("Zendrix", "Confirm", 20), "YES");

    // Each option has its own spelling in the file: Confirm writes YES and NO, Watch writes Yes
    // and No. The exact text is compared, so case matters.
    g().ToggleOption(option::Watch);
    EXPECT_TRUE(g().OptionOn(option::Watch));
    EXPECT_TRUE(S()[OptionCommand(option::Watch)].checked);
    EXPECT_EQ(d->profile.Read("Zendrix", "Watch", 20), "Yes");
    g().ToggleOption(option::Watch);
    EXPECT_FALSE(g().OptionOn(option::Watch));
    EXPECT_EQ(d->profile.Read("Zendrix", "Watch", 20), "No");
}

// Every switch the schema gives an item of the Options menu: a toggle writes the row's own words
// and flips the check of exactly one item, the option's.
TEST_F(WindowCommands, EachMenuSwitchOfTheSchemaHasOneItemAndWritesItsWords) {
    Begin("0", false);
    for (const OptionSpec* option : kOptionSchema) {
        if (!IsOptionItem(*option)) continue;
        SCOPED_TRACE(option->key);
        const bool was = g().OptionOn(*option);
        std::vector<CommandId> flipped;
        // Must be a copy: S() returns a reference to the live screen, which would show the new
        // checks after the toggle and leave nothing to compare.
        const Screen before = S();
        g().ToggleOption(*option);
        for (const CommandRow& row : Commands()) {
            if (row.menu == CommandId::OptionsMenu && before[row.id].checked != S()[row.id].checked) {
                flipped.push_back(row.id);
            }
        }
        EXPECT_EQ(flipped, std::vector{OptionCommand(*option)});
        EXPECT_EQ(g().OptionOn(*option), !was);
        EXPECT_EQ(d->profile.Read(option->section, option->key, option->capacity), was ? option->off : option->on);
        // Goes through the menu command this time, which proves that the item is wired to the same
        // option and also restores the setting before the next one is tried.
        g().Invoke(OptionCommand(*option));
        EXPECT_EQ(g().OptionOn(*option), was) << "its item turns it back";
    }
}

// Each look of Options / Appearance: its item alone is checked, it writes its word, and a look
// that another copy wrote into the file is taken up when the menu opens.
TEST_F(WindowCommands, EachLookHasOneCheckedItemAndWritesItsWord) {
    Begin("0", false);
    // Turns an index into kAppearanceWords into its menu item: index 2 gives FirstAppearance + 2.
    // This holds only while the items are consecutive in CommandId and in the order of the words.
    const auto item = [](std::size_t look) {
        return static_cast<CommandId>(static_cast<std::size_t>(CommandId::FirstAppearance) + look);
    };
    for (std::size_t look = 0; look < std::size(kAppearanceWords); ++look) {
        SCOPED_TRACE(std::string(kAppearanceWords[look]));
        g().Invoke(CommandId::OptionsMenu);
        g().Invoke(item(look));
        for (std::size_t other = 0; other < std::size(kAppearanceWords); ++other) {
            EXPECT_EQ(S()[item(other)].checked, other == look);
            EXPECT_TRUE(Row(item(other)).radio);
            EXPECT_EQ(Row(item(other)).menu, CommandId::AppearanceMenu);
        }
        EXPECT_EQ(g().OptionValue(option::Appearance), static_cast<int32_t>(look));
        EXPECT_EQ(d->profile.Read("Zendrix", "Appearance", 20), kAppearanceWords[look]);
    }
    // Written to the profile directly, with spaces around it and in lower case, so reading must
    // ignore both. The check moves only once the Options menu is opened again.
    d->profile.Write("Zendrix", "Appearance", "  light ");
    g().Invoke(CommandId::OptionsMenu);
    EXPECT_TRUE(S()[item(static_cast<std::size_t>(Appearance::Light))].checked);
}

}  // namespace
}  // namespace zendrix::game_test
