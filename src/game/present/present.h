// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen drawn from the state of the game, the moment on show and the options: the only
// writer of a Screen.

#include "game/present/moment.h"
#include "game/present/screen.h"
#include "game/rules/round.h"

namespace zendrix {

struct PresentInput {
    const Round& round;
    const Moment& moment;
    const GameOptions& options;
    bool idle;  // no flow waits and no box is up: a command of the player's may run

    // The player could act on the turn now: a stick move, a card, a hint.
    bool PlayerMayAct() const { return idle && InProgress(round) && round.clock.Running(); }
    // The player's turn stands paused: the play is hidden and every command of the turn refused.
    bool TurnPaused() const { return InProgress(round) && round.clock.Paused() && !round.computerThinking; }
    // A command of the player's turn may run: nothing waits and the turn is not paused.
    bool TurnCommandAdmitted() const { return idle && !TurnPaused(); }
};

// Writes the whole screen; a field that is already as drawn keeps its storage.
void Present(const PresentInput& input, Screen& screen);

}  // namespace zendrix
