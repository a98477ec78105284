// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invariants of a game in progress, checked after every command by the fuzzers and the
// widget tests that drive the game at random: the cards are conserved and the figure on the
// board is five connected sticks on the board.

#include <string>

#include "core/figure_record.h"
#include "game/flows/game.h"
#include "game/rules/card_conservation.h"

namespace zendrix {

// What is broken, or empty; nothing is checked while no game is in progress.
inline std::string GameInvariantProblem(const Game& game) {
    if (!game.GameInProgress()) return {};
    const Figure& board = game.board().Sticks();
    if (!IsBoardFigure(board, game.screen().boardWidth, game.screen().boardHeight)) {
        return "the figure on the board fell apart: " + WriteFigureRecord(board);
    }
    return CardConservationProblem(game.Position(), game.shapes()).detail;
}

}  // namespace zendrix
