// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's search through the twelve orientations of a trial figure for a card of its hand.

#include <array>
#include <cstdint>

#include "core/figure.h"
#include "core/figure_record.h"
#include "game/rules/board.h"

namespace zendrix {

// A canonical key of a figure's normal form: the set of places of its sticks. The normal forms
// of two keyed figures are FiguresEqual exactly when their keys are equal. A figure with a
// repeated row, or a row that is no unit stick on the grid of a connected five-stick figure,
// has no key (kNoFigureKey).
constexpr uint64_t kNoFigureKey = ~uint64_t{0};
uint64_t FigureKey(const Figure& figure);

// The computer's orientation search. The hand's normal forms are computed once per turn.
struct OrientationSearch {
    Figure TrialFigure{};
    Figure TrialFigureNormal{};
    std::array<Figure, kHandCapacity> ComputerHandNormal{};
    int ComputerHandCount = 0;

    bool ShapeMatched = false;
    int16_t MatchedCard = 0;
    Orientation MatchedOrientation{};  // how TrialFigure was turned and mirrored to match
    bool FlipSymmetric = false;

    // Compare keys instead of rows wherever the keys give FiguresEqual's answer; the search
    // decides exactly as without them. Off, it compares row by row (the tests' reference).
    bool CompareByKey = true;
    // Off, only the figure and its quarter turns are tried: the beginner's search.
    bool TryMirrorImages = true;
    std::array<uint64_t, kHandCapacity> ComputerHandKeys{};
    uint64_t TrialFigureNormalKey = kNoFigureKey;

    // The counters a watched turn shows: the quarter turns tried and the mirror images that
    // differ from the figure.
    bool CountRotations = false;
    bool CountFlips = false;
    int16_t RotationsTried = 0;
    int16_t FlipsTried = 0;

    void NormalizeComputerHand(const Hand& hand, int count);
    void MatchComputerHand();
    bool MatchesIn(const Orientation& orientation);  // MatchComputerHand, noting the orientation tried
    void RotateTrialFigure();
    void FlipTrialFigure(int mode);
    void CheckFlipSymmetry();
    void SearchOrientations();
};

}  // namespace zendrix
