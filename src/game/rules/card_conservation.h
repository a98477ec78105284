// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a position's cards are those of a game the shape table deals: each shape leaves the
// deck once, into one hand, and a played card stays on the discards. A load refuses a saved game
// whose cards are not; the fuzzers check it after every command.

#include <string>

#include "game/rules/shapes.h"
#include "storage/saved_game.h"

namespace zendrix {

// Why the cards are not conserved, in words a player can be shown and, in the detail, with the
// file's keys; true when they are. Every card in a hand is a shape of the table that is marked as
// dealt and held by no other card; no shape beyond the table is marked; the deck count runs one
// above the undealt shapes (0 once none is left); and the discards are what the dealt shapes leave
// beside the hands and the starting figure.
SavedGameRead CardConservationProblem(const SavedGame& position, const ShapeTable& shapes);

}  // namespace zendrix
