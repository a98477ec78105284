// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a side does to a game, as a value: the player's stick move by mouse and keys, the
// turns and mirrors, the undo, a played card, a pass, the time running out, a hint taken, and
// the computer's turn with its stick and its card. Legal says whether a move may be made on a
// round and why not; Apply makes it and says what came of it, as data the flows show. Both are
// pure: a game is its first round and its moves, and replaying the moves gives every round again.
//
// The flows decide when a move is made; the rules here decide only what the round allows. The
// play clock's time is the flows' too: Apply stops a clock where the rules end a turn and reads
// no time.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/figure.h"
#include "game/rules/board.h"
#include "game/rules/player_move.h"
#include "game/rules/round.h"

namespace zendrix {

namespace move {

// The player's stick move.
struct Click {  // a left click on the board, in twips: selects, lets go or puts the stick
    float x = 0, y = 0;
};
struct StepSelection {  // the next stick (1) or the previous one (-1) in the board's order
    int step = 1;
};
struct Release {};  // the selected stick is let go where it stands
struct MoveTarget {  // the keyboard's target by grid steps
    int columns = 0, rows = 0;
};
struct TurnTarget {};     // the target lying becomes upright and back
struct PlaceAtTarget {};  // the selected stick goes to the target
struct Undo {};           // the stick moved this turn goes back

// The figure turned or mirrored; the hint and the screen reader follow it.
enum class Turning { QuarterTurn, MirrorLeftRight, MirrorTopBottom };
struct Reorient {
    Turning turning = Turning::QuarterTurn;
};

// The player's turn ends with a card that shows the figure, or with a pass; a pass draws the next
// card of the deck's order.
struct PlayCard {
    int card = 0;
};
struct Discard {  // the card played goes from the player's hand to the discards
    int card = 0;
};
struct Pass {};
struct TimeOut {};  // the play ran out: the selection goes, and the turn ends as with a pass
struct TakeHint {};   // the player takes a hint: no top ten for this game

// The computer's turn, in the steps the player sees: it starts thinking, moves a stick (or
// only turns the figure), then plays its matched card or takes one.
struct ComputerThinks {};
struct ComputerCentres {};  // a watched search starts from the figure in the middle of the board
struct ComputerMoves {
    int stick = kNoStick;  // kNoStick: no stick moved, the figure only turned or mirrored
    Figure after{};
};
struct ComputerPlays {
    int card = 0;
};
struct ComputerTakes {};

// A hand is empty: its side has won.
struct Win {};

}  // namespace move

using Move = std::variant<move::Click, move::StepSelection, move::Release, move::MoveTarget, move::TurnTarget,
                          move::PlaceAtTarget, move::Reorient, move::Undo, move::PlayCard, move::Discard, move::Pass, move::TimeOut,
                          move::TakeHint, move::ComputerThinks, move::ComputerCentres, move::ComputerMoves, move::ComputerPlays,
                          move::ComputerTakes, move::Win>;

// Why a move may not be made.
enum class Illegal {
    None,             // it may
    NoGame,           // no game is in progress
    NotPlayersTurn,   // the computer has the turn
    NotComputersTurn, // the player has the turn
    StickMoveMade,    // the turn's stick move is made: a card or a pass is left
    NoStickSelected,  // the key moves the selected stick, and none is
    OffTheBoard,      // the click is outside the board
    NothingToUndo,    // no stick moved this turn, or it went back already
    NoStickMove,      // a pass needs the turn's stick move first
    NoSuchCard,       // the hand has no card there
    NoMatch,          // the card does not show the figure on the board
    HintTaken,        // the game's hint is taken already
    HandsFull,        // both sides still hold cards: nobody has won
};

Illegal Legal(const Round& round, const Move& move);

// What came of a move, for the flows to show and say.
struct Outcome {
    std::optional<MoveResult> stickMove;  // of a click or a key that selects, lets go or puts the stick
    bool tookCard = false;  // a draw put a card into the hand
    bool handEmptied = false;  // the card played was the side's last
};
struct Applied : Outcome {
    Round round;
};

// The move made on the round; only a legal one.
Applied Apply(const Round& round, const Move& move);
// The same made on the round in place, where a copy of the round would only cost.
Outcome ApplyInPlace(Round& round, const Move& move);

// The figure shows the card: the same shape, whatever the place.
bool ShowsCard(const Figure& board, const Figure& card);

// Two rounds alike but for the play clock, which counts the flows' time rather than the moves.
bool SamePlay(const Round& a, const Round& b);

// One turn of a game, for drawing it again, a replay or a record of the game: the round it
// started from, what its side did, and the round it left.
struct Turn {
    Side side = Side::Player;
    Round before;
    std::vector<Move> moves;
    Round after;
};

// The player's turn ran out of time.
bool TimedOut(const Turn& turn);

// The turns made again from the first one's round with Apply alone: what differs from the
// recorded rounds, or nothing when every round comes again.
std::string ReplayProblem(const std::vector<Turn>& turns);

}  // namespace zendrix
