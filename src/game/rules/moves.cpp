// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/moves.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace zendrix {

namespace {

// Holds the rules of play as two visitors over the same Move: LegalOf gives the reason to refuse a
// move and changes nothing, ApplyTo carries it out without checking. A caller should therefore ask
// Legal before Apply, which works on a copy, or ApplyInPlace. The phase steers both: a played card
// or a pass turns it to ComputersTurn, and the computer's play or draw hands it back, unless its
// hand is empty and Win has to end the game. ReplayProblem runs recorded turns through Apply again
// and compares the rounds.
bool OnBoard(float x, float y) {
    return x >= 0 && x <= static_cast<float>(kBoardWidth) && y >= 0 && y <= static_cast<float>(kBoardHeight);
}

Illegal PlayersTurn(const Round& round) {
    // The game is tested before the turn, so a round not in progress answers NoGame whatever its
    // phase.
    if (!InProgress(round)) return Illegal::NoGame;
    if (round.phase == Phase::ComputersTurn) return Illegal::NotPlayersTurn;
    return Illegal::None;
}

// A stick may still move this turn.
Illegal StickMove(const Round& round) {
    if (const Illegal why = PlayersTurn(round); why != Illegal::None) return why;
    return MayMoveStick(round) ? Illegal::None : Illegal::StickMoveMade;
}

// A key that moves the selected stick or its target.
Illegal SelectedStickMove(const Round& round) {
    if (const Illegal why = StickMove(round); why != Illegal::None) return why;
    return round.move.Selected() == kNoStick ? Illegal::NoStickSelected : Illegal::None;
}

Illegal ComputersTurn(const Round& round) {
    if (!InProgress(round)) return Illegal::NoGame;
    return round.phase == Phase::ComputersTurn ? Illegal::None : Illegal::NotComputersTurn;
}

Illegal CardOfHand(const Round& round, Side side, int card) {
    // Slots past the count hold no card of the hand, so the range is checked before the index is
    // used.
    if (card < 0 || card >= round.cards.CountOf(side)) return Illegal::NoSuchCard;
    const Figure& shown = round.cards.HandOf(side)[static_cast<std::size_t>(card)];
    return ShowsCard(round.board.Sticks(), shown) ? Illegal::None : Illegal::NoMatch;
}

// The player's turn is over: the selection goes, and a timed clock stays off until the computer's
// turn starts the next play. An untimed game's clock counts nothing; the computer's turn reads
// it to hand the board back, so it stays on.
void EndPlayersTurn(Round& round) {
    round.phase = Phase::ComputersTurn;
    round.move.Release();
    if (round.clock.Timed()) round.clock.SetRunning(false);
}

// The computer has handed back.
void EndComputersTurn(Round& round) {
    // ComputerThinks sets this flag; both the hand-back and Win clear it.
    round.computerThinking = false;
    round.phase = AfterComputersTurn(round.phase);
}

void FollowStickMove(Round& round, Outcome& applied, MoveResult result) {
    applied.stickMove = result;
    round.phase = AfterMove(round.phase, result);
    // Only a placed stick marks the game as played; selecting a stick or letting it go does not.
    if (result == MoveResult::Placed) round.played = true;
}

void PlayTheCard(Round& round, Outcome& applied, Side side, int card) {
    // The card must be read before Discard, which shifts the later cards down: after discarding
    // card 1 of 4, slot 1 holds what was card 2.
    round.lastCardPlayed = round.cards.HandOf(side)[static_cast<std::size_t>(card)];
    round.cards.Discard(side, card);
    applied.handEmptied = round.cards.CountOf(side) < 1;
}

// The draw of a pass, or of the time-out's pass, and the end of the player's turn.
void PassTheTurn(Round& round, Outcome& applied) {
    // False when the deck count reaches 0 or no card could go into the hand; the turn ends all the
    // same.
    applied.tookCard = round.cards.TakeFromDeck(Side::Player);
    EndPlayersTurn(round);
}

// std::visit needs a call for each kind of move, so a new kind takes an overload here and another
// in ApplyTo. Where several reasons apply, the first one tested is the answer.
struct LegalOf {
    const Round& round;
    Illegal operator()(const move::Click& click) const {
        if (const Illegal why = StickMove(round); why != Illegal::None) return why;
        return OnBoard(click.x, click.y) ? Illegal::None : Illegal::OffTheBoard;
    }
    // Needs no selected stick, unlike the moves that follow, because stepping is itself a way to
    // select one.
    Illegal operator()(const move::StepSelection&) const { return StickMove(round); }
    Illegal operator()(const move::Release&) const { return SelectedStickMove(round); }
    Illegal operator()(const move::MoveTarget&) const { return SelectedStickMove(round); }
    Illegal operator()(const move::TurnTarget&) const { return SelectedStickMove(round); }
    Illegal operator()(const move::PlaceAtTarget&) const { return SelectedStickMove(round); }
    // Asks only for the player's turn, so the board may still be turned or mirrored after the
    // stick move is made.
    Illegal operator()(const move::Reorient&) const { return PlayersTurn(round); }
    Illegal operator()(const move::Undo&) const {
        if (const Illegal why = PlayersTurn(round); why != Illegal::None) return why;
        // The move of an earlier turn is kept, but only this turn's may go back.
        const bool undoable = round.phase == Phase::PlayerHasMoved && round.move.CanUndo();
        return undoable ? Illegal::None : Illegal::NothingToUndo;
    }
    Illegal operator()(const move::PlayCard& play) const {
        if (const Illegal why = PlayersTurn(round); why != Illegal::None) return why;
        return CardOfHand(round, Side::Player, play.card);
    }
    // The player's card goes in two moves: PlayCard ends the turn with the card still in the hand,
    // then Discard takes it out. That is why this one is legal only in the computer's phase. The
    // match is tested for PlayCard, not here.
    Illegal operator()(const move::Discard& discard) const {
        if (!InProgress(round)) return Illegal::NoGame;
        if (round.phase != Phase::ComputersTurn) return Illegal::NotComputersTurn;
        return discard.card >= 0 && discard.card < round.cards.CountOf(Side::Player) ? Illegal::None : Illegal::NoSuchCard;
    }
    Illegal operator()(const move::Pass&) const {
        if (const Illegal why = PlayersTurn(round); why != Illegal::None) return why;
        return PassAllowed(round) ? Illegal::None : Illegal::NoStickMove;
    }
    // The clock runs out whether or not the stick has moved.
    Illegal operator()(const move::TimeOut&) const { return PlayersTurn(round); }
    // No turn is asked for, so a hint may be taken in either side's turn, but not again while
    // hintTaken is set.
    Illegal operator()(const move::TakeHint&) const {
        if (!InProgress(round)) return Illegal::NoGame;
        return round.hintTaken ? Illegal::HintTaken : Illegal::None;
    }
    Illegal operator()(const move::ComputerThinks&) const { return ComputersTurn(round); }
    Illegal operator()(const move::ComputerCentres&) const { return ComputersTurn(round); }
    Illegal operator()(const move::ComputerMoves&) const { return ComputersTurn(round); }
    Illegal operator()(const move::ComputerPlays& play) const {
        if (const Illegal why = ComputersTurn(round); why != Illegal::None) return why;
        return CardOfHand(round, Side::Computer, play.card);
    }
    Illegal operator()(const move::ComputerTakes&) const { return ComputersTurn(round); }
    Illegal operator()(const move::Win&) const {
        if (!InProgress(round)) return Illegal::NoGame;
        const bool emptied = round.cards.CountOf(Side::Player) < 1 || round.cards.CountOf(Side::Computer) < 1;
        return emptied ? Illegal::None : Illegal::HandsFull;
    }
};

struct ApplyTo {
    Round& round;
    Outcome& applied;

