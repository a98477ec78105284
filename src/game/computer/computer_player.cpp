// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computer_player.h"

#include <algorithm>
#include <array>

#include "game/rules/board.h"
#include "game/rules/player_move.h"

namespace zendrix {

namespace {

bool IsNewPlace(const FigureRow& row, const Figure& figure) {
    return std::find(figure.begin(), figure.end(), row) == figure.end();
}

}  // namespace

ComputerMove ComputerPlayer::Decide(const Figure& board, const Hand& hand, int count, bool watched) {
    ComputerMove move = SearchAsItStands(board, hand, count, watched);
    if (!search_.ShapeMatched) {
        search_.TrialFigure = board;
        SearchMoves(move, watched);
    }
    if (!search_.ShapeMatched) {
        // Without a match the record shows the fallback move, or none.
        move.stick = move.fallbackStick;
        move.place = fallbackFound_ ? fallbackFigure_[move.fallbackStick] : FigureRow{};
        search_.TrialFigure = fallbackFound_ ? fallbackFigure_ : work_;
    }
    Conclude(move);
    return move;
}

ComputerMove ComputerPlayer::DecideWithoutMove(const Figure& board, const Hand& hand, int count) {
    ComputerMove move = SearchAsItStands(board, hand, count, false);
    Conclude(move);
    return move;
}

ComputerMove ComputerPlayer::Carry(const Figure& board, int stick, const FigureRow& place, const Hand& hand, int card,
                                   int16_t placements) {
    ComputerMove move;
    move.before = board;
    work_ = board;
    search_.TrialFigure = board;
    if (stick != kNoStick) search_.TrialFigure[static_cast<std::size_t>(stick)] = place;
    search_.RotationsTried = 0;
    search_.FlipsTried = 0;
    search_.CountRotations = false;
    search_.CountFlips = false;
    search_.ShapeMatched = false;
    search_.MatchedOrientation = {};
    if (card >= 0 && card < kHandCapacity) {
        Hand one{};
        one[0] = hand[static_cast<std::size_t>(card)];
        search_.NormalizeComputerHand(one, 1);
        search_.SearchOrientations();
    }
    move.stick = static_cast<int16_t>(stick);
    move.place = stick == kNoStick ? FigureRow{} : place;
    if (!search_.ShapeMatched) move.fallbackStick = move.stick;
    move.placements = placements;
    Conclude(move);
    if (move.matched) move.card = static_cast<int16_t>(card);
    return move;
}

ComputerMove ComputerPlayer::DecideForPlayer(const Figure& board, const Hand& hand, int count) {
    playersPlacesOnly_ = true;
    ComputerMove move = Decide(board, hand, count, false);
    playersPlacesOnly_ = false;
    return move;
}

// The twelve orientations of the board without a move; the trial figure is left in the
// orientation that matched, or as it stood.
ComputerMove ComputerPlayer::SearchAsItStands(const Figure& board, const Hand& hand, int count, bool watched) {
    ComputerMove move;
    move.before = board;
    work_ = board;
    search_.TrialFigure = board;
    search_.RotationsTried = 0;
    search_.FlipsTried = 0;
    search_.CountRotations = watched;
    search_.CountFlips = watched;
    search_.NormalizeComputerHand(hand, count);
    search_.SearchOrientations();
    if (watched) move.frames.push_back({board, -1, 0, search_.RotationsTried, search_.FlipsTried, false});
    return move;
}

// The trial figure as the search left it, centred, is the board after the turn; the moved
// stick's old place goes through the same turns, mirror and centring.
void ComputerPlayer::Conclude(ComputerMove& move) {
    search_.CountRotations = false;
    const Figure& chosen = search_.TrialFigure;
    Board result(chosen);
    result.Centre();
    move.after = result.Sticks();
    move.matched = search_.ShapeMatched;
    move.card = search_.MatchedCard;
    move.orientation = search_.MatchedOrientation;
    move.rotations = search_.RotationsTried;
    move.flips = search_.FlipsTried;
    if (move.stick != kNoStick) {
        const FigureRow oldPlace = move.before[static_cast<std::size_t>(move.stick)];
        move.from = Shifted(Oriented(oldPlace, move.orientation), CentringShift(chosen));
    }
}

void ComputerPlayer::SearchMoves(ComputerMove& move, bool watched) {
    fallbackFound_ = false;
    move.placements = 0;
    const Bounds box = FigureBounds(work_);  // of the figure as the turn found it, kept throughout
    // Upright placements first, then lying ones: (dx, dy).
    constexpr std::array<std::array<int, 2>, 2> kExtents{{{0, kGridStep}, {kGridStep, 0}}};
    for (int stick = 0; stick < sticksMoved_ && !search_.ShapeMatched; ++stick) {
        for (const auto& [dx, dy] : kExtents) {
            Figure shown = work_;
            if (ScanPlacements(move, shown, stick, dx, dy, box, watched)) return;
            search_.TrialFigure = work_;
        }
    }
}

// Rows top to bottom, each row left to right: upright sticks over the box's columns from one
// cell above the box to one below, lying sticks over its rows from one cell left to one right.
// True when a placement matched.
bool ComputerPlayer::ScanPlacements(ComputerMove& move, Figure& shown, int stick, int dx, int dy, const Bounds& box,
                                    bool watched) {
    int x1 = box.minX1 - dx;
    int x2 = x1 + dx;
    int y1 = x1 == x2 ? box.minY1 - kGridStep : box.minY1;
    int y2 = y1 + dy;
    while (true) {
        ++move.placements;
        const FigureRow place{ToCoordinate(x1), ToCoordinate(x2), ToCoordinate(y1), ToCoordinate(y2)};
        shown[stick] = place;
        search_.TrialFigure[stick] = place;
        search_.ShapeMatched = false;
        const bool connected = !HasRepeatedRow(search_.TrialFigure) && CheckCandidateConnected(search_.TrialFigure) &&
                               PlayerCouldPlace(stick, place);
        if (connected) TryPlacement(move, stick);
        if (watched) {
            move.frames.push_back(
                {shown, stick, move.placements, search_.RotationsTried, search_.FlipsTried, connected});
        }
        if (search_.ShapeMatched) return true;

        if (x1 >= box.maxX2) {
            if (y1 >= box.maxY2) return false;
            x1 = box.minX1 - dx;
            y1 += kGridStep;
            y2 = y1 + dy;
        } else {
            x1 += kGridStep;
        }
        x2 = x1 + dx;
    }
}

bool ComputerPlayer::PlayerCouldPlace(int stick, const FigureRow& place) const {
    return !playersPlacesOnly_ || PlayerMove::Fits(Board(work_), stick, place);
}

void ComputerPlayer::TryPlacement(ComputerMove& move, int stick) {
    const Figure& trial = search_.TrialFigure;
    if (!fallbackFound_ && IsNewPlace(trial[stick], work_)) {
        fallbackFound_ = true;
        move.fallbackStick = static_cast<int16_t>(stick);
        fallbackFigure_ = trial;
    }
    move.stick = static_cast<int16_t>(stick);
    move.place = trial[stick];
    search_.SearchOrientations();
}

}  // namespace zendrix
