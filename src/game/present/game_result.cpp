// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/game_result.h"

#include "game/present/result_texts.h"

namespace zendrix {

// Turns a GameResult into display texts: a headline, a line about the deal, and the detail lines
// in the order they are shown. The functions only read the result and share no state.
std::string ResultHeadline(const GameResult& result) {
    switch (result.outcome) {
    case GameOutcome::Won: return std::string(text::kYouWon);
    case GameOutcome::LostAfterTimeOut: return std::string(text::kComputerWonAfterTimeOut);
    // Both leave the switch for the computer's headline below.
    case GameOutcome::Lost:
    case GameOutcome::GivenUp: break;
    }
    return std::string(text::kComputerWonResult);
}

std::string ResultDeal(const GameResult& result) {
    // Number 0 yields an empty string instead of a line.
    return result.dealNumber != 0 ? text::DealPlayed(result.dealNumber, result.todaysDeal) : std::string();
}

std::vector<std::string> ResultDetails(const GameResult& result) {
    const bool beatOther = result.outcome == GameOutcome::Won && result.level != ComputerLevel::Standard;
    std::vector<std::string> lines{
        beatOther ? text::BeatOtherComputer(result.level) : text::ResultLevel(result.level),
        text::CardsStillHeld(result.playerCards, result.computerCards),
        text::TimePlayed(result.secondsPlayed),
    };
    // GameEnded stores at least 1 for a timed win, so one at 0 elapsed seconds still gets its
    // line; 0 means no timed win, and topTen is then not looked at.
    if (result.timedSeconds > 0) {
        lines.push_back(result.topTen ? text::TopTenTime(result.timedSeconds) : text::TimedWin(result.timedSeconds));
    }
    lines.push_back(text::ShapesMatchedInGame(result.shapesMatched));
    lines.push_back(text::WinRateNow(result.statistics.WinPercent(), result.statistics.played));
    lines.push_back(text::StreakNow(result.statistics.streak, result.statistics.bestStreak));
    if (result.daily) lines.push_back(text::WonDaysNow(result.daily->run, result.daily->bestRun));
    // Holds the write error's message when recording failed.
    if (!result.notCounted.empty()) lines.push_back(text::StatisticsNotWritten(result.notCounted));
    return lines;
}

}  // namespace zendrix
