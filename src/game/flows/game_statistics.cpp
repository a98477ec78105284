// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics of the games that end: each is counted once, under the settings file's lock,
// and a game won by either side shows its result once the banner, the texts and the top ten's
// entry are done.

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/log.h"
#include "game/flows/game.h"

namespace zendrix {

void Game::GameStarted() {
    resultDue_ = false;
    resultOnShow_ = false;
    gameStartedAt_ = host_.Now();
}

void Game::CountGame(const GameEnd& end) {
    const GameRecord& record = end.record;
    const StatisticsRecording recording = RecordGame(settings_, LevelOf(end.level).statistics, record);
    GameResult result;
    result.level = end.level;
    result.outcome = record.outcome;
    result.playerCards = round_.cards.CountOf(Side::Player);
    result.computerCards = round_.cards.CountOf(Side::Computer);
    result.secondsPlayed = static_cast<int32_t>(std::lround(std::max(0.0, host_.Now() - gameStartedAt_)));
    result.timedSeconds = record.outcome == GameOutcome::Won ? record.timedSeconds : 0;
    result.topTen = end.how == EndedBy::PlayerWon && EntersTopTen(round_);
    result.shapesMatched = record.shapesMatched;
    result.board = end.board;
    result.lastCard = end.lastCard;
    result.statistics = recording.statistics;
    result.dealNumber = round_.dealNumber;
    result.todaysDeal = round_.todaysDeal;
    WriteResult written = recording.write;
    if (round_.todaysDeal) {
        const DailyRecording daily =
            RecordDailyGame(settings_, static_cast<int32_t>(round_.dealNumber), record.outcome == GameOutcome::Won);
        result.daily = daily.statistics;
        if (written) written = daily.write;
    }
    if (!written) {
        result.notCounted = written.Message();
        log::Write(log::Area::Settings, "the statistics were not written: " + result.notCounted);
    }
    lastResult_ = std::move(result);
    resultDue_ = record.outcome != GameOutcome::GivenUp;
}

Task<> Game::ResultFlow() {
    nextDeal_ = {};
    resultOnShow_ = true;
    const Answer answer = co_await OpenModal(Dialog::Result);
    resultOnShow_ = false;
    if (answer == Answer::Yes) co_await DealFlow(false, std::exchange(nextDeal_, {}));
}

}  // namespace zendrix
