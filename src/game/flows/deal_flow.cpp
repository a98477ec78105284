// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The deal: a new game on the table, or a loaded one, after the question about the game in progress.

#include <string>

#include "game/flows/game.h"
#include "game/present/texts.h"
#include "game/rules/deal_number.h"

namespace zendrix {

namespace {

// A starting figure and five cards for each side, all of different shapes.
constexpr int kShapesForDeal = 11;

}  // namespace

// ---- The deal -----------------------------------------------------------------------------------

void Game::Deal() {
    if (!Admits(Command::EndsFlow)) return;
    ClearComputerMoveMark();
    Run(DealFlow(false));
}

void Game::DealToday() {
    if (!Admits(Command::EndsFlow)) return;
    ClearComputerMoveMark();
    Run(DealFlow(false, {0, true}));
}

void Game::ChooseDealNumber(uint32_t number) { nextDeal_ = {number, false}; }

// Today's deal played again stays today's deal only on its own day.
void Game::ChooseSameDeal() {
    if (!lastResult_ || lastResult_->dealNumber == 0) return;
    const uint32_t number = lastResult_->dealNumber;
    nextDeal_ = {number, lastResult_->todaysDeal && number == TodaysDealNumber(host_.Today())};
}

// The number the request names, today's, or one of the host's random choice.
uint32_t Game::DealNumberFor(const DealRequest& request) {
    if (request.number != 0) return request.number;
    return request.today ? TodaysDealNumber(host_.Today()) : RandomDealNumber(host_.Random());
}

Task<> Game::DealFlow(bool restoring, DealRequest request) {
    if (!restoring && shapes_.NumShapes < kShapesForDeal) {
        co_await Ask(text::TooFewShapes(shapes_.NumShapes, kShapesForDeal), Icon::Exclamation);
        co_return;
    }
    round_.winner = zendrix::Winner::None;
    co_await Yield(true);
    moment_.banner = false;
    co_await Yield(true);
    if (!restoring) {
        const bool confirmed = co_await ConfirmEndGame();
        if (!confirmed) co_return;
    }
    EndWaitingFlow();
    EndHint();

    HideCards();
    moment_.caption = CaptionKind::Title;
    round_.clock.SetRunning(false);
    moment_.parade = {0, false};
    moment_.watch.shown = false;
    moment_.dealPromptShown = false;
    Repaint();
    moment_.clock = round_.clock.Timed() ? ClockShown::Time(0) : ClockShown::Blank();
    round_.clock.ResetGame();
    if (InProgress(round_)) EndGame(restoring ? EndedBy::Load : EndedBy::Deal);
    round_.phase = Phase::Dealing;
    round_.computerThinking = false;
    scoreEntryPending_ = false;
    round_.shapesMatched = 0;
    round_.played = false;
    round_.lastCardPlayed.reset();
    if (!restoring) {
        round_.hintTaken = false;  // a loaded game keeps its hints
        round_.dealNumber = DealNumberFor(request);
        round_.todaysDeal = request.today;
        round_.board.SetFigure(round_.cards.NewDeal(DeckOrderOf(round_.dealNumber, shapes_.NumShapes)));
    }

    moment_.sticksShown = true;
    ShowCounters();
    round_.move.Clear();
    moment_.undo = false;
    ShowHand(0, Side::Player, HandView::Player);
    moment_.comment = std::string(text::kSelectOrMatch);
    if (restoring) {
        co_await Ask(restoreMessage_, Icon::Information);
        restoreMessage_.clear();
    }
    round_.phase = Phase::PlayerMayMove;
    history_.clear();
    BeginTurn(Side::Player);
    round_.level = options_.chosenLevel;
    GameStarted();
    moment_.turnButtons = true;
    StartNewPlay();
    round_.clock.SetRunning(true);
}

Task<bool> Game::ConfirmEndGame() {
    if (!InProgress(round_) || !options_.On(option::Confirm)) co_return true;
    const bool pausedHere = round_.clock.Running();
    if (pausedHere) TogglePauseNow();
    const Answer answer = co_await Ask(text::kEndGame, Icon::Question, Buttons::YesNo);
    if (answer == Answer::Yes) co_return true;
    if (pausedHere) TogglePauseNow();
    co_return false;
}

}  // namespace zendrix
