// The main window's own commands: menus opening, dialogs, minimising, Exit, Rules, option toggles.

#include <gtest/gtest.h>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

class WindowCommands : public ::testing::Test {
protected:
    void Begin(const std::string& timer, bool deal = true) {
        d = std::make_unique<GameDriver>(Options(timer) + ShapesSection(DistinctShapes()));
        d->Start();
        if (deal) d->Deal();
    }
    Game& g() { return d->game; }
    std::unique_ptr<GameDriver> d;
};

TEST_F(WindowCommands, GameMenuStopsTheParadeAndSetsPause) {
    Begin("0", false);
    g().Menu_Game_Click();
    EXPECT_FALSE(g().Timer2.enabled);
    EXPECT_FALSE(g().Menu_Pause.enabled);
    d->Deal();
    g().Menu_Game_Click();
    EXPECT_FALSE(g().Menu_Pause.enabled);  // an untimed game keeps what it had
    g().TimeLimit = 30;
    g().Menu_Game_Click();
    EXPECT_TRUE(g().Menu_Pause.enabled);
}

TEST_F(WindowCommands, OptionsMenuEnablesWhatCanBeUsed) {
    Begin("0", false);
    g().Menu_Options_Click();
    EXPECT_FALSE(g().Timer2.enabled);
    EXPECT_FALSE(g().Menu_SeeCards.enabled);
    EXPECT_FALSE(g().Menu_SeeLastPlay.enabled);
    d->Deal();
    g().Menu_Options_Click();
    EXPECT_TRUE(g().Menu_SeeCards.enabled);
    EXPECT_FALSE(g().Menu_SeeLastPlay.enabled);
    g().LastMoveFigures[0] = g().board.ToFigure();
    g().GameInProgress = false;
    g().Menu_Options_Click();
    EXPECT_TRUE(g().Menu_SeeLastPlay.enabled);
    EXPECT_FALSE(g().Menu_SeeCards.enabled);
}

TEST_F(WindowCommands, HelpMenuStopsTheParade) {
    Begin("0", false);
    g().Menu_Help_Click();
    EXPECT_FALSE(g().Timer2.enabled);
}

struct GuardedDialog {
    const char* name;
    void (Game::*command)();
    Dialog dialog;
};

class DialogPause : public WindowCommands, public ::testing::WithParamInterface<GuardedDialog> {};

TEST_P(DialogPause, RunningClockStopsWhileTheDialogIsOpen) {
    Begin("60");
    for (int t = 0; t < 3; ++t) d->Tick();
    bool runningInside = true;
    std::string captionInside;
    d->host.onDialog = [&](Dialog) {
        runningInside = g().Timer1.enabled;
        captionInside = g().Caption;
        d->host.clock += 600;
    };
    (g().*GetParam().command)();
    EXPECT_EQ(d->host.dialogs, std::vector<Dialog>{GetParam().dialog});
    EXPECT_FALSE(runningInside);
    EXPECT_EQ(captionInside, "Zendrix - Paused");
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:04");
}

TEST_P(DialogPause, PausedOrNoGameStaysAsItWas) {
    Begin("60");
    g().TogglePause();
    (g().*GetParam().command)();
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");

    Begin("60", false);
    (g().*GetParam().command)();
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_FALSE(g().AutoPaused);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPause,
    ::testing::Values(GuardedDialog{"About", &Game::Menu_About_Click, Dialog::About},
                      GuardedDialog{"Timer", &Game::Menu_SetTimer_Click, Dialog::Timer},
                      GuardedDialog{"LastMove", &Game::Menu_SeeLastPlay_Click, Dialog::LastMove},
                      GuardedDialog{"Scores", &Game::Menu_SeeScores_Click, Dialog::Scores}),
    [](const auto& test) { return std::string(test.param.name); });

// What the time-limit dialog does on OK with a new limit.
void SetLimit(Game& game, int32_t limit) {
    game.TimeLimit = limit;
    game.TimeOutLabel.text = limit == 0 ? "Untimed Game" : "Timer=" + std::to_string(limit);
    game.TimeBox.text = limit == 0 ? "" : "00:00:00";
}

struct LimitChange {
    const char* name;
    bool pausedByPlayer;
};

class SwitchToUntimed : public WindowCommands, public ::testing::WithParamInterface<LimitChange> {};

TEST_P(SwitchToUntimed, LeavesTheBoardUsable) {
    Begin("60");
    if (GetParam().pausedByPlayer) g().TogglePause();
    d->host.onDialog = [&](Dialog) { SetLimit(g(), 0); };
    g().Menu_SetTimer_Click();
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(g().Menu_Pause.caption, "&Pause");
    d->Click(static_cast<float>(g().board.Stick[0].X1 + g().board.Stick[0].X2) / 2,
             static_cast<float>(g().board.Stick[0].Y1 + g().board.Stick[0].Y2) / 2);
    EXPECT_EQ(g().SelectedStick, 1);
}

