// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's turn: the stick move by mouse and keys, the turn and mirror buttons, the undo, the
// played card and the pass.

#include <optional>
#include <string>
#include <utility>

#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

bool OnBoard(float x, float y) {
    return x >= 0 && x <= static_cast<float>(kBoardWidth) && y >= 0 && y <= static_cast<float>(kBoardHeight);
}

}  // namespace

// ---- The player's turn on the board -------------------------------------------------------------

bool Game::BoardTakesInput() const { return PlayerMayAct() && zendrix::MayMoveStick(round_); }

void Game::ClickBoard(MouseButton button, float x, float y) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!BoardTakesInput() || button != MouseButton::Left || !OnBoard(x, y)) return;
    FollowMoveResult(round_.move.Click(round_.board, x, y));
    Publish();
}

void Game::PointAt(float x, float y) {
    FollowPointer(OnBoard(x, y) ? std::optional(std::pair(x, y)) : std::nullopt);
}

void Game::PointerLeft() { FollowPointer(std::nullopt); }

void Game::FollowPointer(std::optional<std::pair<float, float>> at) {
    if (at == moment_.pointerAt) return;
    moment_.pointerAt = at;
    Publish();
}

// A key of the stick move is an action of the player's; the board takes it when it would take a
// click (on the selected stick, for a key that moves it), and the key's target then shows in
// place of the pointer's.
bool Game::TakeStickKey(bool onTheSelection) {
    if (!TurnCommandAdmitted()) return false;
    ClearComputerMoveMark();
    if (!(onTheSelection ? SelectionTakesInput() : BoardTakesInput())) return false;
    moment_.pointerAt.reset();
    return true;
}

void Game::SelectNextStick() { StepSelection(1); }

void Game::SelectPreviousStick() { StepSelection(-1); }

// Stepping on from a selected stick lets it go first, as a click on it would.
void Game::StepSelection(int step) {
    if (!TakeStickKey(false)) return;
    round_.move.StepSelection(round_.board, step);
    FollowMoveResult(MoveResult::Selected);
    Publish();
}

void Game::ReleaseStick() {
    if (!TakeStickKey(true)) return;
    round_.move.Release();
    FollowMoveResult(MoveResult::Released);
    Publish();
}

void Game::MoveTarget(int columns, int rows) {
    if (!TakeStickKey(true)) return;
    round_.move.MoveTarget(round_.board, columns, rows);
    Publish();
}

void Game::TurnTarget() {
    if (!TakeStickKey(true)) return;
    round_.move.TurnTarget(round_.board);
    Publish();
}

void Game::PlaceAtTarget() {
    if (!TakeStickKey(true)) return;
    FollowMoveResult(round_.move.PlaceAtTarget(round_.board));
    Publish();
}

namespace {

// The comment line's short word on why the stick did not go: the cross on the board shows where.
text::Message RefusalReason(Refusal why) {
    switch (why) {
    case Refusal::Taken: return text::kPlaceTaken;
    case Refusal::FallsApart: return text::kFigureFallsApart;
    case Refusal::OffTheBoard: return text::kOffTheBoard;
    }
    return text::kPlaceTaken;
}

}  // namespace

// The turn and what the player sees follow a click or a key of the stick move: the comment
// line, UNDO, and after a placement the end of the stick move and PASS. The selected stick is
// drawn red, and a stick let go shows the hint's colour again.
void Game::FollowMoveResult(MoveResult result) {
    round_.phase = AfterMove(round_.phase, result);
    switch (result) {
    case MoveResult::Missed: break;
    case MoveResult::Selected:
        moment_.undo = false;
        moment_.comment = std::string(text::kMoveRedStick);
        break;
    case MoveResult::Released: moment_.comment = std::string(text::kSelectOrMatch); break;
    case MoveResult::Refused: {
        moment_.undo = false;
        const FigureRow& place = round_.move.Refused();
        moment_.refusal = {place[X1], place[Y1], place[X2], place[Y2], moment_.refusal.count + 1};
        moment_.comment = std::string(RefusalReason(round_.move.RefusedBecause()));
        host_.Beep();
        break;
    }
    case MoveResult::Placed:
        round_.played = true;
        moment_.undo = true;
        moment_.comment = std::string(text::kMatchOrPass);
        HintAfterPlacement();
        break;
    }
}

void Game::Rotate() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    round_.board.Rotate();
    Reorient(Reoriented::Kind::QuarterTurn);
    HintAfterTurn();
    Publish();
}

void Game::MirrorLeftRight() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    round_.board.Reflect(Mirror::LeftRight);
    Reorient(Reoriented::Kind::MirrorLeftRight);
    HintAfterTurn();
    Publish();
}

void Game::MirrorTopBottom() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    round_.board.Reflect(Mirror::TopBottom);
    Reorient(Reoriented::Kind::MirrorTopBottom);
    HintAfterTurn();
    Publish();
}

