// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's turn: the stick move by mouse and keys, the turn and mirror buttons, the undo, the
// played card and the pass.

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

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
    if (button != MouseButton::Left) {
        if (TurnCommandAdmitted()) ClearComputerMoveMark();
        return;
    }
    Play(move::Click{x, y});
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

template <typename... Each>
struct Cases : Each... {
    using Each::operator()...;
};
template <typename... Each>
Cases(Each...) -> Cases<Each...>;

// A move of the stick move by the keys: it counts when the board would take a click; a key
// then shows its target in place of the pointer's.
template <typename M>
constexpr bool kStickKey = std::is_same_v<M, move::StepSelection> || std::is_same_v<M, move::Release> ||
                           std::is_same_v<M, move::MoveTarget> || std::is_same_v<M, move::TurnTarget> ||
                           std::is_same_v<M, move::PlaceAtTarget>;

}  // namespace

// A move of the player's from the board, a button, a key or a card, once the command table or
// the board has let it through: the rules say whether the round allows it, and the turn and what
// the player sees follow what it did.
void Game::Play(Move move) {
    if (!TurnCommandAdmitted()) return;
    ClearComputerMoveMark();
    const Illegal why = Legal(round_, move);
    std::visit(Cases{
                   [&](const move::PlayCard& play) {
                       if (why == Illegal::None || why == Illegal::NoMatch) Run(PlayCardFlow(play.card));
                   },
                   [&](const move::Pass&) {
                       if (why == Illegal::None) Run(PassFlow(move::Pass{}));
                   },
                   [&](const move::Undo&) {
                       if (why != Illegal::None) return;
                       Make(move);
                       moment_.comment = std::string(text::kMoveUndone);
                       HintAfterUndo();
                       Publish();
                   },
                   [&](const move::Reorient& reorient) {
                       if (why != Illegal::None) return;
                       Make(move);
                       Reorient(reorient.turning);
                       HintAfterTurn();
                       Publish();
                   },
                   [&]<typename M>(const M&) {
                       if (why != Illegal::None || !PlayerMayAct()) return;
                       if constexpr (kStickKey<M>) moment_.pointerAt.reset();
                       FollowMoveResult(Make(move));
                       Publish();
                   },
               },
               move);
}

// The turn and what the player sees follow a click or a key of the stick move: the comment
// line, UNDO, and after a placement the end of the stick move and PASS. The selected stick is
// drawn red, and a stick let go shows the hint's colour again.
void Game::FollowMoveResult(const Outcome& applied) {
    if (!applied.stickMove) return;
    switch (*applied.stickMove) {
    case MoveResult::Missed: break;
    case MoveResult::Selected:
        moment_.comment = std::string(text::kMoveRedStick);
        break;
    case MoveResult::Released: moment_.comment = std::string(text::kSelectOrMatch); break;
    case MoveResult::Refused: {
        const FigureRow& place = round_.move.Refused();
        moment_.refusal = {place[X1], place[Y1], place[X2], place[Y2], moment_.refusal.count + 1};
        moment_.comment = std::string(RefusalReason(round_.move.RefusedBecause()));
        host_.Beep();
        break;
    }
    case MoveResult::Placed:
        moment_.comment = std::string(text::kMatchOrPass);
        HintAfterPlacement();
        break;
    }
}

void Game::Reorient(move::Turning turning) {
    const Reoriented::Kind kinds[] = {Reoriented::Kind::QuarterTurn, Reoriented::Kind::MirrorLeftRight,
                                      Reoriented::Kind::MirrorTopBottom};
    moment_.reoriented = {kinds[static_cast<int>(turning)], moment_.reoriented.count + 1};
}

// The move made on the round and kept in the turn it belongs to.
Outcome Game::Make(Move move) {
    const Outcome applied = ApplyInPlace(round_, move);
    if (!history_.empty()) {
        Turn& turn = history_.back();
        turn.moves.push_back(std::move(move));
        turn.after = round_;
    }
    return applied;
}

// A played card or a pass ends the player's turn at once: what the player could still use goes.
void Game::EndPlayersTurn() {
    EndHint();
    for (CardPicture& card : moment_.cardRow) card.enabled = false;
}

void Game::BeginTurn(Side side) { history_.push_back({side, round_, {}, round_}); }

// After the computer's turn, unless the game is over.
void Game::BeginPlayersTurn() {
    if (round_.phase != Phase::Over) BeginTurn(Side::Player);
}

// ---- The player's cards and the pass ------------------------------------------------------------

// Only the player's own cards on show take a click, not the computer's nor a banner letter: the
// card row's rule in the command table says so.
Task<> Game::PlayCardFlow(int slot) {
    moment_.saveGame = true;
    if (Legal(round_, move::PlayCard{slot}) != Illegal::None) {
        host_.Beep();
        moment_.comment = std::string(text::kNoMatch);
        co_return;
    }
    Make(move::PlayCard{slot});
    EndPlayersTurn();
    moment_.comment = std::string(text::kGoodWork);
    HighlightCard(slot, slot, round_.cards.HandOf(Side::Player));
    co_await Yield(true);
    const Outcome played = Make(move::Discard{slot});
    SetCount(Count::Discards, round_.cards.DiscardCount());
    SetCount(Count::PlayerHand, round_.cards.CountOf(Side::Player));
    co_await Yield(true);
    if (played.handEmptied) {
        co_await PlayerWins();
        co_return;
    }
    moment_.cardRow[static_cast<std::size_t>(slot)].background = savedCardColour_;
    ShowHand(0, Side::Player, HandView::Player);
    co_await ComputerTurn();
    BeginPlayersTurn();
}

// A pass, or the time-out's pass.
Task<> Game::PassFlow(Move pass) {
    moment_.saveGame = true;
    if (Make(std::move(pass)).tookCard) SetCount(Count::PlayerHand, round_.cards.CountOf(Side::Player));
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
