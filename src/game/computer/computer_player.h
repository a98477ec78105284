// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's choice of move, found on a copy of the position: the figure as it stands when
// it matches a card in one of the twelve orientations, else the first one-stick move in scan
// order after which it does; failing that the first move to a new place, or none.

#include <cstdint>
#include <vector>

#include "core/figure.h"
#include "core/figure_record.h"
#include "game/computer/orientation_search.h"
#include "game/rules/shapes.h"

namespace zendrix {

// What a watched turn shows for one step of the search.
struct WatchFrame {
    Figure figure{};          // the board as shown, the tried stick at its trial place
    int stick = -1;           // the stick tried (drawn red); -1 for the search without a move
    int16_t placements = 0;   // counters as shown after this step
    int16_t rotations = 0;
    int16_t flips = 0;
    bool connected = false;   // a placement the orientations were tried on: shown for a second
};

struct ComputerMove {
    bool matched = false;
    int16_t card = 0;            // the card played, when matched
    int16_t stick = -1;          // the stick moved, -1 for none
    int16_t fallbackStick = -1;  // the first stick that found a new place, -1 for none
    int16_t placements = 0;      // places tried by the one-stick scan
    int16_t rotations = 0;       // quarter turns and mirror images tried, as a watched turn counts them
    int16_t flips = 0;
    Orientation orientation{};   // the turns and mirror after which the figure matched; none without a match
    FigureRow place{};           // the moved stick's new place on the board as the turn found it
    FigureRow from{};            // the moved stick's old place, turned, mirrored and centred with the figure
    Figure before{};             // the board as the turn found it
    Figure after{};              // the board after the move, turned, mirrored and centred
    std::vector<WatchFrame> frames;  // only for a watched turn
};

class ComputerPlayer {
public:
    // The first `count` cards of the hand, in hand order. A watched search records its frames.
    ComputerMove Decide(const Figure& board, const Hand& hand, int count, bool watched);
    // The same search without the one-stick moves: the figure as it stands, turned and mirrored.
    ComputerMove DecideWithoutMove(const Figure& board, const Hand& hand, int count);
    // The same search for the player's hand: a stick goes only where the player could put it
    // (PlayerMove::Fits). The computer's own move is centred after it and may reach beyond an edge.
    ComputerMove DecideForPlayer(const Figure& board, const Hand& hand, int count);

    // A turn chosen elsewhere, carried out as the search carries out its own: the stick (kNoStick
    // for none) to its place, then, when card is not -1, that card in the first of the twelve
    // orientations that shows it. The figure must show the card; `placements` is the count to report.
    ComputerMove Carry(const Figure& board, int stick, const FigureRow& place, const Hand& hand, int card,
                       int16_t placements);

    // The search compares figures by key; off, row by row (the tests' reference).
    void SetCompareByKey(bool byKey) { search_.CompareByKey = byKey; }
    // Off, the search tries no mirror images: four orientations instead of twelve.
    void SetTryMirrorImages(bool mirrors) { search_.TryMirrorImages = mirrors; }
    // The one-stick scan moves only the first so many sticks of the figure.
    void SetSticksMoved(int sticks) { sticksMoved_ = sticks; }

private:
    ComputerMove SearchAsItStands(const Figure& board, const Hand& hand, int count, bool watched);
    void Conclude(ComputerMove& move);
    void SearchMoves(ComputerMove& move, bool watched);
    bool ScanPlacements(ComputerMove& move, Figure& shown, int stick, int dx, int dy, const Bounds& box, bool watched);
    void TryPlacement(ComputerMove& move, int stick);
    bool PlayerCouldPlace(int stick, const FigureRow& place) const;

    OrientationSearch search_;
    Figure work_{};
    int sticksMoved_ = kSticks;
    bool fallbackFound_ = false;
    bool playersPlacesOnly_ = false;  // the search for the player: see DecideForPlayer
    Figure fallbackFigure_{};
};

}  // namespace zendrix
