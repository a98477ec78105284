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

// The search's answer for the player: with a stick move when the player may still make one.
std::string HintText(const ComputerMove& move, bool mayMoveStick) {
    if (!move.matched) return std::string(mayMoveStick ? text::kHintFindsNoMove : text::kHintFindsNoTurn);
    const auto& [mirror, quarterTurns] = move.orientation;
    if (move.stick != kNoStick) return text::HintMoveStick(mirror, quarterTurns, move.card);
    return text::HintWithoutMove(mirror, quarterTurns, move.card, mayMoveStick);
}

}  // namespace

bool Game::PlayerMayAct() const { return Admits(Command::Plain) && InProgress(round_) && round_.clock.Running(); }

// A selected stick keeps its red, here and in ShowGhost.
void Game::ClearMarks() {
    const Ghost& ghost = screen_.ghost;
    if (ghost.kind != GhostKind::None && ghost.stick != round_.move.Selected())
        screen_.sticks[static_cast<std::size_t>(ghost.stick)].colour = kBlack;
    screen_.ghost = {};
    if (commentBeforeHint_) screen_.commentLine.text = *std::exchange(commentBeforeHint_, std::nullopt);
}

void Game::ShowGhost(GhostKind kind, int stick, const FigureRow& place) {
    screen_.ghost = {kind, place, stick};
    if (stick == round_.move.Selected()) return;
    screen_.sticks[static_cast<std::size_t>(stick)].colour = kind == GhostKind::Hint ? kHintStickColour : kMovedStickColour;
}

void Game::Hint() {
    if (!PlayerMayAct()) return;
    ClearMarks();
    Run(HintFlow());
}

Task<> Game::HintFlow() {
    if (!round_.hintTaken) {
        round_.hintTaken = true;
        co_await Ask(text::kHintLeavesTopTen, Icon::Information);
    }
    ShowHint();
}

// Only the cards of the row can be played. Once the stick is moved, the figure can only be
// turned and mirrored.
void Game::ShowHint() {
    const int count = std::min<int>(round_.cards.CountOf(Side::Player), kCardRowSize);
    const Hand& hand = round_.cards.HandOf(Side::Player);
    const ComputerMove move = zendrix::MayMoveStick(round_) ? computer().Decide(round_.board.Sticks(), hand, count, false)
                                            : computer().DecideWithoutMove(round_.board.Sticks(), hand, count);
    commentBeforeHint_ = screen_.commentLine.text;
    screen_.commentLine.text = HintText(move, zendrix::MayMoveStick(round_));
    if (move.matched && move.stick != kNoStick) ShowGhost(GhostKind::Hint, move.stick, move.place);
}

}  // namespace zendrix
