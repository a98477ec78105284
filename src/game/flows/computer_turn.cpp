// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's turn: it stops the clock, decides on a copy of the position, shows a watched
// search place by place, plays its matched card after showing it for a while or takes a card,
// comments on the result in the comment line and hands back.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

constexpr double kMatchedCardSeconds = 2.5;
constexpr double kPlacementSeconds = 1.0;

}  // namespace

// The board takes clicks only while the clock runs. PauseClock stops it in a timed game, also
// when the player had paused; an untimed game's clock does nothing but keep the board live, so
// it is stopped here for the turn. Returns whether the board was live.
bool Game::StopClockForTurn() {
    const bool boardWasLive = round_.clock.Running();
    PauseClock();
    round_.clock.SetRunning(false);
    return boardWasLive;
}

// The player's next play starts at zero.
void Game::RestartClockAfterTurn(bool boardWasLive) {
    if (!round_.clock.Timed()) {
        round_.clock.SetRunning(boardWasLive);
        return;
    }
    ResumeClock();
    StartNewPlay();
}

Task<> Game::ComputerTurn() {
    ClearComputerMoveMark();  // after a time-out, no command of the player's has cleared them
    EndHint();
    round_.played = true;  // the player passed, played a card or let the time run out
    BeginTurn(Side::Computer);
    moment_.pointer = Pointer::Hourglass;

    EnableTurnControls(false);
    for (CardPicture& card : moment_.cardRow) card.enabled = false;
    // The expert weighs whole turns: a watched turn of it says that its search is not shown. The
    // master's says what it weighs, once it has begun.
    const PlayerKind player = LevelOf(round_.level).player;
    const bool watched = options_.On(option::Watch) && player == PlayerKind::Searcher;
    const bool expertWatched = options_.On(option::Watch) && player == PlayerKind::Expert;
    moment_.comment = std::string(expertWatched ? text::kThinkingSearchNotShown : text::kThinking);
    round_.computerThinking = true;
    Repaint();
    // After the comment: a timed game's caption then reads " - Thinking...".
    const bool boardWasLive = StopClockForTurn();
    co_await Yield(false);

    const ClockShown playClockShown = moment_.clock;
    moment_.clock = ClockShown::Time(0);
    thinkStart_ = thinkClockShown_ = WholeSeconds();
    if (watched) {
        moment_.watch = {.shown = true, .started = true};
        round_.board.Centre();
        co_await Yield(false);
    }

    // The master thinks in slices: the window answers its player between them.
    computers_.Begin(round_.level, ViewFor(round_.cards, round_.board.Sticks(), Side::Computer), shapes_, watched);
    const bool masterWatched = options_.On(option::Watch) && player == PlayerKind::Master;
    while (computers_.ThinkSome()) {
        if (masterWatched) ShowMasterWeighing();
        co_await Yield(false);
    }
    if (masterWatched) ShowMasterWeighing();
    const ComputerMove move = computers_.Move();
    if (watched) co_await ShowWatchedSearch(move);
    round_.board.SetFigure(move.after);
    lastMove_ = {{move.before, move.after}, move.stick};
    history_.back().card = move.matched ? move.card : -1;
    history_.back().stick = move.stick;
    if (move.stick != kNoStick) moment_.computerMoveMark = {GhostKind::ComputerMove, move.from, move.stick};
    if (move.matched) {
        const bool won = co_await PlayMatchedCard(move.card, text::ComputerMatched(move.stick != kNoStick));
        if (won) co_return;
    } else {
        TakeCardForComputer();
    }

    moment_.clock = playClockShown;
    RestartClockAfterTurn(boardWasLive);
    for (CardPicture& card : moment_.cardRow) {
        if (card.content == CardContent::CardBack) card.content = CardContent::Nothing;
    }
    moment_.pointer = Pointer::Normal;
    ShowHand(0, Side::Player, HandView::Player);
    EnableTurnControls(true);
    if (watched) moment_.watch.shown = false;
}

