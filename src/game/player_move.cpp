#include "game/player_move.h"

#include <cmath>

namespace zendrix {

namespace {

// A unit stick from its first end (x, y): lying to the right or upright downwards.
FigureRow UnitStick(int x, int y, bool upright) {
    if (upright) return {ToCoordinate(x), ToCoordinate(x), ToCoordinate(y), ToCoordinate(y + kGridStep)};
    return {ToCoordinate(x), ToCoordinate(x + kGridStep), ToCoordinate(y), ToCoordinate(y)};
}

// The stick goes on the left or the top edge of the grid cell that holds the click, whichever
// the click is nearer; a tie gives the top edge.
FigureRow ChooseTarget(float x, float y) {
    const long cellX = std::lround(x) / kGridStep * kGridStep;
    const long cellY = std::lround(y) / kGridStep * kGridStep;
    const long dx = std::lround(std::fabs(static_cast<float>(cellX) - x));
    const long dy = std::lround(std::fabs(static_cast<float>(cellY) - y));
    return UnitStick(static_cast<int>(cellX), static_cast<int>(cellY), dx < dy);
}

bool IsEmpty(const FigureRow& row) { return row[X1] + row[X2] + row[Y1] + row[Y2] == 0; }

}  // namespace

void PlayerMove::Clear() {
    selected_ = kNoStick;
    moved_ = kNoStick;
    targetChosen_ = false;
    undoFigure_ = Figure{};
}

MoveResult PlayerMove::Click(Board& board, float x, float y) {
    const int hit = board.StickAt(x, y);
    if (selected_ == kNoStick) return hit == kNoStick ? MoveResult::Missed : Select(board, hit);
    if (hit == selected_) {
        Release();
        return MoveResult::Released;
    }
    if (hit != kNoStick) return Refuse();
    return PlaceAt(board, ChooseTarget(x, y));
}

MoveResult PlayerMove::Select(const Board& board, int stick) {
    selected_ = moved_ = stick;
    undoFigure_ = board.Sticks();
    targetChosen_ = false;
    return MoveResult::Selected;
}

MoveResult PlayerMove::Refuse() {
    targetChosen_ = false;
    return MoveResult::Refused;
}

MoveResult PlayerMove::PlaceAt(Board& board, const FigureRow& place) {
    // Beyond the right or the bottom edge no save could hold the stick.
    if (place[X2] > kBoardWidth || place[Y2] > kBoardHeight) return Refuse();
    for (const FigureRow& other : board.Sticks()) {
        if (other == place) return Refuse();
    }
    Board moved = board;
    moved.MoveStick(selected_, place);
    if (!moved.Connected()) return Refuse();
    board = moved;
    targetChosen_ = true;
    Release();
    return MoveResult::Placed;
}

bool PlayerMove::Undo(Board& board) {
    if (moved_ == kNoStick || IsEmpty(undoFigure_[0]) || !targetChosen_) return false;
    board.SetFigure(undoFigure_);
    undoFigure_ = Figure{};
    return true;
}

}  // namespace zendrix
