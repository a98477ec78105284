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

bool Game::PlayerMayAct() const { return Admits(Command::Plain) && InProgress(round_) && round_.clock.Running(); }

void Game::ClearComputerMoveMark() {
    if (screen_.ghost.kind == GhostKind::ComputerMove) RemoveGhost();
}

// A selected stick keeps its red, here and in ShowGhost.
void Game::RemoveGhost() {
    const Ghost& ghost = screen_.ghost;
    if (ghost.kind != GhostKind::None && ghost.stick != round_.move.Selected())
        screen_.sticks[static_cast<std::size_t>(ghost.stick)].colour = kBlack;
    screen_.ghost = {};
}

void Game::ShowGhost(GhostKind kind, int stick, const FigureRow& place) {
    screen_.ghost = {kind, place, stick};
    if (stick == round_.move.Selected()) return;
    screen_.sticks[static_cast<std::size_t>(stick)].colour = kind == GhostKind::Hint ? kHintStickColour : kMovedStickColour;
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
    const ComputerMove move =
        FindHint(computer(), round_.board.Sticks(), round_.cards.HandOf(Side::Player), round_.cards.CountOf(Side::Player), zendrix::MayMoveStick(round_));
    ShownHint hint{round_.board.Sticks(), kNoStick, {}, HintText(move, zendrix::MayMoveStick(round_)), {}, false};
    if (move.matched && move.stick != kNoStick) {
        hint.stick = move.stick;
        hint.place = move.place;
        hint.remainingSteps =
            text::HintWithoutMove(move.orientation.mirror, move.orientation.quarterTurns, move.card, false);
    }
    hint_ = hint;
    ShowHintMarks();
}

void Game::HintAfterPlacement() {
    if (!hint_) return;
    Figure hinted = hint_->before;
    if (hint_->stick != kNoStick) hinted[static_cast<std::size_t>(hint_->stick)] = hint_->place;
    if (hint_->stick != kNoStick && !hint_->stickMoved && round_.board.Sticks() == hinted) {
        hint_->stickMoved = true;
        ShowHintMarks();
    } else {
        EndHint();
    }
}

// The ghost marks a place on the board as it stood: a turn before the hinted move leaves it wrong.
void Game::HintAfterTurn() {
    if (hint_ && hint_->stick != kNoStick && !hint_->stickMoved) EndHint();
}

// Back on the board the hint was found for, the hint shows whole again.
void Game::HintAfterUndo() {
    if (!hint_) return;
    if (round_.board.Sticks() != hint_->before) {
        EndHint();
        return;
    }
    hint_->stickMoved = false;
    ShowHintMarks();
}

void Game::EndHint() {
    hint_.reset();
    ShowHintMarks();
}

void Game::ShowHintMarks() {
    if (screen_.ghost.kind == GhostKind::Hint) RemoveGhost();
    screen_.hintLine.visible = hint_.has_value() && !TurnPaused();
    if (!hint_) {
        screen_.hintLine.text.clear();
        return;
    }
    screen_.hintLine.text = hint_->stickMoved ? hint_->remainingSteps : hint_->instruction;
    if (hint_->stick != kNoStick && !hint_->stickMoved) ShowGhost(GhostKind::Hint, hint_->stick, hint_->place);
}

}  // namespace zendrix
