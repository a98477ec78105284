// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/deal_number_dialog.h"

#include <optional>

#include "game/flows/game.h"
#include "game/present/texts.h"
#include "game/rules/deal_number.h"

namespace zendrix {

// Carries a deal number between the round and the typed field: 0 leaves the field empty, any other
// number is prefilled, and Confirm parses the text before handing it to the game.
DealNumberDialog::DealNumberDialog(Game& game) : game_(game) {
    if (const uint32_t number = game_.round().dealNumber; number != 0) typed = std::to_string(number);
}

bool DealNumberDialog::Confirm() {
    const std::optional<uint32_t> number = ParseDealNumber(typed);
    if (!number) {
        game_.host().Beep();
        game_.Tell(text::kInvalidDealNumber, Icon::Exclamation);
        return false;
    }
    // A refused entry returns earlier, leaving typed unchanged.
    game_.ChooseDealNumber(*number);
    return true;
}

}  // namespace zendrix
