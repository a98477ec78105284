// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The card row: a hand's cards as pictures, the highlighted card and the row hidden.

#include <algorithm>
#include <string>

#include "game/flows/game.h"
#include "game/present/scaled_figure.h"
#include "game/present/texts.h"

namespace zendrix {

// ---- The card row -------------------------------------------------------------------------------

void Game::ShowHand(int first, Side side, HandView view) {
    const int count = std::min<int>(round_.cards.CountOf(side), kHandCapacity);
    if (count < 1) return;
    // The last slot to fill, counted from 0. With five cards and first at 2 it is 2, so slots 0 to
    // 2 show cards 2 to 4 and the rest are hidden below. A first at or past the count gives a
    // negative number, and the row stays as it was.
    const int last = std::min(count - first - 1, kCardRowSize - 1);
    if (last < 0) return;
    const bool players = view == HandView::Player;
    const Colour colour = players ? kPlayerCardColour : kComputerCardColour;
    for (int s = 0; s <= last; ++s) {
        CardPicture& card = moment_.cardRow[static_cast<std::size_t>(s)];
        card.background = colour;
        if (view == HandView::ComputerBacks) {
            card.content = CardContent::CardBack;
        } else {
            ScaleCardShape(first + s, round_.cards.HandOf(side), s);
        }
        card.visible = true;
        // Only the player's own hand can be played from; CardPlayable in the command table reads
        // this flag for the card keys.
        card.enabled = players;
    }
    for (int s = last + 1; s < kCardRowSize; ++s) {
        moment_.cardRow[static_cast<std::size_t>(s)].visible = false;
        moment_.cardRow[static_cast<std::size_t>(s)].enabled = false;
    }
    moment_.shownHand = view;
    Publish();
}

// Sets the drawing alone; background, visibility and enabling stay with the caller.
void Game::ScaleCardShape(int card, const Hand& hand, int slot) {
    CardPicture& picture = moment_.cardRow[static_cast<std::size_t>(slot)];
    const ScaledFigure scaled = ScaleFigure(hand[static_cast<std::size_t>(card)], picture.width, picture.height);
    picture.content = CardContent::Drawing;
    picture.figure = scaled.figure;
    picture.offsetX = scaled.offsetX;
    picture.offsetY = scaled.offsetY;
}

void Game::HighlightCard(int slot, int card, const Hand& hand) {
    CardPicture& picture = moment_.cardRow[static_cast<std::size_t>(slot)];
    // Taken before red overwrites it. There is room for one colour, that of the card highlighted
    // last.
    savedCardColour_ = picture.background;
    picture.background = kRed;
    ScaleCardShape(card, hand, slot);
    Publish();
}

// The cards keep their enabled flag, but CardPlayable asks for visible as well, so a hidden card's
// key does nothing. Publishing is left to the caller.
void Game::HideCards() {
    for (CardPicture& card : moment_.cardRow) card.visible = false;
}

}  // namespace zendrix
