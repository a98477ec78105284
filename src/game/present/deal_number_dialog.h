// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal-number dialog without its window: the number being typed, and OK. The window closes
// by its choice to go on when Confirm returns true, and the deal of that number follows; Cancel
// just closes.

#include <string>

namespace zendrix {

class Game;

class DealNumberDialog {
public:
    explicit DealNumberDialog(Game& game);  // the field shows the number of the deal on the table

    std::string typed;

    // A deal number (1 to 99999999, blanks around it allowed) is chosen for the deal that follows,
    // true; anything else is refused with a message, false.
    bool Confirm();

private:
    Game& game_;
};

}  // namespace zendrix