    void operator()(const move::Click& click) const {
        FollowStickMove(round, applied, round.move.Click(round.board, click.x, click.y));
    }
    void operator()(const move::StepSelection& step) const {
        round.move.StepSelection(round.board, step.step);
        FollowStickMove(round, applied, MoveResult::Selected);
    }
    void operator()(const move::Release&) const {
        round.move.Release();
        FollowStickMove(round, applied, MoveResult::Released);
    }
    // Moving or turning the target leaves the phase and the played flag alone; PlaceAtTarget is
    // what reports a result to FollowStickMove.
    void operator()(const move::MoveTarget& by) const { round.move.MoveTarget(round.board, by.columns, by.rows); }
    void operator()(const move::TurnTarget&) const { round.move.TurnTarget(round.board); }
    void operator()(const move::PlaceAtTarget&) const { FollowStickMove(round, applied, round.move.PlaceAtTarget(round.board)); }
    void operator()(const move::Reorient& reorient) const {
        switch (reorient.turning) {
        case move::Turning::QuarterTurn: round.board.Rotate(); break;
        case move::Turning::MirrorLeftRight: round.board.Reflect(Mirror::LeftRight); break;
        case move::Turning::MirrorTopBottom: round.board.Reflect(Mirror::TopBottom); break;
        }
    }
    void operator()(const move::Undo&) const {
        round.move.Undo(round.board);
        // Going back to this phase also makes a second Undo illegal until the player has moved
        // again, as LegalOf asks for PlayerHasMoved. The played flag stays set.
        round.phase = Phase::PlayerMayMove;
    }
    // The card's index is not used here, since the card stays in the hand until Discard. The count
    // of matched shapes is the player's alone: ComputerPlays does not raise it.
    void operator()(const move::PlayCard&) const {
        round.played = true;
        EndPlayersTurn(round);
        ++round.shapesMatched;
    }
    void operator()(const move::Discard& discard) const { PlayTheCard(round, applied, Side::Player, discard.card); }
    void operator()(const move::Pass&) const { PassTheTurn(round, applied); }
    void operator()(const move::TimeOut&) const { PassTheTurn(round, applied); }
    void operator()(const move::TakeHint&) const { round.hintTaken = true; }
    // The player passed, played a card or let the time run out: the game is one that a deal, a
    // load or the exit gives up.
    void operator()(const move::ComputerThinks&) const {
        round.played = true;
        round.computerThinking = true;
    }
    void operator()(const move::ComputerCentres&) const { round.board.Centre(); }
    void operator()(const move::ComputerMoves& moves) const { round.board.SetFigure(moves.after); }
    void operator()(const move::ComputerPlays& play) const {
        PlayTheCard(round, applied, Side::Computer, play.card);
        // With the hand empty, the phase stays ComputersTurn and the thinking flag stays set until
        // Win closes the game.
        if (!applied.handEmptied) EndComputersTurn(round);
    }
    void operator()(const move::ComputerTakes&) const {
        applied.tookCard = round.cards.TakeFromDeck(Side::Computer);
        // The turn goes back to the player even when the deck gave no card.
        EndComputersTurn(round);
    }
    void operator()(const move::Win&) const {
        // Relies on Legal having found an empty hand: with cards left on both sides this would
        // name the computer. The player's hand is tested first, so the player wins if both are
        // empty.
        round.winner = round.cards.CountOf(Side::Player) < 1 ? Winner::Player : Winner::Computer;
        round.phase = Phase::Over;
        round.computerThinking = false;
        round.clock.SetRunning(false);
    }
};

}  // namespace

