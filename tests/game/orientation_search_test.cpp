// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "case_names.h"
#include "game/computer/orientation_search.h"
#include "game/rules/shapes.h"
#include "search_positions.h"

namespace zendrix {
namespace {

using testing::LShape;
using testing::Normalized;
using testing::Orientation;
using testing::PlusWithTail;
using testing::PositionMaker;
using testing::ShiftedCells;
using testing::StraightRow;

// Every row of a figure in normal form differs, and none of its eight images is a translate of
// another: each orientation of the search shows it differently.
Figure Asymmetric() { return LShape(); }

struct Search {
    OrientationSearch search;

    Search(const Figure& trial, const std::vector<Figure>& cards, bool byKey = true) {
        Hand hand{};
        std::copy(cards.begin(), cards.end(), hand.begin());
        search.CompareByKey = byKey;
        search.CountRotations = search.CountFlips = true;
        search.NormalizeComputerHand(hand, static_cast<int>(cards.size()));
        search.TrialFigure = trial;
    }
    OrientationSearch& Run() {
        search.SearchOrientations();
        return search;
    }
};

struct OrderCase {
    int order;  // the orientation the only card shows
    int rotations;
    int flips;
    zendrix::Orientation orientation;  // as the search reports it
};

class OrientationOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrientationOrderTest, StopsAtTheOrientationTheCardShows) {
    const OrderCase& c = GetParam();
    const Figure trial = ShiftedCells(Asymmetric(), 1, 0);
    Search s(trial, {ShiftedCells(Orientation(Asymmetric(), c.order), 2, 1)});
    const OrientationSearch& result = s.Run();
    ASSERT_TRUE(result.ShapeMatched);
    EXPECT_EQ(result.MatchedCard, 0);
    EXPECT_EQ(result.TrialFigure, Orientation(trial, c.order));
    EXPECT_EQ(result.RotationsTried, c.rotations);
    EXPECT_EQ(result.FlipsTried, c.flips);
    EXPECT_EQ(result.MatchedOrientation, c.orientation);
}

constexpr Mirror kTopBottom = Mirror::TopBottom;

INSTANTIATE_TEST_SUITE_P(TableOrder, OrientationOrderTest,
                         ::testing::Values(OrderCase{1, 0, 0, {std::nullopt, 0}}, OrderCase{2, 1, 0, {std::nullopt, 1}},
                                           OrderCase{3, 2, 0, {std::nullopt, 2}}, OrderCase{4, 3, 0, {std::nullopt, 3}},
                                           OrderCase{5, 4, 1, {kTopBottom, 0}}, OrderCase{6, 5, 1, {kTopBottom, 1}},
                                           OrderCase{7, 6, 1, {kTopBottom, 2}}, OrderCase{8, 7, 1, {kTopBottom, 3}}),
                         [](const auto& test) { return CaseName(test.index, "orientation", test.param.order); });

struct SymmetryCase {
    const char* name;
    Figure figure;
    // Of a search that finds nothing: the quarter turns and the mirror images it tried.
    int rotations;
    int flips;
};

class FlipSymmetryTest : public ::testing::TestWithParam<SymmetryCase> {};

TEST_P(FlipSymmetryTest, SkipsAMirrorImageThatIsATranslate) {
    const SymmetryCase& c = GetParam();
    for (bool byKey : {false, true}) {
        Search s(c.figure, {}, byKey);
        const OrientationSearch& result = s.Run();
        EXPECT_FALSE(result.ShapeMatched);
        EXPECT_EQ(result.RotationsTried, c.rotations) << c.name << (byKey ? " by key" : " by rows");
        EXPECT_EQ(result.FlipsTried, c.flips) << c.name << (byKey ? " by key" : " by rows");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, FlipSymmetryTest,
    // Four turns of the figure, then for each mirror image that differs from it, one more
    // image and its three turns.
    ::testing::Values(SymmetryCase{"asymmetric", Asymmetric(), 4 + 3 + 3, 2},
                      // The plus with a tail is its own top-bottom mirror image: 5 to 8 are skipped.
                      SymmetryCase{"top-bottom", PlusWithTail(), 4 + 3, 1},
                      SymmetryCase{"left-right", Orientation(PlusWithTail(), 2), 4 + 3, 1},
                      SymmetryCase{"both", StraightRow(), 4, 0}),
    [](const ::testing::TestParamInfo<SymmetryCase>& symmetry) {
        std::string name = symmetry.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(OrientationSearch, TwoCardsMatchingOneOrientationGiveTheLowerIndex) {
    const Figure trial = Asymmetric();
    Search s(trial, {StraightRow(), ShiftedCells(trial, 3, 0), ShiftedCells(trial, 0, 2)});
    const OrientationSearch& result = s.Run();
    ASSERT_TRUE(result.ShapeMatched);
    EXPECT_EQ(result.MatchedCard, 1);
}

TEST(OrientationSearch, ACardMatchingOnlyALaterOrientationLoses) {
    const Figure trial = Asymmetric();
    Search s(trial, {Orientation(trial, 5), Orientation(trial, 3), Orientation(trial, 2), Orientation(trial, 4)});
    const OrientationSearch& result = s.Run();
    ASSERT_TRUE(result.ShapeMatched);
    EXPECT_EQ(result.MatchedCard, 2);
    EXPECT_EQ(result.TrialFigure, Orientation(trial, 2));
}

TEST(OrientationSearch, AFailedSearchLeavesTheTrialFigureAsItWasAndNoOrientation) {
    const Figure trial = ShiftedCells(Asymmetric(), 2, 1);
    Search s(trial, {StraightRow(), PlusWithTail()});
    s.search.MatchedOrientation = {kTopBottom, 2};  // from an earlier search
    const OrientationSearch& result = s.Run();
    EXPECT_FALSE(result.ShapeMatched);
    EXPECT_EQ(result.MatchedCard, 2);  // the number of cards
    EXPECT_EQ(result.TrialFigure, trial);
    EXPECT_EQ(result.MatchedOrientation, zendrix::Orientation{});
}

TEST(OrientationSearch, AnEmptyHandMatchesNothingWhateverTheLastResult) {
    Search s(Asymmetric(), {});
    s.search.ShapeMatched = true;
    s.search.MatchComputerHand();
    EXPECT_FALSE(s.search.ShapeMatched);
    EXPECT_EQ(s.search.MatchedCard, 0);
}

TEST(OrientationSearch, RotationsCountOnlyWhenAskedAndFlipsLikewise) {
    Search s(Asymmetric(), {});
    s.search.CountRotations = false;
    s.Run();
    EXPECT_EQ(s.search.RotationsTried, 0);
    EXPECT_EQ(s.search.FlipsTried, 2);
    Search onlyTurns(Asymmetric(), {});
    onlyTurns.search.CountFlips = false;
    onlyTurns.Run();
    EXPECT_EQ(onlyTurns.search.RotationsTried, 10);
    EXPECT_EQ(onlyTurns.search.FlipsTried, 0);
}

TEST(FigureKey, EqualForTranslatesAndAnyRowOrder) {
    Figure reversed = ShiftedCells(Asymmetric(), 4, -2);
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(FigureKey(Asymmetric()), FigureKey(reversed));
    EXPECT_EQ(FigureKey(Asymmetric()), FigureKey(Normalized(Asymmetric())));
    EXPECT_NE(FigureKey(Asymmetric()), FigureKey(Orientation(Asymmetric(), 2)));
}

TEST(FigureKey, NoneForARepeatedRowOrARowThatIsNoUnitStickOfAFigure) {
    Figure repeated = Asymmetric();
    repeated[3] = repeated[1];
    Figure offGrid = Asymmetric();
    offGrid[2][X1] = ToCoordinate(offGrid[2][X1] + 250);
    offGrid[2][X2] = ToCoordinate(offGrid[2][X2] + 250);
    Figure tooLong = Asymmetric();
    tooLong[0][Y2] = ToCoordinate(tooLong[0][Y2] + 500);
    Figure reversedEnds = Asymmetric();
    std::swap(reversedEnds[4][X1], reversedEnds[4][X2]);
    Figure farApart = StraightRow();  // a gap, and six cells across
    farApart[4] = testing::StickRow({6, 4, 'h'});
    for (const Figure& figure : {repeated, offGrid, tooLong, reversedEnds, farApart}) {
        EXPECT_EQ(FigureKey(figure), kNoFigureKey);
    }
    EXPECT_NE(FigureKey(StraightRow()), kNoFigureKey);
    EXPECT_NE(FigureKey(Orientation(StraightRow(), 2)), kNoFigureKey);
}

// A figure with a stick laid twice matches a card that holds each of its places: every row has a
// partner. Keys cannot say so, and the search must not lose that match.
TEST(OrientationSearch, ARepeatedStickStillMatchesRowByRow) {
    Figure trial = Asymmetric();
    trial[4] = trial[0];
    for (bool byKey : {false, true}) {
        Search s(trial, {StraightRow(), ShiftedCells(Asymmetric(), 1, 1)}, byKey);
        const OrientationSearch& result = s.Run();
        EXPECT_TRUE(result.ShapeMatched);
        EXPECT_EQ(result.MatchedCard, 1);
    }
    // The other way round no card with a repeated stick can hold five different places.
    for (bool byKey : {false, true}) {
        Search s(Asymmetric(), {trial}, byKey);
        EXPECT_FALSE(s.Run().ShapeMatched);
    }
}

// The keys are a shortcut only: over many figures and hands, damaged ones among them, the
// search ends exactly as it does comparing row by row.
TEST(OrientationSearch, KeysDecideExactlyAsRows) {
    PositionMaker maker(20240611);
    int matched = 0;
    for (int round = 0; round < 4000; ++round) {
        Figure trial = maker.ConnectedFigure();
        if (maker.OneIn(10)) trial = maker.Damaged(trial);
        const std::vector<Figure> cards = maker.HandFor(trial, maker.Below(12));
        Search byRows(trial, cards, false);
        Search byKeys(trial, cards, true);
        const OrientationSearch& expected = byRows.Run();
        const OrientationSearch& actual = byKeys.Run();
        ASSERT_EQ(actual.ShapeMatched, expected.ShapeMatched) << "round " << round;
        ASSERT_EQ(actual.MatchedCard, expected.MatchedCard) << "round " << round;
        ASSERT_EQ(actual.TrialFigure, expected.TrialFigure) << "round " << round;
        ASSERT_EQ(actual.MatchedOrientation, expected.MatchedOrientation) << "round " << round;
        ASSERT_EQ(actual.FlipSymmetric, expected.FlipSymmetric) << "round " << round;
        ASSERT_EQ(actual.RotationsTried, expected.RotationsTried) << "round " << round;
        ASSERT_EQ(actual.FlipsTried, expected.FlipsTried) << "round " << round;
        matched += expected.ShapeMatched;
    }
    // Both outcomes are well represented.
    EXPECT_GT(matched, 1000);
    EXPECT_LT(matched, 3000);
}

TEST(FigureKey, KeysAreEqualExactlyWhenFiguresAre) {
    PositionMaker maker(7);
    for (int round = 0; round < 4000; ++round) {
        const Figure a = maker.ConnectedFigure();
        const Figure b = maker.OneIn(2) ? maker.OneMoveAway(a) : maker.ConnectedFigure();
        ASSERT_NE(FigureKey(a), kNoFigureKey);
        EXPECT_EQ(FigureKey(a) == FigureKey(b), FiguresEqual(Normalized(a), Normalized(b))) << "round " << round;
    }
}

}  // namespace
}  // namespace zendrix
