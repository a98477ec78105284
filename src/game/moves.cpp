// The player's turn on the board: selecting and placing a stick, the three reorientation
// buttons, the undo, and playing a card.

#include <cmath>

#include "game/game.h"

namespace zendrix {

namespace {

// SelectedStick counts from 1 and 0 means none, so a caller must hold a selection: 0 would index
// far outside the array.
StickLine& SelectedLine(Game& game) { return game.board.Stick[static_cast<std::size_t>(game.SelectedStick - 1)]; }

bool OnBoard(const Board& board, float x, float y) {
    return x >= 0 && x <= static_cast<float>(board.BoardWidth) && y >= 0 && y <= static_cast<float>(board.BoardHeight);
}

// Zeroed target coordinates mean that no move was made, which the undo tests. The stick stays
// selected and red, so the next click tries another place.
void RejectPlacement(Game& game) {
    game.TargetX1 = game.TargetX2 = game.TargetY1 = game.TargetY2 = 0;
    game.Button_Undo.enabled = false;
    game.host.Beep();
}

void SelectStick(Game& game, float x, float y) {
    game.board.FindStickAt(x, y);
    if (game.board.HitStick == 0) {
        game.SelectedStick = 0;
        return;
    }
    game.SelectedStick = game.MovedStick = game.board.HitStick;
    StickLine& stick = SelectedLine(game);
    stick.colour = kRed;
    // The snapshot is taken before the stick moves, so an undo brings back the whole board,
    // including any turns or flips made after this point.
    game.UndoFigure = game.board.ToFigure();
    game.OldX1 = stick.X1;
    game.OldX2 = stick.X2;
    game.OldY1 = stick.Y1;
    game.OldY2 = stick.Y2;
    game.TargetX1 = game.TargetX2 = game.TargetY1 = game.TargetY2 = 0;
    game.Button_Undo.enabled = false;
    game.Comment1.text = "Move the red stick to its new location.";
}

// The stick goes on the left or the top edge of the grid cell that holds the click, whichever
// the click is nearer; a tie gives the top edge.
void ChooseTarget(Game& game, float x, float y) {
    // Dividing and multiplying as integers rounds down to the cell's corner. With a grid step of
    // 500, a click at (1240, 1100) gives corner (1000, 1000), dx 240 and dy 100, so the stick
    // takes the top edge, (1000, 1000) to (1500, 1000).
    const long cellX = std::lround(x) / kGridStep * kGridStep;
    const long cellY = std::lround(y) / kGridStep * kGridStep;
    const long dx = std::lround(std::fabs(static_cast<float>(cellX) - x));
    const long dy = std::lround(std::fabs(static_cast<float>(cellY) - y));
    game.TargetX1 = static_cast<float>(cellX);
    game.TargetY1 = static_cast<float>(cellY);
    if (dx < dy) {
        game.TargetX2 = game.TargetX1;
        game.TargetY2 = game.TargetY1 + kGridStep;
    } else {
        game.TargetX2 = game.TargetX1 + kGridStep;
        game.TargetY2 = game.TargetY1;
    }
}

StickLine TargetLine(const Game& game, const StickLine& colourOf) {
    StickLine target = colourOf;
    target.X1 = static_cast<int>(game.TargetX1);
    target.X2 = static_cast<int>(game.TargetX2);
    target.Y1 = static_cast<int>(game.TargetY1);
    target.Y2 = static_cast<int>(game.TargetY2);
    return target;
}

// Ends are compared in order, so a stick stored with its ends swapped would count as another
// place; ChooseTarget puts the left or top end first.
bool SamePlace(const StickLine& a, const StickLine& b) {
    return a.X1 == b.X1 && a.X2 == b.X2 && a.Y1 == b.Y1 && a.Y2 == b.Y2;
}

// The second click of a move: on the selected stick it drops the selection, on another stick it is
// refused, and elsewhere it tries the nearest cell edge.
void PlaceSelectedStick(Game& game, float x, float y) {
    game.board.FindStickAt(x, y);
    if (game.board.HitStick == game.SelectedStick) {
        SelectedLine(game).colour = kBlack;
        game.SelectedStick = 0;
        game.Comment1.text = "Select a stick to move or match a shape.";
        return;
    }
    if (game.board.HitStick != 0) {
        RejectPlacement(game);
        return;
    }
    ChooseTarget(game, x, y);
    StickLine& stick = SelectedLine(game);
    const StickLine target = TargetLine(game, stick);
    // The selected stick is in this loop too, so an edge it already occupies is refused like one
    // held by another stick.
    for (const StickLine& other : game.board.Stick) {
        if (SamePlace(other, target)) {
            RejectPlacement(game);
            return;
        }
    }
    const StickLine before = stick;
    // The connection check reads the board itself, so the stick is moved first and put back from
    // the copy if the figure falls apart.
    stick = target;
    game.board.CheckFigureConnected();
    if (!game.board.FigureConnected) {
        stick = before;
        RejectPlacement(game);
        return;
    }
    game.board.UpdateStickHitBoxes();
    stick.colour = kBlack;
    game.Button_Undo.enabled = true;
    game.SelectedStick = 0;
    game.board.HitStick = 0;
    // One stick move per turn: further clicks on the board are ignored until an undo or the next
    // turn sets this again.
    game.MayMoveStick = false;
    game.Comment1.text = "Click on matching shape or PASS...";
    game.Button_Pass.enabled = true;
}

}  // namespace

void Game::Form_MouseDown(MouseButton button, float x, float y) {
    // The clock must be running even in an untimed game, where it counts nothing but still opens
    // the board to clicks.
    if (!GameInProgress || !Timer1.enabled || !MayMoveStick || button != MouseButton::Left || !OnBoard(board, x, y))
        return;
    if (SelectedStick == 0) {
        SelectStick(*this, x, y);
    } else {
        PlaceSelectedStick(*this, x, y);
    }
}

void Game::Button_Rotate_Click() { board.RotateBoard(); }
void Game::Button_HFlip_Click() { board.FlipBoard(1); }
void Game::Button_VFlip_Click() { board.FlipBoard(0); }

void Game::Button_Undo_Click() {
    const FigureRow& first = UndoFigure[0];
    const bool snapshotEmpty = first[X1] + first[X2] + first[Y1] + first[Y2] == 0;
    // A placed stick never sums to 0, since one end lies a grid step further on: even in the top
    // left corner the sum is one step. Zero therefore means nothing was placed since the
    // selection.
    const bool noMove = TargetX1 + TargetX2 + TargetY1 + TargetY2 == 0;
    if (!GameInProgress || MovedStick == 0 || snapshotEmpty || noMove) {
        host.Beep();
        return;
    }
    board.SetFigure(UndoFigure);
    // Emptying the snapshot makes a second undo beep instead of restoring the same board again.
    UndoFigure = Figure{};
    board.UpdateStickHitBoxes();
    Button_Undo.enabled = false;
    MayMoveStick = true;
    Button_Pass.enabled = false;
    Comment1.text = "Last move undone.  Select a stick to move or match a shape.";
}

void Game::EndPlayersTurn() {
    for (CardPicture& card : CARD) card.enabled = false;
    MayMoveStick = false;
    Button_Pass.enabled = false;
    Button_Undo.enabled = false;
    if (SelectedStick != 0) SelectedLine(*this).colour = kBlack;
    SelectedStick = 0;
    // A timed clock stays off until the computer's turn starts the next play. An untimed game's
    // Timer1 counts nothing; the computer's turn reads it to hand the board back, so it stays on.
    if (TimeLimit != 0) Timer1.enabled = false;
}

// Both figures are normalized as copies, so where the shape lies on the board does not matter and
// neither the board nor the hand changes.
void Game::ShapeMatchesCard(const Hand& hand, int card) {
    ShapeMatched = true;
    Figure onBoard = board.ToFigure();
    Figure shown = hand[static_cast<std::size_t>(card)];
    NormalizeFigure(shown);
    NormalizeFigure(onBoard);
    if (!FiguresEqual(onBoard, shown)) ShapeMatched = false;
}

void Game::CARD_Click(int index) {
    if (index < 0 || index >= CardRowSize || index >= PlayerCardCount || !GameInProgress) return;
    CardPicture& card = CARD[static_cast<std::size_t>(index)];
    if (!card.visible || !card.enabled) return;

    Menu_Save.enabled = true;
    ShapeMatchesCard(PlayerHand, index);
    if (!ShapeMatched) {
        host.Beep();
        Comment1.text = "Sorry, your shape doesn't match. Try again or PASS.";
        return;
    }
    // The turn is closed before events are let run below, so a click handled there finds the cards
    // disabled and the board shut.
    EndPlayersTurn();
    ++ShapesMatched;
    Comment1.text = "Good work!";
    HighlightCard(index, index, PlayerHand);
    host.LetEventsRun();
    RemoveCard(PlayerHand, index);
    --PlayerCardCount;
    ShowCounter(YourHandRemaining, PlayerCardCount);
    host.LetEventsRun();
    // An emptied hand wins at once, before the computer gets a turn.
    if (PlayerCardCount < 1) {
        PlayerWins();
        return;
    }
    card.background = SavedCardColour;
    ShowHand(0, PlayerCardCount, PlayerHand, 'U');
    ComputerTurn();
    // After a computer win the board stays closed to stick moves.
    if (ComputerWon) return;
    MayMoveStick = true;
}

}  // namespace zendrix
