// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "case_names.h"
#include "figure_builders.h"

namespace zendrix {
namespace {

using testing::LShape;
using testing::MakeFigure;
using testing::PlusWithTail;
using testing::StraightRow;

// Sets the figure without centring it, so tests can work out positions from the grid: one cell is
// 500 twips, and {2, 4, 'h'} starts at (1000, 2000).
Board BoardWith(const Figure& figure) {
    Board board;
    board.SetFigure(figure);
    return board;
}

struct HitCase {
    // In twips and as a float, so a case can lie between two whole twips.
    float x;
    float y;
    int hitStick;
};

class StickAtTest : public ::testing::TestWithParam<HitCase> {};

// Stick 0 lies from (1000, 2000) to (1500, 2000), stick 1 from (3000, 3000) to (3000, 3500).
TEST_P(StickAtTest, HitsOnlyStrictlyInsideTheBox) {
    // Only the first two sticks are aimed at. The other three lie at the far edges of the grid,
    // where no box of theirs reaches a tested point.
    const Board board = BoardWith(MakeFigure({{2, 4, 'h'}, {6, 6, 'v'}, {9, 0, 'h'}, {0, 9, 'v'}, {9, 9, 'v'}}));
    const HitCase& hit = GetParam();
    EXPECT_EQ(board.StickAt(hit.x, hit.y), hit.hitStick);
}

// Each side is tried one twip inside and exactly on the edge: with the line at y = 2000 and a
// margin of 45, 2044 hits and 2045 misses. 2044.9 must hit as well, which it would not if the
// position were rounded first.
INSTANTIATE_TEST_SUITE_P(
    Distances, StickAtTest,
    ::testing::Values(HitCase{1200, 2044, 0}, HitCase{1200, 2045, kNoStick}, HitCase{1200, 1956, 0},
                      HitCase{1200, 1955, kNoStick}, HitCase{956, 2000, 0}, HitCase{955, 2000, kNoStick},
                      HitCase{1544, 2000, 0}, HitCase{1545, 2000, kNoStick}, HitCase{1200, 2044.9f, 0},
                      HitCase{3044, 3200, 1}, HitCase{3045, 3200, kNoStick}, HitCase{2956, 3200, 1},
                      HitCase{2955, 3200, kNoStick}, HitCase{3000, 3544, 1}, HitCase{3000, 3545, kNoStick}),
    [](const auto& test) { return CaseName(test.index, "x", test.param.x, "y", test.param.y); });

// The point (2510, 4010) is inside both boxes, 10 twips from the shared end. The second figure
// swaps the two sticks, so the answer 1 must come from the index and not from the direction of the
// stick.
TEST(StickAt, OverlappingBoxesGiveTheLowerIndex) {
    // Sticks 1 and 3 meet at (2500, 4000).
    for (const Figure& figure : {MakeFigure({{9, 0, 'h'}, {4, 8, 'h'}, {0, 0, 'v'}, {5, 8, 'v'}, {9, 9, 'v'}}),
                                 MakeFigure({{9, 0, 'h'}, {5, 8, 'v'}, {0, 0, 'v'}, {4, 8, 'h'}, {9, 9, 'v'}})}) {
        const Board board = BoardWith(figure);
        EXPECT_EQ(board.StickAt(2510, 4010), 1);
    }
}

// The second query lies 1000 twips below the row; it must not give back the stick found by the
// first.
TEST(StickAt, AMissAfterAHitFindsNoStick) {
    const Board board = BoardWith(StraightRow());
    EXPECT_EQ(board.StickAt(750, 2000), 0);
    EXPECT_EQ(board.StickAt(750, 3000), kNoStick);
}

TEST(HitBoxOf, Extends45TwipsBeyondEachEnd) {
    Board board;
    // The other four sticks stay at zero; only stick 3 is looked at.
    Figure figure{};
    figure[3] = {1500, 1500, 2000, 2500};  // X1, X2, Y1, Y2
    board.SetFigure(figure);
    const HitBox& box = board.HitBoxOf(3);
    // Exact comparison is fine here, since a float holds whole numbers of this size without
    // rounding: 1500 - 45 is 1455.
    EXPECT_EQ(box.left, 1455.0f);
    EXPECT_EQ(box.right, 1545.0f);
    EXPECT_EQ(box.top, 1955.0f);
    EXPECT_EQ(box.bottom, 2545.0f);
}

struct ConnectedCase {
    std::string name;
    Figure figure;
    bool connected;
};

class ConnectivityTest : public ::testing::TestWithParam<ConnectedCase> {};

// Puts the same figure to the free function and to the board, which must agree with the case and
// so with each other.
TEST_P(ConnectivityTest, MatchesTheFigure) {
    const ConnectedCase& shape = GetParam();
    EXPECT_EQ(CheckCandidateConnected(shape.figure), shape.connected);
    const Board board = BoardWith(shape.figure);
    EXPECT_EQ(board.Connected(), shape.connected);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ConnectivityTest,
    ::testing::Values(
        ConnectedCase{"StraightChain", StraightRow(), true},
        ConnectedCase{"WindingChain", MakeFigure({{1, 1, 'h'}, {2, 1, 'v'}, {2, 2, 'h'}, {3, 1, 'v'}, {3, 1, 'h'}}),
                      true},
        ConnectedCase{"L", LShape(), true},
        ConnectedCase{"T", MakeFigure({{1, 1, 'h'}, {2, 1, 'h'}, {2, 1, 'v'}, {2, 2, 'v'}, {2, 3, 'v'}}), true},
        ConnectedCase{"PlusWithExtendedArm", PlusWithTail(), true},
        ConnectedCase{"TwoTJoints", MakeFigure({{1, 1, 'h'}, {2, 1, 'h'}, {3, 1, 'h'}, {2, 1, 'v'}, {3, 1, 'v'}}),
                      true},
        ConnectedCase{"SquareWithTail", MakeFigure({{1, 1, 'h'}, {1, 1, 'v'}, {2, 1, 'v'}, {1, 2, 'h'}, {2, 2, 'h'}}),
                      true},
        ConnectedCase{"TwoAndThree", MakeFigure({{0, 0, 'h'}, {1, 0, 'h'}, {5, 5, 'h'}, {6, 5, 'h'}, {7, 5, 'h'}}),
                      false},
        ConnectedCase{"StarOfThreeAndPair",
                      MakeFigure({{1, 1, 'h'}, {2, 1, 'h'}, {2, 1, 'v'}, {7, 7, 'v'}, {7, 8, 'v'}}), false},
        ConnectedCase{"LoneStick", MakeFigure({{1, 1, 'h'}, {2, 1, 'h'}, {3, 1, 'h'}, {4, 1, 'h'}, {8, 8, 'v'}}),
                      false}),
    [](const ::testing::TestParamInfo<ConnectedCase>& param) { return param.param.name; });

TEST(CheckCandidateConnected, LoneStickFailsBeforeTheSignatureSearch) {
    // A chain of four and a lone stick add up to (6, 4), as do separate pieces of two and three.
    SignatureTable withSixFour = kFigureSignatures;
    // Gives up one entry for (6, 4), so that signature now counts as connected. The figure of two
    // and three then passes although it is in two pieces, which shows that four and one is refused
    // for its lone stick and not for its signature.
    withSixFour[4] = {6, 4};
    const Figure twoAndThree = MakeFigure({{0, 0, 'h'}, {1, 0, 'h'}, {5, 5, 'h'}, {6, 5, 'h'}, {7, 5, 'h'}});
    const Figure fourAndOne = MakeFigure({{1, 1, 'h'}, {2, 1, 'h'}, {3, 1, 'h'}, {4, 1, 'h'}, {8, 8, 'v'}});
    EXPECT_TRUE(CheckCandidateConnected(twoAndThree, withSixFour));
    EXPECT_FALSE(CheckCandidateConnected(fourAndOne, withSixFour));
}

TEST(CheckCandidateConnected, UsesTheGivenSignatures) {
    SignatureTable withoutChain = kFigureSignatures;
    // With the chain's entry gone the straight row is refused, which proves that the table passed
    // in is the one used.
    withoutChain[3] = {0, 0};  // the chain's (8, 2)
    EXPECT_FALSE(CheckCandidateConnected(StraightRow(), withoutChain));
    // The board holds to the five connected figures' own table.
    EXPECT_TRUE(BoardWith(StraightRow()).Connected());
}

// Sticks touch when an end of one is exactly an end of the other, so the four pairings of ends are
// compared. Lines that only pass close to each other do not count.
bool Touches(const FigureRow& a, const FigureRow& b) {
    const std::array<std::pair<int, int>, 2> endsA{{{a[X1], a[Y1]}, {a[X2], a[Y2]}}};
    const std::array<std::pair<int, int>, 2> endsB{{{b[X1], b[Y1]}, {b[X2], b[Y2]}}};
    return std::any_of(endsA.begin(), endsA.end(),
                       [&](const auto& end) { return std::find(endsB.begin(), endsB.end(), end) != endsB.end(); });
}

// Connectivity by following shared end points from stick 0.
bool ConnectedByGraphSearch(const Figure& figure) {
    // The initializer sets only the first element to true; the others start as false. Stick 0 is
    // thus the one stick reached before the search begins.
    std::array<bool, kSticks> reached{true};
    std::vector<int> pending{0};
    while (!pending.empty()) {
        const int stick = pending.back();
        pending.pop_back();
        for (int other = 0; other < kSticks; ++other) {
            if (!reached[other] && Touches(figure[stick], figure[other])) {
                // Marking a stick when it is queued, not when it is taken out, puts each one in
                // the list at most once, so the loop ends.
                reached[other] = true;
                pending.push_back(other);
            }
        }
    }
    // Touching works both ways, so a stick not reached from stick 0 lies in a separate piece.
    return std::all_of(reached.begin(), reached.end(), [](bool r) { return r; });
}

// Five distinct sticks of a 4 by 4 cell corner; each after the first usually touches one
// already chosen, so that connected figures and near misses both come up often.
Figure RandomFigure(std::mt19937& random) {
    // Holds the 40 sticks of the area: 4 columns by 5 lines of horizontal ones and as many
    // vertical ones.
    std::vector<FigureRow> pool;
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 5; ++b) {
            pool.push_back(testing::StickRow({a, b, 'h'}));
            pool.push_back(testing::StickRow({b, a, 'v'}));
        }
    }
    // The random order makes both choices below random: the last stick of the pool and the first
    // one that touches.
    std::shuffle(pool.begin(), pool.end(), random);
    std::vector<FigureRow> chosen{pool.back()};
    pool.pop_back();
    std::bernoulli_distribution grow(0.85);
    while (chosen.size() < kSticks) {
        // The last stick is the fallback, taken in about 15 of 100 draws whether it touches or
        // not; this is where the unconnected figures come from.
        auto next = pool.end() - 1;
        if (grow(random)) {
            // Always finds a stick: at most four of the 40 are chosen, and in a connected grid
            // some other stick touches one of them. The end iterator would be invalid for the copy
            // and the erase that follow.
            next = std::find_if(pool.begin(), pool.end(), [&](const FigureRow& stick) {
                return std::any_of(chosen.begin(), chosen.end(), [&](const FigureRow& c) { return Touches(stick, c); });
            });
        }
        chosen.push_back(*next);
        // Taking the stick out of the pool keeps the five distinct. It comes after the copy,
        // because erasing invalidates the iterator.
        pool.erase(next);
    }
    // Mixes the order of growth, so that neighbours in the figure need not have neighbouring
    // indices.
    std::shuffle(chosen.begin(), chosen.end(), random);
    Figure figure{};
    std::copy(chosen.begin(), chosen.end(), figure.begin());
    return figure;
}

