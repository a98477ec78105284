// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The state of a game as one value: the board, the cards, the play clock, where the turn stands,
// who won, and the player's stick move. The rules read it and say what comes next; the game's
// flows keep it, and a copy of it is what a turn of the history holds.

#include <cstdint>
#include <optional>

#include "game/computer/computer_level.h"
#include "game/rules/board.h"
#include "game/rules/cards.h"
#include "game/rules/play_clock.h"
#include "game/rules/player_move.h"

namespace zendrix {

// Where the turn stands.
enum class Phase {
    NoGame,          // before the first deal, or after a load that was refused
    Dealing,         // a deal or a load is putting the new game on the table
    PlayerMayMove,   // the player's turn: a stick may still be moved
    PlayerHasMoved,  // the player's turn after the stick move: a card or PASS ends it
    ComputersTurn,   // from the player's card or pass until the computer hands back
    Over,            // won by one side
};

enum class Winner { None = 0, Player = 1, Computer = 2 };

struct Round {
    Board board;
    Cards cards;
    PlayClock clock;
    PlayerMove move;  // the player's selection and keyboard target
    Phase phase = Phase::NoGame;
    // The comment line says that the computer thinks: a pause then says so in the caption, and
    // does not hide the play.
    bool computerThinking = false;
    Winner winner = Winner::None;
    bool hintTaken = false;  // in this game: a win enters no top ten
    int32_t shapesMatched = 0;
    // A side has moved a stick, played a card or passed since the deal or the load: only then
    // is the game one that a deal, a load or the exit gives up.
    bool played = false;
    std::optional<Figure> lastCardPlayed;  // by either side, in this game
    ComputerLevel level = ComputerLevel::Standard;  // the computer's, as it was chosen at the deal
    uint32_t dealNumber = 0;  // the deal's number; 0 for a game loaded from a save that kept none
    bool todaysDeal = false;  // dealt as today's deal: the statistics count its day

    explicit Round(const ShapeTable& shapes) : cards(shapes) {}
};

// One turn of a game as the history keeps it, for a replay, an undo or a record of the game: the
// state it started from and what its side did.
struct Turn {
    Side side = Side::Player;
    Round start;
    int card = -1;          // the card of the hand that was played; -1 for a pass or a drawn card
    int stick = kNoStick;   // the stick the computer moved
    bool timedOut = false;  // the player's turn ran out of time
};

// A game is dealt and not over: the turns go on, and a deal or a load asks first.
bool InProgress(const Round& round);
bool MayMoveStick(const Round& round);
bool PassAllowed(const Round& round);
// The player's win goes to the top ten: against the Standard computer, with a shape matched and
// no hint taken.
bool EntersTopTen(const Round& round);

// The turn after the player's stick move did what it did.
Phase AfterMove(Phase phase, MoveResult result);
// The computer has handed back: the player's turn again, unless the game is over.
Phase AfterComputersTurn(Phase phase);

}  // namespace zendrix
