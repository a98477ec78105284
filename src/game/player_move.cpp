// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/player_move.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zendrix {

namespace {

// A unit stick from its first end (x, y): lying to the right or upright downwards.
FigureRow UnitStick(int x, int y, bool upright) {
    if (upright) return {ToCoordinate(x), ToCoordinate(x), ToCoordinate(y), ToCoordinate(y + kGridStep)};
    return {ToCoordinate(x), ToCoordinate(x + kGridStep), ToCoordinate(y), ToCoordinate(y)};
}

bool Upright(const FigureRow& stick) { return stick[X1] == stick[X2]; }

// The stick goes on the left or the top edge of the grid cell that holds the click, whichever
// the click is nearer; a tie gives the top edge.
FigureRow ChooseTarget(float x, float y) {
    const long cellX = std::lround(x) / kGridStep * kGridStep;
    const long cellY = std::lround(y) / kGridStep * kGridStep;
    const long dx = std::lround(std::fabs(static_cast<float>(cellX) - x));
    const long dy = std::lround(std::fabs(static_cast<float>(cellY) - y));
    return UnitStick(static_cast<int>(cellX), static_cast<int>(cellY), dx < dy);
}

// A coordinate moved by whole grid steps, held between 0 and the board's edge; in 64 bits, so
// that no count of steps overflows.
int StepWithin(int from, int steps, int edge) {
    return static_cast<int>(std::clamp<int64_t>(from + int64_t{steps} * kGridStep, 0, edge));
}

bool IsEmpty(const FigureRow& row) { return row[X1] + row[X2] + row[Y1] + row[Y2] == 0; }

}  // namespace

void PlayerMove::Clear() {
    Release();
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
    const FigureRow place = ChooseTarget(x, y);
    if (hit != kNoStick) return Refuse(place);
    return PlaceAt(board, place);
}

std::optional<PlacePreview> PlayerMove::PreviewClick(const Board& board, float x, float y) const {
    if (selected_ == kNoStick) return std::nullopt;
    const int hit = board.StickAt(x, y);
    if (hit == selected_) return std::nullopt;
    const FigureRow place = ChooseTarget(x, y);
    return PlacePreview{place, hit != kNoStick || !Fits(board, place)};
}

std::optional<PlacePreview> PlayerMove::PreviewTarget(const Board& board) const {
    if (selected_ == kNoStick || !target_) return std::nullopt;
    if (*target_ == board.Sticks()[static_cast<std::size_t>(selected_)]) return std::nullopt;
    return PlacePreview{*target_, !Fits(board, *target_)};
}

void PlayerMove::StepSelection(const Board& board, int step) {
    const int first = step > 0 ? 0 : kSticks - 1;
    const int next = selected_ == kNoStick ? first : ((selected_ + step) % kSticks + kSticks) % kSticks;
    Select(board, next);
    target_ = board.Sticks()[static_cast<std::size_t>(next)];
}

void PlayerMove::Release() {
    selected_ = kNoStick;
    target_.reset();
}

void PlayerMove::MoveTarget(const Board& board, int columns, int rows) {
    const FigureRow from = TargetOrOwnPlace(board);
    target_ = UnitStick(StepWithin(from[X1], columns, kBoardWidth), StepWithin(from[Y1], rows, kBoardHeight),
                        Upright(from));
}

void PlayerMove::TurnTarget(const Board& board) {
    const FigureRow from = TargetOrOwnPlace(board);
    target_ = UnitStick(from[X1], from[Y1], !Upright(from));
}

MoveResult PlayerMove::PlaceAtTarget(Board& board) {
    const FigureRow target = TargetOrOwnPlace(board);
    if (target == board.Sticks()[static_cast<std::size_t>(selected_)]) {
        Release();
        return MoveResult::Released;
    }
    return PlaceAt(board, target);
}

MoveResult PlayerMove::Select(const Board& board, int stick) {
    selected_ = moved_ = stick;
    undoFigure_ = board.Sticks();
    targetChosen_ = false;
    return MoveResult::Selected;
}

MoveResult PlayerMove::Refuse(const FigureRow& place) {
    targetChosen_ = false;
    refused_ = place;
    return MoveResult::Refused;
}

FigureRow PlayerMove::TargetOrOwnPlace(const Board& board) const {
    return target_.value_or(board.Sticks()[static_cast<std::size_t>(selected_)]);
}

// The place is on the board and free, and the figure stays connected with the stick there.
bool PlayerMove::Fits(const Board& board, const FigureRow& place) const {
    // Beyond the right or the bottom edge no save could hold the stick.
    if (place[X2] > kBoardWidth || place[Y2] > kBoardHeight) return false;
    for (const FigureRow& other : board.Sticks()) {
        if (other == place) return false;
    }
    Board moved = board;
    moved.MoveStick(selected_, place);
    return moved.Connected();
}

MoveResult PlayerMove::PlaceAt(Board& board, const FigureRow& place) {
    if (!Fits(board, place)) return Refuse(place);
    board.MoveStick(selected_, place);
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