TEST(CheckCandidateConnected, AgreesWithAGraphSearchOnRandomFigures) {
    // The fixed seed repeats the same figures on each run with the same standard library, so a
    // trial number in a failure can be looked up again.
    std::mt19937 random(20240611);
    int connected = 0;
    constexpr int kTrials = 20000;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Figure figure = RandomFigure(random);
        const bool expected = ConnectedByGraphSearch(figure);
        ASSERT_EQ(CheckCandidateConnected(figure), expected) << "trial " << trial;
        connected += expected;
    }
    // Of 20000 figures more than 5000 and fewer than 15000 must be connected; otherwise the
    // agreement would have been tested mostly on one answer.
    EXPECT_GT(connected, kTrials / 4);
    EXPECT_LT(connected, kTrials - kTrials / 4);
}

struct CentreCase {
    std::string name;
    Figure figure;
    // The expected upper left corner after centring, in twips.
    int left;
    int top;
};

class CentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(CentreTest, MovesTheFigureToTheGridAlignedCentre) {
    const CentreCase& centre = GetParam();
    Board board = BoardWith(centre.figure);
    board.Centre();
    const Bounds bounds = board.FigureBounds();
    EXPECT_EQ(bounds.minX1, centre.left);
    EXPECT_EQ(bounds.minY1, centre.top);
    // NormalizeFigure takes out the position, so the comparison shows that centring moved the
    // figure without changing its shape.
    Figure before = centre.figure;
    Figure after = board.Sticks();
    NormalizeFigure(before);
    NormalizeFigure(after);
    EXPECT_EQ(after, before);
}

