// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search through the twelve orientations of its trial figure: the figure
// unchanged and its three quarter turns, then the same for the top-bottom mirror image and
// for the left-right mirror image, each orientation against every card in hand order.

#include "game/computer/orientation_search.h"

#include <algorithm>

#include "game/rules/board.h"

namespace zendrix {

namespace {

// A figure of five unit sticks in normal form lies within 2500 by 2500 (five sticks span at most
// five cells), so each of its sticks is one of 60 places: 30 lying (5 across, 6 down) and 30
// upright (6 across, 5 down). A key is the set of those places as bits.
constexpr int kCellsAcross = 5;
constexpr int kRowsOfCells = 6;
constexpr int kLyingPlaces = kCellsAcross * kRowsOfCells;

// The place of one row, or -1 when the row is no unit stick within the normal box.
int PlaceOf(const FigureRow& row, int smallestX1, int smallestY1) {
    const int x = row[X1] - smallestX1;
    const int y = row[Y1] - smallestY1;
    if (x % kGridStep != 0 || y % kGridStep != 0) return -1;
    const int column = x / kGridStep;
    const int line = y / kGridStep;
    const int across = row[X2] - row[X1];
    const int down = row[Y2] - row[Y1];
    if (across == kGridStep && down == 0 && column < kCellsAcross && line < kRowsOfCells) {
        return line * kCellsAcross + column;
    }
    if (across == 0 && down == kGridStep && column < kRowsOfCells && line < kCellsAcross) {
        return kLyingPlaces + line * kRowsOfCells + column;
    }
    return -1;
}

}  // namespace

uint64_t FigureKey(const Figure& figure) {
    int smallestX1 = 32767;
    int smallestY1 = 32767;
    for (const FigureRow& row : figure) {
        smallestX1 = std::min<int>(smallestX1, row[X1]);
        smallestY1 = std::min<int>(smallestY1, row[Y1]);
    }
    uint64_t key = 0;
    for (const FigureRow& row : figure) {
        const int place = PlaceOf(row, smallestX1, smallestY1);
        if (place < 0) return kNoFigureKey;
        const uint64_t bit = uint64_t{1} << place;
        // A repeated row makes FiguresEqual a subset test, which a set of places cannot answer.
        if ((key & bit) != 0) return kNoFigureKey;
        key |= bit;
    }
    return key;
}

void OrientationSearch::NormalizeComputerHand(const Hand& hand, int count) {
    ComputerHandCount = std::clamp(count, 0, kHandCapacity);
    for (int k = 0; k < ComputerHandCount; ++k) {
        ComputerHandNormal[k] = hand[k];
        NormalizeFigure(ComputerHandNormal[k]);
        ComputerHandKeys[k] = FigureKey(ComputerHandNormal[k]);
    }
}

void OrientationSearch::MatchComputerHand() {
    int k = 0;
    const uint64_t key = CompareByKey ? FigureKey(TrialFigure) : kNoFigureKey;
    // A keyed trial figure has five distinct rows, so a card without a key can never match it.
    if (key != kNoFigureKey) {
        while (k < ComputerHandCount && ComputerHandKeys[k] != key) ++k;
    } else {
        Figure trial = TrialFigure;
        NormalizeFigure(trial);
        while (k < ComputerHandCount && !FiguresEqual(trial, ComputerHandNormal[k])) ++k;
    }
    ShapeMatched = k < ComputerHandCount;
    MatchedCard = static_cast<int16_t>(k);
}

bool OrientationSearch::MatchesIn(const Orientation& orientation) {
    MatchComputerHand();
    if (ShapeMatched) MatchedOrientation = orientation;
    return ShapeMatched;
}

void OrientationSearch::RotateTrialFigure() {
    QuarterTurn(TrialFigure, kBoardWidth);
    if (CountRotations) ++RotationsTried;
}

void OrientationSearch::FlipTrialFigure(int mode) {
    if (mode == 0) {
        MirrorTopBottom(TrialFigure, kBoardHeight);
    } else {
        MirrorLeftRight(TrialFigure, kBoardWidth);
    }
}

void OrientationSearch::CheckFlipSymmetry() {
    if (CompareByKey && TrialFigureNormalKey != kNoFigureKey) {
        FlipSymmetric = FigureKey(TrialFigure) == TrialFigureNormalKey;
    } else {
        Figure mirrored = TrialFigure;
        NormalizeFigure(mirrored);
        FlipSymmetric = FiguresEqual(TrialFigureNormal, mirrored);
    }
    if (CountFlips && !FlipSymmetric) ++FlipsTried;
}

void OrientationSearch::SearchOrientations() {
    const Figure unchanged = TrialFigure;
    TrialFigureNormal = TrialFigure;
    NormalizeFigure(TrialFigureNormal);
    TrialFigureNormalKey = CompareByKey ? FigureKey(TrialFigure) : kNoFigureKey;

    // Four quarter turns bring the figure back to where it started.
    for (int turn = 0; turn < 4; ++turn) {
        if (MatchesIn({std::nullopt, turn})) return;
        RotateTrialFigure();
    }
    for (int mode = 0; mode < 2 && TryMirrorImages; ++mode) {
        TrialFigure = unchanged;
        FlipTrialFigure(mode);
        CheckFlipSymmetry();
        // A mirror image that is a translate of the figure shows nothing the turns did not.
        if (FlipSymmetric) continue;
        const Mirror mirror = mode == 0 ? Mirror::TopBottom : Mirror::LeftRight;
        if (MatchesIn({mirror, 0})) return;
        for (int turn = 1; turn < 4; ++turn) {
            RotateTrialFigure();
            if (MatchesIn({mirror, turn})) return;
        }
    }
    TrialFigure = unchanged;
    ShapeMatched = false;
    MatchedOrientation = {};
}

}  // namespace zendrix
