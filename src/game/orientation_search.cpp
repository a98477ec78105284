// The computer's search through the twelve orientations of its trial figure: the figure
// unchanged and its three quarter turns, then the same for the top-bottom mirror image and
// for the left-right mirror image, each orientation against every card in hand order.

#include <algorithm>

#include "game/shapes.h"

namespace zendrix {

namespace {

// Coordinates of a five-stick figure in normal form lie on the grid from 0 to 3500: three bits.
constexpr int kKeyCells = 8;
constexpr int kCellBits = 3;
constexpr int kRowBits = 4 * kCellBits;

bool CellOf(int16_t value, uint64_t& cell) {
    if (value < 0 || value % kGridStep != 0 || value / kGridStep >= kKeyCells) return false;
    cell = static_cast<uint64_t>(value / kGridStep);
    return true;
}

}  // namespace

uint64_t FigureKey(const Figure& normal) {
    std::array<uint64_t, kSticks> rows{};
    for (int r = 0; r < kSticks; ++r) {
        for (int c = 0; c < 4; ++c) {
            uint64_t cell = 0;
            if (!CellOf(normal[r][c], cell)) return kNoFigureKey;
            rows[r] |= cell << (c * kCellBits);
        }
    }
    std::sort(rows.begin(), rows.end());
    uint64_t key = 0;
    for (int r = 0; r < kSticks; ++r) {
        // A repeated row makes FiguresEqual a subset test, which sorted rows cannot answer.
        if (r > 0 && rows[r] == rows[r - 1]) return kNoFigureKey;
        key |= rows[r] << (r * kRowBits);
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
    Figure trial = TrialFigure;
    NormalizeFigure(trial);
    const uint64_t key = CompareByKey ? FigureKey(trial) : kNoFigureKey;
    int k = 0;
    // A keyed trial figure has five distinct rows, so a card without a key can never match it.
    if (key != kNoFigureKey) {
        while (k < ComputerHandCount && ComputerHandKeys[k] != key) ++k;
    } else {
        while (k < ComputerHandCount && !FiguresEqual(trial, ComputerHandNormal[k])) ++k;
    }
    ShapeMatched = k < ComputerHandCount;
    MatchedCard = static_cast<int16_t>(k);
}

void OrientationSearch::RotateTrialFigure() {
    QuarterTurn(TrialFigure, BoardWidth);
    if (!CountRotations) return;
    ++RotationsTried;
    if (CountersChanged) CountersChanged(WatchCounter::Rotations);
}

void OrientationSearch::FlipTrialFigure(int mode) {
    if (mode == 0) {
        MirrorTopBottom(TrialFigure, BoardHeight);
    } else {
        MirrorLeftRight(TrialFigure, BoardWidth);
    }
}

void OrientationSearch::CheckFlipSymmetry() {
    Figure mirrored = TrialFigure;
    NormalizeFigure(mirrored);
    if (CompareByKey && TrialFigureNormalKey != kNoFigureKey) {
        FlipSymmetric = FigureKey(mirrored) == TrialFigureNormalKey;
    } else {
        FlipSymmetric = FiguresEqual(TrialFigureNormal, mirrored);
    }
    if (!CountFlips || FlipSymmetric) return;
    ++FlipsTried;
    if (CountersChanged) CountersChanged(WatchCounter::Flips);
}

void OrientationSearch::SearchOrientations() {
    const Figure unchanged = TrialFigure;
    TrialFigureNormal = TrialFigure;
    NormalizeFigure(TrialFigureNormal);
    TrialFigureNormalKey = CompareByKey ? FigureKey(TrialFigureNormal) : kNoFigureKey;

    // Four quarter turns bring the figure back to where it started.
    for (int turn = 0; turn < 4; ++turn) {
        MatchComputerHand();
        if (ShapeMatched) return;
        RotateTrialFigure();
    }
    for (int mode = 0; mode < 2; ++mode) {
        TrialFigure = unchanged;
        FlipTrialFigure(mode);
        CheckFlipSymmetry();
        // A mirror image that is a translate of the figure shows nothing the turns did not.
        if (FlipSymmetric) continue;
        MatchComputerHand();
        if (ShapeMatched) return;
        for (int turn = 0; turn < 3; ++turn) {
            RotateTrialFigure();
            MatchComputerHand();
            if (ShapeMatched) return;
        }
    }
    TrialFigure = unchanged;
    ShapeMatched = false;
}

}  // namespace zendrix
