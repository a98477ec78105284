// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The placement preview: while a stick is selected, the target shows where a click at the pointer
// would put it, and whether it would be refused, by the click's own rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_driver.h"

namespace zendrix::game_test {
namespace {

float Middle(int a, int b) { return static_cast<float>(a + b) / 2; }

void ClickOn(GameDriver& d, const FigureRow& place) { d.Click(Middle(place[X1], place[X2]), Middle(place[Y1], place[Y2])); }

struct Point {
    float x, y;
};

// Near the left and near the top edge of every cell, on the grid's corners and on the middles of
// its lines, the board's right and bottom edges included.
std::vector<Point> PointerPlaces() {
    std::vector<Point> points;
    for (int x = 0; x <= kBoardWidth; x += kGridStep) {
        for (int y = 0; y <= kBoardHeight; y += kGridStep) {
            const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
            for (const Point at : {Point{fx + 40, fy + 260}, Point{fx + 260, fy + 40}, Point{fx, fy},
                                   Point{fx + 250, fy}, Point{fx, fy + 250}}) {
                if (at.x <= kBoardWidth && at.y <= kBoardHeight) points.push_back(at);
            }
        }
    }
    return points;
}

void DealWith(GameDriver& d, const Figure& figure) {
    d.Start();
    d.Deal();
    d.SetBoard(figure);
}

struct NamedFigure {
    const char* name;
    Figure figure;
};

class PreviewAgainstClick : public ::testing::TestWithParam<NamedFigure> {};

// For every stick and every pointer place: the preview, then the click itself.
TEST_P(PreviewAgainstClick, ThePreviewShowsWhatTheClickDoes) {
    const Figure& figure = GetParam().figure;
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    DealWith(d, figure);
    int placed = 0, refused = 0, released = 0;
    for (int stick = 0; stick < kSticks; ++stick) {
        for (const Point& at : PointerPlaces()) {
            ClickOn(d, figure[static_cast<std::size_t>(stick)]);
            ASSERT_EQ(d.game.SelectedStick(), stick);
            d.game.PointAt(at.x, at.y);
            const TargetView preview = d.game.screen().stickTarget;
            const int beeps = d.host.beeps;
            d.Click(at.x, at.y);
            const std::string where = "stick " + std::to_string(stick) + " at " + std::to_string(at.x) + "," +
                                      std::to_string(at.y);
            if (!d.game.MayMoveStick()) {
                const FigureRow& now = d.game.board().Sticks()[static_cast<std::size_t>(stick)];
                EXPECT_TRUE(preview.visible && !preview.refused) << where;
                EXPECT_EQ((FigureRow{static_cast<int16_t>(preview.X1), static_cast<int16_t>(preview.X2),
                                     static_cast<int16_t>(preview.Y1), static_cast<int16_t>(preview.Y2)}),
                          now)
                    << where;
                ++placed;
                d.game.Invoke(CommandId::Undo);
            } else if (d.game.SelectedStick() == stick) {
                EXPECT_TRUE(preview.visible && preview.refused) << where;
                EXPECT_EQ(d.host.beeps, beeps + 1) << where;
                ++refused;
                d.game.Invoke(CommandId::ReleaseStick);
            } else {
                EXPECT_FALSE(preview.visible) << where;
                ++released;
            }
            d.game.PointerLeft();
            ASSERT_EQ(d.game.board().Sticks(), figure) << where;
            ASSERT_EQ(d.game.SelectedStick(), kNoStick) << where;
        }
    }
    EXPECT_GT(placed, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(released, 0);
}

const Figure kCorner = {{{4000, 4500, 5000, 5000},
                         {4500, 5000, 5000, 5000},
                         {5000, 5000, 4500, 5000},
                         {5000, 5000, 4000, 4500},
                         {5000, 5000, 3500, 4000}}};

INSTANTIATE_TEST_SUITE_P(Figures, PreviewAgainstClick,
                         ::testing::Values(NamedFigure{"Hook", kHook}, NamedFigure{"Corner", kCorner},
                                           NamedFigure{"Straight", testing::StraightRowAt(1000, 2000)}),
                         [](const auto& test) { return std::string(test.param.name); });

class PlacementPreview : public ::testing::Test {
protected:
    PlacementPreview() { DealWith(d, kHook); }
    const TargetView& Target() const { return d.game.screen().stickTarget; }
    GameDriver d{Options("60") + ShapesSection(DistinctShapes())};
};

TEST_F(PlacementPreview, NothingShowsWithoutASelectionOrWhileTheBoardTakesNoClicks) {
    d.game.PointAt(1040, 1760);
    EXPECT_FALSE(Target().visible) << "no stick selected";
    ClickOn(d, kHook[4]);
    d.game.PointAt(1040, 1760);
    EXPECT_TRUE(Target().visible);
    d.game.TogglePause();
    EXPECT_FALSE(Target().visible) << "paused";
    d.game.TogglePause();
    EXPECT_TRUE(Target().visible);
    d.game.PointAt(5200, 1760);
    EXPECT_FALSE(Target().visible) << "off the board";
    d.game.PointAt(1040, 1760);
    d.game.PointerLeft();
    EXPECT_FALSE(Target().visible);
}

TEST_F(PlacementPreview, AKeyTakesOverFromThePointerAndShowsItsOwnRefusal) {
    ClickOn(d, kHook[4]);
    d.game.PointAt(1040, 1760);  // under the leg: a click would put the stick there
    EXPECT_EQ(Target(), (TargetView{1000, 1500, 1000, 2000, true, false}));
    MoveTarget(d.game, 0, 2);  // two steps down from the stick's own place: the figure would break
    EXPECT_EQ(Target(), (TargetView{2500, 2000, 3000, 2000, true, true}));
    MoveTarget(d.game, 0, -2);
    d.game.Invoke(CommandId::TurnTarget);  // upright at the bar's end: it stays connected
    EXPECT_EQ(Target(), (TargetView{2500, 1000, 2500, 1500, true, false}));
}

TEST_F(PlacementPreview, ARefusalShowsItsPlaceForTheBoardToFlash) {
    ClickOn(d, kHook[4]);
    const uint32_t before = d.game.screen().refusal.count;
    d.Click(4100, 4300);  // far from the figure
    const RefusalView& refusal = d.game.screen().refusal;
    EXPECT_EQ(refusal.count, before + 1);
    EXPECT_EQ((std::array{refusal.X1, refusal.Y1, refusal.X2, refusal.Y2}), (std::array{4000, 4000, 4000, 4500}));
    MoveTarget(d.game, 0, 2);
    d.game.Invoke(CommandId::PlaceStick);
    EXPECT_EQ(d.game.screen().refusal.count, before + 2);
    EXPECT_EQ((std::array{refusal.X1, refusal.Y1, refusal.X2, refusal.Y2}), (std::array{2500, 2000, 3000, 2000}));
    EXPECT_EQ(d.host.beeps, 2);
}

}  // namespace
}  // namespace zendrix::game_test