// Every place tried shows its stick in red with the counters; every connected one stays on
// screen for about a second while the orientations are tried on it.
Task<> Game::ShowWatchedSearch(const ComputerMove& move) {
    moment_.watchedFrame = WatchedFrame{round_.board.Sticks(), kNoStick};
    WatchCounts& watch = moment_.watch;
    int16_t rotations = 0, flips = 0;
    const auto showCounters = [&](const WatchFrame& frame) {
        if (frame.rotations != rotations) watch.rotations = rotations = frame.rotations;
        if (frame.flips != flips) watch.flips = flips = frame.flips;
    };
    for (const WatchFrame& frame : move.frames) {
        if (frame.stick == kNoStick) {
            showCounters(frame);
            Repaint();
            continue;
        }
        moment_.watchedFrame = WatchedFrame{frame.figure, frame.stick};
        watch.placements = frame.placements;
        Repaint();
        if (frame.connected) {
            const double shownUntil = std::round(host_.Now() + kPlacementSeconds);
            showCounters(frame);
            Repaint();
            co_await Delay(shownUntil);
        }
        if (host_.Now() - thinkClockShown_ > kPlacementSeconds) {
            ShowThinkingTime();
            thinkClockShown_ = WholeSeconds();
        }
        moment_.watchedFrame->triedStick = kNoStick;
    }
    moment_.watchedFrame.reset();
}

void Game::ShowMasterWeighing() {
    const MasterPlayer& master = computers_.Master();
    moment_.comment = master.TurnsToWeigh() == 0
                          ? std::string(text::kMasterHasOneTurn)
                          : text::MasterWeighs(master.TurnsWeighed(), master.TurnsToWeigh(), master.RepliesWeighed());
    Repaint();
}

void Game::ShowThinkingTime() {
    const auto elapsed = static_cast<int>(std::lround(host_.Now() - thinkStart_));
    moment_.clock = ClockShown::Time(elapsed);
    Repaint();
}

// Shows the matched card face up on red among the face-down cards, removes it after a while.
// Returns true when it was the computer's last card and the computer has won.
Task<bool> Game::PlayMatchedCard(int card, std::string_view remark) {
    ShowHand(std::max(card - (kCardRowSize - 1), 0), Side::Computer, HandView::ComputerBacks);
    const int slot = std::min(card, kCardRowSize - 1);
    moment_.cardRow[static_cast<std::size_t>(slot)].content = CardContent::Nothing;
    HighlightCard(slot, card, round_.cards.HandOf(Side::Computer));
    co_await Delay(std::round(host_.Now() + kMatchedCardSeconds));

    round_.lastCardPlayed = round_.cards.HandOf(Side::Computer)[static_cast<std::size_t>(card)];
    round_.cards.Discard(Side::Computer, card);
    SetCount(Count::Discards, round_.cards.DiscardCount());
    SetCount(Count::ComputerHand, round_.cards.CountOf(Side::Computer));
    if (round_.cards.CountOf(Side::Computer) < 1) {
        ComputerWins();
        co_return true;
    }
    moment_.comment = std::string(remark);
    round_.computerThinking = false;
    co_return false;
}

// The rule of the player's pass. The remark claims a card only when one went into the hand,
// and the deck count is shown after the draw, which sets it to 0 on finding no shape left.
void Game::TakeCardForComputer() {
    std::string_view remark = text::kCouldNotMatch;
    if (round_.cards.TakeFromDeck(Side::Computer)) {
        remark = text::kTookACard;
        SetCount(Count::ComputerHand, round_.cards.CountOf(Side::Computer));
    }
    SetCount(Count::Deck, round_.cards.DeckCount());
    moment_.comment = text::ComputerTookCard(remark, text::Taunt(round_.cards.CountOf(Side::Computer)));
    round_.computerThinking = false;
}

}  // namespace zendrix
