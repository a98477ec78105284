// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/player_move.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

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

// A unit stick from its first end, the end held so that the whole stick lies on the board; in 64
// bits, so that no count of steps overflows.
FigureRow OnTheBoard(int64_t x, int64_t y, bool upright) {
    const int right = upright ? kBoardWidth : kBoardWidth - kGridStep;
    const int bottom = upright ? kBoardHeight - kGridStep : kBoardHeight;
    return UnitStick(static_cast<int>(std::clamp<int64_t>(x, 0, right)),
                     static_cast<int>(std::clamp<int64_t>(y, 0, bottom)), upright);
}

bool IsEmpty(const FigureRow& row) { return row[X1] + row[X2] + row[Y1] + row[Y2] == 0; }

}  // namespace

// No two unit sticks share a middle; sticks on one place, which no board holds, keep the order
// the figure stores them in.
std::array<int, kSticks> InBoardOrder(const Figure& figure) {
    std::array<int, kSticks> order{};
    std::iota(order.begin(), order.end(), 0);
    const auto middle = [&figure](int stick) {
        const FigureRow& row = figure[static_cast<std::size_t>(stick)];
        return std::pair(row[X1] + row[X2], row[Y1] + row[Y2]);
    };
    std::stable_sort(order.begin(), order.end(), [&middle](int a, int b) { return middle(a) < middle(b); });
    return order;
}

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
    if (hit != kNoStick) return Refuse(place, Refusal::Taken);
    return PlaceAt(board, place);
}

std::optional<PlacePreview> PlayerMove::PreviewClick(const Board& board, float x, float y) const {
    if (selected_ == kNoStick) return std::nullopt;
    const int hit = board.StickAt(x, y);
    if (hit == selected_) return std::nullopt;
    const FigureRow place = ChooseTarget(x, y);
    return PlacePreview{place, hit != kNoStick || !Fits(board, selected_, place)};
}

std::optional<PlacePreview> PlayerMove::PreviewTarget(const Board& board) const {
    if (selected_ == kNoStick || !target_) return std::nullopt;
    if (*target_ == board.Sticks()[static_cast<std::size_t>(selected_)]) return std::nullopt;
    return PlacePreview{*target_, !Fits(board, selected_, *target_)};
}

void PlayerMove::StepSelection(const Board& board, int step) {
    const std::array<int, kSticks> order = InBoardOrder(board.Sticks());
    const auto selected = std::find(order.begin(), order.end(), selected_);
    const int first = step > 0 ? 0 : kSticks - 1;
    const int at = selected == order.end() ? first
                                           : ((static_cast<int>(selected - order.begin()) + step) % kSticks + kSticks) % kSticks;
    const int next = order[static_cast<std::size_t>(at)];
    Select(board, next);
    target_ = board.Sticks()[static_cast<std::size_t>(next)];
}

void PlayerMove::Release() {
    selected_ = kNoStick;
    target_.reset();
}

void PlayerMove::MoveTarget(const Board& board, int columns, int rows) {
    const FigureRow from = TargetOrOwnPlace(board);
    target_ = OnTheBoard(from[X1] + int64_t{columns} * kGridStep, from[Y1] + int64_t{rows} * kGridStep, Upright(from));
}

void PlayerMove::TurnTarget(const Board& board) {
    const FigureRow from = TargetOrOwnPlace(board);
    target_ = OnTheBoard(from[X1], from[Y1], !Upright(from));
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

MoveResult PlayerMove::Refuse(const FigureRow& place, Refusal why) {
    targetChosen_ = false;
    refused_ = place;
    refusedBecause_ = why;
    return MoveResult::Refused;
}

FigureRow PlayerMove::TargetOrOwnPlace(const Board& board) const {
    return target_.value_or(board.Sticks()[static_cast<std::size_t>(selected_)]);
}

std::optional<Refusal> PlayerMove::WhyNot(const Board& board, int stick, const FigureRow& place) {
    // Beyond an edge no click reaches the place, and beyond the right or the bottom one no save
    // could hold the stick.
    if (place[X1] < 0 || place[Y1] < 0 || place[X2] > kBoardWidth || place[Y2] > kBoardHeight) return Refusal::OffTheBoard;
    for (const FigureRow& other : board.Sticks()) {
        if (other == place) return Refusal::Taken;
    }
    Board moved = board;
    moved.MoveStick(stick, place);
    if (!moved.Connected()) return Refusal::FallsApart;
    return std::nullopt;
}

MoveResult PlayerMove::PlaceAt(Board& board, const FigureRow& place) {
    if (const std::optional<Refusal> why = WhyNot(board, selected_, place)) return Refuse(place, *why);
    board.MoveStick(selected_, place);
    targetChosen_ = true;
    Release();
    return MoveResult::Placed;
}

bool PlayerMove::CanUndo() const { return moved_ != kNoStick && !IsEmpty(undoFigure_[0]) && targetChosen_; }

bool PlayerMove::Undo(Board& board) {
    if (!CanUndo()) return false;
    board.SetFigure(undoFigure_);
    undoFigure_ = Figure{};
    return true;
}

}  // namespace zendrix
