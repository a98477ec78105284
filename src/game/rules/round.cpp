// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/round.h"

namespace zendrix {

// Dealing does not count as in progress, so a game still being put on the table is treated like
// none.
bool InProgress(const Round& round) {
    switch (round.phase) {
    case Phase::PlayerMayMove:
    case Phase::PlayerHasMoved:
    case Phase::ComputersTurn: return true;
    case Phase::NoGame:
    case Phase::Dealing:
    case Phase::Over: return false;
    }
    // Reached only by a value outside the enum, since the switch names every phase.
    return false;
}

bool MayMoveStick(const Round& round) { return round.phase == Phase::PlayerMayMove; }

bool PassAllowed(const Round& round) { return round.phase == Phase::PlayerHasMoved; }

bool EntersTopTen(const Round& round) {
    return round.level == ComputerLevel::Standard && round.shapesMatched != 0 && !round.hintTaken;
}

// Only a placed stick ends the stick move; after a refusal or a selection the phase stays, and the
// player may try again.
Phase AfterMove(Phase phase, MoveResult result) {
    return result == MoveResult::Placed && phase == Phase::PlayerMayMove ? Phase::PlayerHasMoved : phase;
}

// Over is kept, or a finished game would go back to the player.
Phase AfterComputersTurn(Phase phase) { return phase == Phase::Over ? phase : Phase::PlayerMayMove; }

}  // namespace zendrix