// The corner stays on the 500 grid, so the middle depends on the size: a width of 1000 starts at
// 2000 with its middle at 2500, a width of 2500 starts at 1500 with its middle at 2750.
INSTANTIATE_TEST_SUITE_P(
    Sizes, CentreTest,
    ::testing::Values(
        CentreCase{"Wide2500High500", MakeFigure({{0, 0, 'h'}, {1, 0, 'h'}, {2, 1, 'h'}, {3, 1, 'h'}, {4, 1, 'h'}}),
                   1500, 2500},
        CentreCase{"StraightRow", StraightRow(), 1500, 2500}, CentreCase{"Wide1000High1500", LShape(), 2000, 2000},
        CentreCase{"Wide1500High1000", PlusWithTail(), 2000, 2000},
        CentreCase{"AtTheFarCorner", MakeFigure({{9, 9, 'v'}, {9, 9, 'h'}, {10, 9, 'v'}, {9, 10, 'h'}, {10, 10, 'h'}}),
                   2000, 2500}),
    [](const ::testing::TestParamInfo<CentreCase>& param) { return param.param.name; });

TEST(Centre, UpdatesTheHitBoxes) {
    Board board = BoardWith(StraightRow());
    board.Centre();
    // The centred row starts at (1500, 2500), so this is the middle of stick 0. Boxes left at the
    // old height of 2000 would end at 2045 and miss it.
    EXPECT_EQ(board.StickAt(1750, 2500), 0);
}

