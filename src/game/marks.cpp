// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the board marks for the player's turn: the computer's last stick move and the hint, both
// gone with the player's first action. Neither is part of the game: a save, a comparison and the
// search never see them.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/game.h"
#include "game/pause.h"
#include "game/texts.h"

namespace zendrix {

namespace {

std::string_view MirrorStep(const std::optional<Mirror>& mirror) {
    if (mirror == Mirror::TopBottom) return text::kMirrorTopBottomStep;
    if (mirror == Mirror::LeftRight) return text::kMirrorLeftRightStep;
    return {};
}

// The search's answer for the player: with a stick move when the player may still make one.
std::string HintText(const ComputerMove& move, bool mayMoveStick) {
    if (!move.matched) return std::string(mayMoveStick ? text::kHintFindsNoMove : text::kHintFindsNoTurn);
    const std::string steps = text::OrientationSteps(MirrorStep(move.orientation.mirror), move.orientation.quarterTurns);
    if (move.stick != kNoStick) return text::HintMoveStick(steps, move.card);
    const std::string withoutMove = text::HintWithoutMove(steps, move.card);
    return mayMoveStick ? std::string(text::kNoStickNeedsToMove) + withoutMove : withoutMove;
}

}  // namespace

bool Game::PlayerMayAct() const { return Admits(Command::Plain) && gameInProgress_ && clock_.Running(); }

// A selected stick keeps its red, here and in ShowGhost.
void Game::ClearMarks() {
    const Ghost& ghost = screen_.ghost;
    if (ghost.kind != GhostKind::None && ghost.stick != move_.Selected())
        screen_.sticks[static_cast<std::size_t>(ghost.stick)].colour = kBlack;
    screen_.ghost = {};
    if (commentBeforeHint_) screen_.commentLine.text = *std::exchange(commentBeforeHint_, std::nullopt);
}

void Game::ShowGhost(GhostKind kind, int stick, const FigureRow& place) {
    screen_.ghost = {kind, place, stick};
    if (stick == move_.Selected()) return;
    screen_.sticks[static_cast<std::size_t>(stick)].colour = kind == GhostKind::Hint ? kHintStickColour : kMovedStickColour;
}

void Game::Hint() {
    if (!PlayerMayAct()) return;
    ClearMarks();
    Run(HintFlow());
}

Task<> Game::HintFlow() {
    if (!hintTaken_) {
        hintTaken_ = true;
        co_await Ask(text::kHintLeavesTopTen, Icon::Information);
    }
    ShowHint();
}

// Only the cards of the row can be played. Once the stick is moved, the figure can only be
// turned and mirrored.
void Game::ShowHint() {
    const int count = std::min<int>(cards_.CountOf(Side::Player), kCardRowSize);
    const Hand& hand = cards_.HandOf(Side::Player);
    const ComputerMove move = mayMoveStick_ ? computer_.Decide(board_.Sticks(), hand, count, false)
                                            : computer_.DecideWithoutMove(board_.Sticks(), hand, count);
    commentBeforeHint_ = screen_.commentLine.text;
    screen_.commentLine.text = HintText(move, mayMoveStick_);
    if (move.matched && move.stick != kNoStick) ShowGhost(GhostKind::Hint, move.stick, move.place);
}

}  // namespace zendrix
