// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The play clock of the player's turn: its pause and resume, its ticks and the time-out.

#include <string>

#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

// ---- The play clock -----------------------------------------------------------------------------

void Game::StartNewPlay() {
    round_.clock.StartNewPlay(WholeSeconds());
    timeOutDue_ = false;
}

void Game::TogglePause() {
    if (!Admits(Command::Plain)) return;
    TogglePauseNow();
    Publish();
}

void Game::TogglePauseNow() {
    if (round_.clock.Paused()) {
        ResumeClock();
    } else {
        PauseClock();
    }
}

// Idempotent: the caption says why the clock stands.
void Game::PauseClock() {
    if (!round_.clock.Pause()) return;
    moment_.caption = round_.computerThinking ? CaptionKind::Thinking : CaptionKind::Paused;
}

void Game::ResumeClock() {
    // A finished game keeps its clock frozen.
    if (!InProgress(round_) || !round_.clock.Resume(WholeSeconds())) return;
    moment_.caption = CaptionKind::Title;
}

void Game::PlayClockTick() {
    if (!round_.clock.Running() || !round_.clock.Timed()) return;
    const bool expired = round_.clock.Tick(WholeSeconds());
    moment_.clock = ClockShown::Time(round_.clock.PlayElapsed());
    if (expired) {
        round_.clock.SetRunning(false);
        // Never a second box over one that is up: the time-out comes when the flow has ended.
        if (Waiting()) {
            timeOutDue_ = true;
        } else {
            Run(TimeOut());
        }
    }
    Publish();
}

Task<> Game::TimeOut() {
    host_.Beep(BeepFor::TimeUp);
    co_await Ask(text::kTimeLimitExpired, Icon::Exclamation);
    // The play is over: the selection, the hint and the computer's mark leave the board.
    round_.move.Release();
    ClearComputerMoveMark();
    EndHint();
    history_.back().timedOut = true;
    co_await PassFlow();
    if (round_.phase == Phase::Over) co_return;
    moment_.clock = ClockShown::Time(0);
    StartNewPlay();
    round_.clock.SetRunning(true);
}

}  // namespace zendrix