// Compared with a centred copy and not with the figure itself, because Rotate also centres. The
// sticks must come back under their old indices too.
TEST(Rotate, FourTurnsLeaveTheFigureWhereCentringPutsIt) {
    for (const Figure& figure : {StraightRow(), LShape(), PlusWithTail()}) {
        Board turned = BoardWith(figure);
        for (int i = 0; i < 4; ++i) turned.Rotate();
        Board centred = BoardWith(figure);
        centred.Centre();
        EXPECT_EQ(turned.Sticks(), centred.Sticks());
    }
}

TEST(Rotate, TurnsARowIntoACentredColumn) {
    Board board = BoardWith(StraightRow());
    board.Rotate();
    EXPECT_EQ(board.Sticks(), MakeFigure({{5, 3, 'v'}, {5, 4, 'v'}, {5, 5, 'v'}, {5, 6, 'v'}, {5, 7, 'v'}}));
}

// The sticks keep their indices when mirrored: left to right the foot, sticks 3 and 4, runs from
// column 5 to 4; top to bottom stick 0 goes from the top of the upright to its lower end.
TEST(Reflect, MirrorsAndCentres) {
    Board leftRight = BoardWith(LShape());
    leftRight.Reflect(Mirror::LeftRight);
    EXPECT_EQ(leftRight.Sticks(), MakeFigure({{6, 4, 'v'}, {6, 5, 'v'}, {6, 6, 'v'}, {5, 7, 'h'}, {4, 7, 'h'}}));
    Board topBottom = BoardWith(LShape());
    topBottom.Reflect(Mirror::TopBottom);
    EXPECT_EQ(topBottom.Sticks(), MakeFigure({{4, 6, 'v'}, {4, 5, 'v'}, {4, 4, 'v'}, {4, 4, 'h'}, {5, 4, 'h'}}));
}

// The board holds only places; how the sticks are drawn lives in the game's screen.
TEST(SetFigure, UsesTheTablesCoordinatesWithoutCentring) {
    Board board;
    board.SetFigure(LShape());
    EXPECT_EQ(board.Sticks(), LShape());
    // Hits stick 0 where the table puts it. Centred, the L would start at (2000, 2000) and the
    // point would miss.
    EXPECT_EQ(board.StickAt(1000, 1200), 0);
}

TEST(MoveStick, MovesOneStickAndItsHitBox) {
    Board board = BoardWith(StraightRow());
    const FigureRow place = testing::StickRow({7, 7, 'v'});
    board.MoveStick(2, place);
    Figure expected = StraightRow();
    expected[2] = place;
    EXPECT_EQ(board.Sticks(), expected);
    EXPECT_EQ(board.StickAt(3500, 3750), 2);
    // The middle of the place stick 2 has left. The neighbours' boxes end at 1545 and begin at
    // 1955, so only a stale box of stick 2 could still be hit here.
    EXPECT_EQ(board.StickAt(1750, 2000), kNoStick);
}

}  // namespace
}  // namespace zendrix
