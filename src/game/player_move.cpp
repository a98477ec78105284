#include "game/player_move.h"

#include <cmath>

namespace zendrix {

namespace {

// The stick goes on the left or the top edge of the grid cell that holds the click, whichever
// the click is nearer; a tie gives the top edge.
FigureRow ChooseTarget(float x, float y) {
    const long cellX = std::lround(x) / kGridStep * kGridStep;
    const long cellY = std::lround(y) / kGridStep * kGridStep;
    const long dx = std::lround(std::fabs(static_cast<float>(cellX) - x));
    const long dy = std::lround(std::fabs(static_cast<float>(cellY) - y));
    const auto left = static_cast<int>(cellX);
    const auto top = static_cast<int>(cellY);
    if (dx < dy) return {ToCoordinate(left), ToCoordinate(left), ToCoordinate(top), ToCoordinate(top + kGridStep)};
    return {ToCoordinate(left), ToCoordinate(left + kGridStep), ToCoordinate(top), ToCoordinate(top)};
}

bool IsEmpty(const FigureRow& row) { return row[X1] + row[X2] + row[Y1] + row[Y2] == 0; }

}  // namespace

void PlayerMove::Clear() {
    selected_ = kNoStick;
    moved_ = kNoStick;
    targetChosen_ = false;
    undoFigure_ = Figure{};
}

ClickResult PlayerMove::Click(Board& board, float x, float y) {
    if (selected_ != kNoStick) return Place(board, x, y);
    const int hit = board.StickAt(x, y);
    if (hit == kNoStick) return ClickResult::Missed;
    selected_ = moved_ = hit;
    undoFigure_ = board.Sticks();
    targetChosen_ = false;
    return ClickResult::Selected;
}

ClickResult PlayerMove::Refuse() {
    targetChosen_ = false;
    return ClickResult::Refused;
}

ClickResult PlayerMove::Place(Board& board, float x, float y) {
    const int hit = board.StickAt(x, y);
    if (hit == selected_) {
        selected_ = kNoStick;
        return ClickResult::Released;
    }
    if (hit != kNoStick) return Refuse();
    const FigureRow target = ChooseTarget(x, y);
    // A click on the right edge line at a grid line's height would put the stick beyond it.
    if (target[X2] > kBoardWidth || target[Y2] > kBoardHeight) return Refuse();
    for (const FigureRow& other : board.Sticks()) {
        if (other == target) return Refuse();
    }
    Board moved = board;
    moved.MoveStick(selected_, target);
    if (!moved.Connected()) return Refuse();
    board = moved;
    targetChosen_ = true;
    selected_ = kNoStick;
    return ClickResult::Placed;
}

bool PlayerMove::Undo(Board& board) {
    if (moved_ == kNoStick || IsEmpty(undoFigure_[0]) || !targetChosen_) return false;
    board.SetFigure(undoFigure_);
    undoFigure_ = Figure{};
    return true;
}

}  // namespace zendrix