INSTANTIATE_TEST_SUITE_P(States, SwitchToUntimed,
                         ::testing::Values(LimitChange{"WhileRunning", false}, LimitChange{"WhilePaused", true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowCommands, SwitchingAnUntimedGameToTimedLeavesItPaused) {
    Begin("0");
    d->host.onDialog = [&](Dialog) { SetLimit(g(), 90); };
    g().Menu_SetTimer_Click();
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
    EXPECT_EQ(g().Menu_Pause.caption, "&Resume");
    g().TogglePause();
    EXPECT_TRUE(g().Timer1.enabled);
}

TEST_F(WindowCommands, MinimisingARunningTimedGamePausesItUntilRestored) {
    Begin("60");
    for (int t = 0; t < 2; ++t) d->Tick();
    g().Form_Resize(true, false);
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
    d->host.clock += 300;
    g().Form_Resize(false, true);
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    d->Tick();
    EXPECT_EQ(g().TimeBox.text, "00:00:03");
}

TEST_F(WindowCommands, MinimisingAPausedGameLeavesItPaused) {
    Begin("60");
    g().TogglePause();
    g().Form_Resize(true, false);
    g().Form_Resize(false, true);
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
}

TEST_F(WindowCommands, MinimisingAnUntimedGameShowsPausedOnlyWhileMinimised) {
    Begin("0");
    g().Form_Resize(true, false);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
    g().Form_Resize(false, true);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_TRUE(g().Timer1.enabled);
}

TEST_F(WindowCommands, MinimisingWithoutAGameChangesNothing) {
    Begin("60", false);
    g().Form_Resize(true, false);
    EXPECT_EQ(g().Caption, "Zendrix");
    g().Form_Resize(false, true);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_FALSE(g().Timer1.enabled);
}

TEST_F(WindowCommands, ExitDeclinedKeepsTheGame) {
    Begin("60");
    d->host.answers = {Answer::No};
    g().Menu_Exit_Click();
    EXPECT_EQ(d->host.LastMessage(), "End the current game?");
    EXPECT_FALSE(d->host.ended);
    EXPECT_FALSE(g().ProgramExiting);
    EXPECT_TRUE(g().GameInProgress);
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_TRUE(d->host.helpCalls.empty());
}

TEST_F(WindowCommands, CloseRequestAsksLikeExitAndEnds) {
    Begin("60");
    d->host.helpReachable = false;
    g().Form_QueryUnload();
    EXPECT_EQ(d->host.messages.size(), 1u);  // the question; no help error while exiting
    EXPECT_TRUE(g().ProgramExiting);
    EXPECT_EQ(d->host.helpCalls, (std::vector<std::pair<int, long>>{{HELP_QUIT, 0}}));
    EXPECT_TRUE(d->host.ended);
}

TEST_F(WindowCommands, ExitWithoutAGameEndsAtOnce) {
    Begin("0", false);
    g().Menu_Exit_Click();
    EXPECT_TRUE(d->host.messages.empty());
    EXPECT_TRUE(d->host.ended);
}

TEST_F(WindowCommands, RulesTogglesTheClockOnceAndOpensHelp) {
    Begin("60");
    g().Menu_Rules_Click();
    EXPECT_FALSE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix - Paused");
    g().Menu_Rules_Click();
    EXPECT_TRUE(g().Timer1.enabled);
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(d->host.helpCalls, (std::vector<std::pair<int, long>>{{HELP_CONTENTS, 1}, {HELP_CONTENTS, 1}}));
    EXPECT_TRUE(d->host.messages.empty());
}

TEST_F(WindowCommands, RulesWithoutAGameLeavesTheClockAndReportsUnreachableHelp) {
    Begin("60", false);
    d->host.helpReachable = false;
    g().Menu_Rules_Click();
    EXPECT_EQ(g().Caption, "Zendrix");
    EXPECT_EQ(g().Menu_Pause.caption, "&Pause");
    ASSERT_EQ(d->host.messages.size(), 1u);
    EXPECT_EQ(d->host.messages[0].text, "Error executing WINHELP!");
    EXPECT_EQ(d->host.messages[0].icon, Icon::Exclamation);
}

TEST_F(WindowCommands, OptionTogglesWriteAtOnce) {
    Begin("0", false);
    ASSERT_TRUE(g().Menu_Confirm.checked);
    g().Menu_Confirm_Click();
    EXPECT_FALSE(g().Menu_Confirm.checked);
    EXPECT_EQ(d->profile.Read("Zendrix", "Confirm", 20), "NO");
    g().Menu_Confirm_Click();
    EXPECT_EQ(d->profile.Read("Zendrix", "Confirm", 20), "YES");

    g().Menu_Watch_Click();
    EXPECT_TRUE(g().WatchComputer);
    EXPECT_TRUE(g().Menu_Watch.checked);
    EXPECT_EQ(d->profile.Read("Zendrix", "Watch", 20), "Yes");
    g().Menu_Watch_Click();
    EXPECT_FALSE(g().WatchComputer);
    EXPECT_EQ(d->profile.Read("Zendrix", "Watch", 20), "No");
}

}  // namespace
}  // namespace zendrix::game_test