void Game::Reorient(Reoriented::Kind kind) { moment_.reoriented = {kind, moment_.reoriented.count + 1}; }

void Game::Undo() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!InProgress(round_) || !round_.move.Undo(round_.board)) {
        host_.Beep();
        return;
    }
    moment_.undo = false;
    round_.phase = Phase::PlayerMayMove;
    moment_.comment = std::string(text::kMoveUndone);
    HintAfterUndo();
    Publish();
}

// A played card or a pass ends the player's turn at once; a selected stick is released.
void Game::EndPlayersTurn() {
    EndHint();
    for (CardPicture& card : moment_.cardRow) card.enabled = false;
    round_.phase = Phase::ComputersTurn;
    moment_.undo = false;
    round_.move.Release();
    // A timed clock stays off until the computer's turn starts the next play. An untimed game's
    // clock counts nothing; the computer's turn reads it to hand the board back, so it stays on.
    if (round_.clock.Timed()) round_.clock.SetRunning(false);
}

void Game::BeginTurn(Side side) { history_.push_back({side, round_}); }

void Game::BeginPlayersTurn() {
    round_.phase = AfterComputersTurn(round_.phase);
    if (round_.phase != Phase::Over) BeginTurn(Side::Player);
}

// ---- The player's cards and the pass ------------------------------------------------------------

bool Game::ShapeMatchesCard(const Hand& hand, int card) const {
    Figure onBoard = round_.board.Sticks();
    Figure shown = hand[static_cast<std::size_t>(card)];
    NormalizeFigure(shown);
    NormalizeFigure(onBoard);
    return FiguresEqual(onBoard, shown);
}

void Game::PlayCard(int slot) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (slot < 0 || slot >= kCardRowSize || slot >= round_.cards.CountOf(Side::Player) || !InProgress(round_)) return;
    // Only the player's own cards on show take a click: not the computer's, nor a banner letter.
    const CardPicture& card = moment_.cardRow[static_cast<std::size_t>(slot)];
    if (!card.visible || !card.enabled) return;
    Run(PlayCardFlow(slot));
}

Task<> Game::PlayCardFlow(int slot) {
    moment_.saveGame = true;
    if (!ShapeMatchesCard(round_.cards.HandOf(Side::Player), slot)) {
        host_.Beep();
        moment_.comment = std::string(text::kNoMatch);
        co_return;
    }
    history_.back().card = slot;
    round_.played = true;
    EndPlayersTurn();
    ++round_.shapesMatched;
    moment_.comment = std::string(text::kGoodWork);
    HighlightCard(slot, slot, round_.cards.HandOf(Side::Player));
    co_await Yield(true);
    round_.lastCardPlayed = round_.cards.HandOf(Side::Player)[static_cast<std::size_t>(slot)];
    round_.cards.Discard(Side::Player, slot);
    SetCount(Count::Discards, round_.cards.DiscardCount());
    SetCount(Count::PlayerHand, round_.cards.CountOf(Side::Player));
    co_await Yield(true);
    if (round_.cards.CountOf(Side::Player) < 1) {
        co_await PlayerWins();
        co_return;
    }
    moment_.cardRow[static_cast<std::size_t>(slot)].background = savedCardColour_;
    ShowHand(0, Side::Player, HandView::Player);
    co_await ComputerTurn();
    BeginPlayersTurn();
}

void Game::Pass() {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    if (!PassAllowed(round_)) return;
    Run(PassFlow());
}

Task<> Game::PassFlow() {
    moment_.saveGame = true;
    if (round_.cards.TakeFromDeck(Side::Player))
        SetCount(Count::PlayerHand, round_.cards.CountOf(Side::Player));
    // Shown after the draw, which sets the count to 0 when no undealt shape was left.
    SetCount(Count::Deck, round_.cards.DeckCount());
    moment_.comment = std::string(text::kPassed);
    ShowHand(0, Side::Player, HandView::Player);
    // The new card shows while events run, but the turn is over: the next one begins, with a
    // stick move allowed again, when the computer hands back.
    EndPlayersTurn();
    co_await Yield(true);
    co_await ComputerTurn();
    BeginPlayersTurn();
}

void Game::ShowOtherHand() {
    if (!Admits(Command::Plain)) return;
    Run(ShowOtherHandFlow());
}

Task<> Game::ShowOtherHandFlow() {
    if (moment_.shownHand == HandView::Player) {
        if (round_.cards.CountOf(Side::Computer) == 0) {
            co_await Ask(text::kComputerHasNoCards, Icon::Exclamation);
            co_return;
        }
        ShowHand(0, Side::Computer, HandView::Computer);
    } else {
        if (round_.cards.CountOf(Side::Player) == 0) {
            co_await Ask(text::kPlayerHasNoCards, Icon::Exclamation);
            co_return;
        }
        ShowHand(0, Side::Player, HandView::Player);
    }
}

}  // namespace zendrix