Illegal Legal(const Round& round, const Move& move) { return std::visit(LegalOf{round}, move); }

Applied Apply(const Round& round, const Move& move) {
    // The copy leaves the caller's round as it was, so it can still be compared with the result.
    Round next = round;
    const Outcome outcome = ApplyInPlace(next, move);
    return {outcome, std::move(next)};
}

Outcome ApplyInPlace(Round& round, const Move& move) {
    Outcome outcome;
    std::visit(ApplyTo{round, outcome}, move);
    return outcome;
}

bool ShowsCard(const Figure& board, const Figure& card) {
    // Both figures are normalised as copies, so the comparison is between normal forms and neither
    // the board nor the card is altered.
    Figure onBoard = board;
    Figure shown = card;
    NormalizeFigure(shown);
    NormalizeFigure(onBoard);
    return FiguresEqual(onBoard, shown);
}

bool SamePlay(const Round& a, const Round& b) {
    Round withClockOfA = b;
    // Giving the copy a's clock takes the clock out of the comparison and leaves everything else
    // to Round's own equality.
    withClockOfA.clock = a.clock;
    return a == withClockOfA;
}

bool TimedOut(const Turn& turn) {
    return std::any_of(turn.moves.begin(), turn.moves.end(),
                       [](const Move& move) { return std::holds_alternative<move::TimeOut>(move); });
}

std::string ReplayProblem(const std::vector<Turn>& turns) {
    if (turns.empty()) return {};
    // The replayed round is carried from turn to turn rather than reset to each recorded one, so
    // turn 1 must start where the replay of turn 0 ended. For turn 0 the first check compares the
    // round with its own copy. No turns at all means no problem.
    Round round = turns.front().before;
    for (std::size_t t = 0; t < turns.size(); ++t) {
        const Turn& turn = turns[t];
        if (!SamePlay(round, turn.before)) return "turn " + std::to_string(t) + " did not start where the last ended";
        // The moves are applied without asking Legal, so a difference shows only in the resulting
        // round, and clocks that differ are ignored.
        for (std::size_t m = 0; m < turn.moves.size(); ++m) round = Apply(round, turn.moves[m]).round;
        if (!SamePlay(round, turn.after)) return "turn " + std::to_string(t) + " ended elsewhere when replayed";
    }
    return {};
}

}  // namespace zendrix
