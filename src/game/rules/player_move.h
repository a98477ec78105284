// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's one stick move of a turn: a stick is selected by a click on it or by stepping
// through the sticks, and put at a place by a click on the board (the left or the top edge of the
// grid cell clicked, whichever is nearer) or at a target moved over the grid; either way the
// place must be on the board and free, and the figure must stay connected. A click on the
// selected stick, or the target left on its own place, releases it. The move can be taken back
// once.

#include <array>
#include <optional>

#include "core/figure.h"
#include "game/rules/board.h"

namespace zendrix {

// The sticks as the player reads the board: left to right by the x of each stick's middle, then
// top to bottom by the y of its middle. Tab steps through them and the board's words number them
// in this order.
std::array<int, kSticks> InBoardOrder(const Figure& figure);

// What a click or a placement at the target did.
enum class MoveResult {
    Missed,    // no stick selected and none under the click
    Selected,  // the stick under the click is selected
    Released,  // the selected stick was clicked again, or the target left on its place
    Refused,   // the place is taken, not free or would break the figure: the stick stays selected
    Placed,    // the selected stick moved
};

// Why a place refuses the selected stick.
enum class Refusal {
    Taken,       // another stick stands there
    FallsApart,  // the figure would not stay connected
    OffTheBoard, // the stick would reach beyond an edge
};

// Where a click or Enter would put the selected stick, and whether it would be refused there.
struct PlacePreview {
    FigureRow place{};
    bool refused = false;
};

class PlayerMove {
public:
    void Clear();                              // a new game: nothing selected, nothing to undo
    MoveResult Click(Board& board, float x, float y);
    // The next stick (step 1) or the previous one (step -1) in the board's order (left to right,
    // then top to bottom, by the sticks' middles), round the five; with none selected the first
    // or the last. The target starts on the stick's own place.
    void StepSelection(const Board& board, int step);
    void Release();                            // the stick stays where it is
    // The target moves by whole grid steps and stops at the board's edges: the whole stick stays
    // on the board.
    void MoveTarget(const Board& board, int columns, int rows);
    // Lying becomes upright and back, on its first end; at the right or the bottom edge the end
    // steps back so that the turned stick stays on the board.
    void TurnTarget(const Board& board);
    // The selected stick goes to the target by the click's rule; on its own place it is released.
    MoveResult PlaceAtTarget(Board& board);
    // What a click at (x, y) would do, by the click's own rule, without doing it: nothing where it
    // would select or let go a stick.
    std::optional<PlacePreview> PreviewClick(const Board& board, float x, float y) const;
    // What Enter would do at the target: nothing on the stick's own place, where it lets go.
    std::optional<PlacePreview> PreviewTarget(const Board& board) const;
    // The place of the last refusal, for showing it, and why it was refused.
    const FigureRow& Refused() const { return refused_; }
    Refusal RefusedBecause() const { return refusedBecause_; }
    // Puts the moved stick back; false when there is no move to take back.
    bool Undo(Board& board);
    bool CanUndo() const;
    // The one placement rule, for a click, Enter and the hint alike: the place is on the board and
    // free, and the figure stays connected with the stick there.
    static bool Fits(const Board& board, int stick, const FigureRow& place) { return !WhyNot(board, stick, place); }
    // Why the place does not fit; nothing where it does.
    static std::optional<Refusal> WhyNot(const Board& board, int stick, const FigureRow& place);

    int Selected() const { return selected_; }  // kNoStick when none
    // Where the selected stick would go: set by stepping the selection, moving or turning the
    // target, and gone with the selection. A click selection has none until the target moves.
    // It is a place on the board: a turned or mirrored figure leaves it where it is.
    const std::optional<FigureRow>& Target() const { return target_; }

    bool operator==(const PlayerMove&) const = default;

private:
    MoveResult Select(const Board& board, int stick);
    MoveResult PlaceAt(Board& board, const FigureRow& place);
    MoveResult Refuse(const FigureRow& place, Refusal why);
    FigureRow TargetOrOwnPlace(const Board& board) const;

    int selected_ = kNoStick;
    int moved_ = kNoStick;      // the stick last selected this turn
    bool targetChosen_ = false;  // a place was chosen for the selected stick and taken
    Figure undoFigure_{};        // the board before the move; all zero when spent
    std::optional<FigureRow> target_;
    FigureRow refused_{};
    Refusal refusedBecause_ = Refusal::Taken;
};

}  // namespace zendrix
