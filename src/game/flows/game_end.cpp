// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/flows/game_end.h"

namespace zendrix {

// Folds the six endings into four outcomes: a new deal, a load and an exit all become GivenUp.
GameOutcome OutcomeOf(EndedBy how) {
    switch (how) {
    case EndedBy::PlayerWon: return GameOutcome::Won;
    case EndedBy::ComputerWon: return GameOutcome::Lost;
    case EndedBy::ComputerWonAfterTimeOut: return GameOutcome::LostAfterTimeOut;
    case EndedBy::Deal:
    case EndedBy::Load:
    case EndedBy::Exit: return GameOutcome::GivenUp;
    }
    // Only a value outside the enumerators gets here, as each named case returns above.
    return GameOutcome::GivenUp;
}

}  // namespace zendrix
