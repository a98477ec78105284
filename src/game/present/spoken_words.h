// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader says for the board, the cards and the counters. A stick is lying or
// upright between two grid points, counted from column 1, row 1 at the top left; the sticks are
// numbered in the board's order, the order Tab steps through them. Each text is a whole
// sentence of the catalogue with placeholders, so that a language orders it as it needs.

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "game/present/screen.h"

namespace zendrix::text {

// The selection and the target, or that no stick is selected: what the stick keys change.
std::string SelectionWords(const Screen& screen, int selectedStick);
// The selection and the target first, then every other stick of the figure with the marks of the
// computer's move and of the hint; or that the board is empty, the game paused or the shapes
// parading.
std::string BoardWords(const Screen& screen, int selectedStick);

// The stick the computer moved, or the hint marks, with where it was or would go; empty when
// neither mark shows.
std::string MarkWords(const Screen& screen, int selectedStick);

// What the player's last turn or mirror image did to the figure: "Turned a quarter clockwise.";
// empty before the first.
std::string ReorientedWords(const Reoriented& reoriented);

// The card the computer plays, with its shape, while it shows: "I play my card 2 of 4: Stick 1:
// ..."; empty at any other time.
std::string ComputerPlaysWords(const Screen& screen);

// A card of the row, of the player's hand or of the computer's, which speaks as "I":
// "Your card 3 of 5", "My card 2 of 4".
std::string CardName(int slot, int shownCards, bool players);
// What the card shows: its shape, on a grid of its own, in the board's words.
std::string CardWords(const CardPicture& picture);

// A counter as one label with its value: "In deck: 45".
inline constexpr Message kInDeckCount = Tr("In deck: %1");
inline constexpr Message kYourHandCount = Tr("Your hand: %1");
inline constexpr Message kMyHandCount = Tr("My hand: %1");
inline constexpr Message kDiscardsCount = Tr("Discards: %1");
std::string CounterWords(const Message& pattern, std::string_view value);

inline constexpr Message kBoardName = Tr("Board");
// What the comment line and the hint's line are, said after their texts.
inline constexpr Message kCommentLineRole = Tr("Comments");
inline constexpr Message kHintLineRole = Tr("Hint");

}  // namespace zendrix::text
