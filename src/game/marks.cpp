// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board marks for the player's turn: the computer's last stick move, gone with the
// player's first action, and the hint, which lasts as long as it still holds (see ShowHint in
// game.h). Neither is part of the game: a save, a comparison and the search never see them.

#include <optional>
#include <string>

#include "game/game.h"
#include "game/hint.h"
#include "game/texts.h"

namespace zendrix {

namespace {

// The search's answer for the player: with a stick move when the player may still make one.
std::string HintText(const ComputerMove& move, bool mayMoveStick) {
    if (!move.matched) return std::string(mayMoveStick ? text::kHintFindsNoMove : text::kHintFindsNoTurn);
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
        const Answer answer = co_await Ask(text::AskBeforeHint(), Icon::Question, Buttons::YesNo);
        if (answer != Answer::Yes) co_return;
        round_.hintTaken = true;
    }
    ShowHint();
}

void Game::ShowHint() {
    const ComputerMove move = FindHint(computer(), round_.board.Sticks(), round_.cards.HandOf(Side::Player),
                                       round_.cards.CountOf(Side::Player), zendrix::MayMoveStick(round_));
    ShownHint hint{round_.board.Sticks(), kNoStick, {}, HintText(move, zendrix::MayMoveStick(round_)), {}, false};
    if (move.matched && move.stick != kNoStick) {
        hint.stick = move.stick;
        hint.place = move.place;
        hint.remainingSteps =
            text::HintWithoutMove(move.orientation.mirror, move.orientation.quarterTurns, move.card, false);
    }
    moment_.hint = hint;
}

void Game::HintAfterPlacement() {
    std::optional<ShownHint>& hint = moment_.hint;
    if (!hint) return;
    Figure hinted = hint->before;
    if (hint->stick != kNoStick) hinted[static_cast<std::size_t>(hint->stick)] = hint->place;
    if (hint->stick != kNoStick && !hint->stickMoved && round_.board.Sticks() == hinted) {
        hint->stickMoved = true;
    } else {
        EndHint();
    }
}

// The ghost marks a place on the board as it stood: a turn before the hinted move leaves it wrong.
void Game::HintAfterTurn() {
    const std::optional<ShownHint>& hint = moment_.hint;
    if (hint && hint->stick != kNoStick && !hint->stickMoved) EndHint();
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
