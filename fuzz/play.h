// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's hand in a fuzzed game: the card row clicked, and the one stick move that lets a
// pass hand the turn to the computer.

#include <utility>

#include "core/figure.h"
#include "game/flows/game.h"
#include "input_file.h"

namespace zendrix {

inline bool PlayOn(const Game& game) { return game.GameInProgress() && game.Winner() == 0; }

// Every card the row lets the player click, left to right, while the game goes on.
inline void ClickCards(Game& game) {
    for (int slot = 0; slot < kCardRowSize && PlayOn(game); ++slot) {
        if (game.screen().cardRow[static_cast<std::size_t>(slot)].enabled) game.Invoke(CardCommand(slot));
    }
}

// Some stick of the board moved by clicks to the first place, in the computer's scan order
// around the figure, that keeps the figure connected. False when no stick can move (a figure
// that is not connected as it stands, or a board that takes no clicks).
inline bool MoveAStick(Game& game) {
    for (int stick = 0; stick < kSticks; ++stick) {
        const FigureRow& row = game.board().Sticks()[static_cast<std::size_t>(stick)];
        game.ClickBoard(MouseButton::Left, static_cast<float>(row[X1] + row[X2]) / 2,
                        static_cast<float>(row[Y1] + row[Y2]) / 2);
        const int selected = game.SelectedStick();
        if (selected == kNoStick) continue;
        const Bounds box = game.board().FigureBounds();
        for (int y = box.minY1 - kGridStep; y <= box.maxY2; y += kGridStep) {
            for (int x = box.minX1 - kGridStep; x <= box.maxX2; x += kGridStep) {
                // Near a cell's left edge an upright stick, near its top edge a lying one.
                for (const auto& [dx, dy] : {std::pair{10, kGridStep / 2}, std::pair{kGridStep / 2, 10}}) {
                    game.ClickBoard(MouseButton::Left, static_cast<float>(x + dx), static_cast<float>(y + dy));
                    if (game.screen()[CommandId::Pass].enabled) return true;
                    if (game.SelectedStick() != selected) break;  // released, or the board stopped
                }
                if (game.SelectedStick() != selected) break;
            }
            if (game.SelectedStick() != selected) break;
        }
        // Released for the next stick.
        if (game.SelectedStick() == selected) {
            const FigureRow& at = game.board().Sticks()[static_cast<std::size_t>(selected)];
            game.ClickBoard(MouseButton::Left, static_cast<float>(at[X1] + at[X2]) / 2,
                            static_cast<float>(at[Y1] + at[Y2]) / 2);
        }
        if (game.SelectedStick() != kNoStick) return false;
    }
    return false;
}

// The computer's turn, as the player's pass after a stick move starts it.
inline void PassToComputer(Game& game) {
    if (PlayOn(game) && MoveAStick(game)) game.Invoke(CommandId::Pass);
}

// Every request of the scripted host is answered at once, so no flow may still wait.
inline void CheckSettled(const Game& game) {
    if (game.Waiting()) Fail("a flow still waits though the host answered every request");
}

}  // namespace zendrix
