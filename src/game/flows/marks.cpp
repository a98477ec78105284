// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board marks for the player's turn: the computer's last stick move, gone with the
// player's first action, and the hint, which lasts as long as it still holds (see ShowHint in
// game.h). Neither is part of the game: a save, a comparison and the search never see them.

#include <optional>
#include <string>

#include "game/computer/hint.h"
#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

// The search's answer for the player: with a stick move when the player may still make one.
std::string HintText(const PlayerHint& hint, bool mayMoveStick) {
    const ComputerMove& move = hint.move;
    if (!move.matched) return std::string(mayMoveStick ? text::kHintFindsNoMove : text::kHintFindsNoTurn);
    if (hint.rotationsFirst > 0) return std::string(text::kHintRotateFirst);
    const auto& [mirror, quarterTurns] = move.orientation;
    if (move.stick != kNoStick) return text::HintMoveStick(mirror, quarterTurns, move.card);
    return text::HintWithoutMove(mirror, quarterTurns, move.card, mayMoveStick);
}

}  // namespace

// Shown at once: a command may end here without anything else to show.
void Game::ClearComputerMoveMark() {
    if (moment_.computerMoveMark.kind == GhostKind::None) return;
    moment_.computerMoveMark = {};
    Publish();
}

void Game::Hint() {
    if (!PlayerMayAct()) return;
    ClearComputerMoveMark();
    Run(HintFlow());
}

// Asked until the player takes a hint: a No takes nothing, and a win still enters the top ten.
Task<> Game::HintFlow() {
    if (!round_.hintTaken) {
        const Answer answer = co_await Ask(text::AskBeforeHint(round_.level), Icon::Question, Buttons::YesNo);
        if (answer != Answer::Yes) co_return;
        Make(move::TakeHint{});
    }
    ShowHint();
}

PlayerHint Game::HintForBoard() {
    return FindHint(computer(), round_.board.Sticks(), round_.cards.HandOf(Side::Player),
                    round_.cards.CountOf(Side::Player), zendrix::MayMoveStick(round_));
}

// A stick move to make is marked on the board as it stands; a turn asked for first is made before.
void Game::ShowHint() {
    const PlayerHint found = HintForBoard();
    const ComputerMove& move = found.move;
    ShownHint hint{round_.board.Sticks(), kNoStick, {}, HintText(found, zendrix::MayMoveStick(round_)), {}, false};
    if (move.matched && move.stick != kNoStick && found.rotationsFirst == 0) {
        hint.stick = move.stick;
        hint.place = move.place;
    }
    moment_.hint = hint;
}

// What is left once the hinted stick stands at its place: the turns and mirrors from the figure
// as it now stands.
void Game::HintStepsLeft() { moment_.hint->remainingSteps = HintText(HintForBoard(), false); }

void Game::HintAfterPlacement() {
    std::optional<ShownHint>& hint = moment_.hint;
    if (!hint) return;
    Figure hinted = hint->before;
    if (hint->stick != kNoStick) hinted[static_cast<std::size_t>(hint->stick)] = hint->place;
    if (hint->stick != kNoStick && !hint->stickMoved && round_.board.Sticks() == hinted) {
        hint->stickMoved = true;
        HintStepsLeft();
    } else {
        EndHint();
    }
}

// After the hinted move a turn changes what is left to do, and a hint without a marked stick is
// found again for the turned figure. The ghost marks a place on the board as it stood: a turn
// before the hinted move leaves it wrong.
void Game::HintAfterTurn() {
    const std::optional<ShownHint>& hint = moment_.hint;
    if (!hint) return;
    if (hint->stickMoved) return HintStepsLeft();
    if (hint->stick != kNoStick) return EndHint();
    ShowHint();
}

// Back on the board the hint was found for, the hint shows whole again.
void Game::HintAfterUndo() {
    std::optional<ShownHint>& hint = moment_.hint;
    if (!hint) return;
    if (round_.board.Sticks() != hint->before) {
        EndHint();
        return;
    }
    hint->stickMoved = false;
}

void Game::EndHint() { moment_.hint.reset(); }

}  // namespace zendrix
