#pragma once
// The player's one stick move of a turn: a click selects a stick, the next puts it on the left
// or the top edge of the grid cell clicked, whichever is nearer, when the figure stays connected;
// a click on the selected stick releases it. The move can be taken back once.

#include "core/figure.h"
#include "game/board.h"

namespace zendrix {

// What a click or a placement did.
enum class MoveResult {
    Missed,    // no stick selected and none under the click
    Selected,  // the stick under the click is selected
    Released,  // the selected stick was clicked again
    Refused,   // the place is taken, not free or would break the figure: the stick stays selected
    Placed,    // the selected stick moved
};

class PlayerMove {
public:
    void Clear();                              // a new game: nothing selected, nothing to undo
    MoveResult Click(Board& board, float x, float y);
    void Release() { selected_ = kNoStick; }   // the turn ends with the stick where it is
    // Puts the moved stick back; false when there is no move to take back.
    bool Undo(Board& board);

    int Selected() const { return selected_; }  // kNoStick when none

private:
    MoveResult Select(const Board& board, int stick);
    MoveResult PlaceAt(Board& board, const FigureRow& place);
    MoveResult Refuse();

    int selected_ = kNoStick;
    int moved_ = kNoStick;      // the stick last selected this turn
    bool targetChosen_ = false;  // a place was chosen for the selected stick and taken
    Figure undoFigure_{};        // the board before the move; all zero when spent
};

}  // namespace zendrix
