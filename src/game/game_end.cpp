// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where a game begins and ends: the statistics count every game once, under the settings file's
// lock, and a game won by either side shows its result once the banner, the texts and the top
// ten's entry are done.

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "game/game.h"
#include "game/pause.h"

namespace zendrix {

void Game::GameStarted() {
    gameCounted_ = false;
    timeOutTurn_ = false;
    resultDue_ = false;
    resultOnShow_ = false;
    gameStartedAt_ = host_.Now();
}

void Game::GameEnded(GameOutcome outcome) {
    if (!gameInProgress_ || gameCounted_) return;
    gameCounted_ = true;
    const bool timedWin = outcome == GameOutcome::Won && clock_.Timed();
    // A timed win within its first second still counts as timed.
    const int32_t timedSeconds = timedWin ? std::max<int32_t>(clock_.ElapsedSeconds(), 1) : 0;
    const GameRecord record{outcome, timedSeconds, shapesMatched_, hintTaken_};
    const StatisticsRecording recording = RecordGame(settings_, LevelName(playingLevel_), record);
    GameResult result;
    result.level = playingLevel_;
    result.outcome = outcome;
    result.playerCards = cards_.CountOf(Side::Player);
    result.computerCards = cards_.CountOf(Side::Computer);
    result.secondsPlayed = static_cast<int32_t>(std::lround(std::max(0.0, host_.Now() - gameStartedAt_)));
    result.timedSeconds = timedSeconds;
    result.shapesMatched = shapesMatched_;
    result.statistics = recording.statistics;
    if (!recording.write) {
        result.notCounted = recording.write.Message();
        log::Write(log::Area::Settings, "the statistics were not written: " + result.notCounted);
    }
    lastResult_ = std::move(result);
    resultDue_ = outcome != GameOutcome::GivenUp;
}

Task<> Game::ResultFlow() {
    resultOnShow_ = true;
    const Answer answer = co_await OpenModal(Dialog::Result);
    resultOnShow_ = false;
    if (answer == Answer::Yes) co_await DealFlow(false);
}

}  // namespace zendrix
