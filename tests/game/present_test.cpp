// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen drawn from the state, the moment on show and the options: the same input draws the
// same screen whatever was drawn before, and what the screen derives it derives by its rules.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/present/present.h"
#include "game_driver.h"
#include "headless/busy_screen.h"

namespace zendrix::game_test {
namespace {

struct Drawn {
    ShapeTable shapes{};
    Round round{shapes};
    Moment moment;
    GameOptions options;
    bool idle = true;

    Screen Draw(Screen screen = {}) const {
        Present({round, moment, options, idle}, screen);
        return screen;
    }
};

// A game in progress with a selected stick, a hint on show, counts, a time and a watched search.
Drawn Busy() {
    Drawn busy;
    ShowEverything(busy.round, busy.moment, busy.options, kHook);
    return busy;
}

TEST(Present, DrawsTheSameScreenWhateverWasDrawnBefore) {
    const Drawn quiet;
    const Drawn busy = Busy();
    EXPECT_TRUE(quiet.Draw(busy.Draw()) == quiet.Draw());
    EXPECT_TRUE(busy.Draw(quiet.Draw()) == busy.Draw());
    EXPECT_FALSE(quiet.Draw() == busy.Draw());
}

struct LabelCase {
    const char* name;
    std::optional<int> count;
    const char* countText;
    ClockShown clock;
    const char* clockText;
};

class PresentLabels : public ::testing::TestWithParam<LabelCase> {};

// A count not counted yet reads "0"; a count has a blank where a minus would stand.
TEST_P(PresentLabels, ShowTheCountAndTheClockAsTheyStand) {
    Drawn drawn;
    drawn.moment.CountOf(Count::Deck) = GetParam().count;
    drawn.moment.clock = GetParam().clock;
    const Screen screen = drawn.Draw();
    EXPECT_EQ(screen.deckCount.text, GetParam().countText);
    EXPECT_EQ(screen.playClock.text, GetParam().clockText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PresentLabels,
    ::testing::Values(LabelCase{"NotCountedAtZero", std::nullopt, "0", ClockShown::Time(0), "00:00:00"},
                      LabelCase{"CountedBlankAfterGame", 0, " 0", ClockShown::AfterGame(), "00.00.00"},
                      LabelCase{"ManyAnHourOn", 45, " 45", ClockShown::Time(3725), "01:02:05"},
                      LabelCase{"LastHourOfTwoDigits", 9, " 9", ClockShown::Time(359999), "99:59:59"},
                      LabelCase{"HoursOfThreeDigits", 10, " 10", ClockShown::Time(360000), "100:00:00"},
                      LabelCase{"BelowZeroAsPrinted", 0, " 0", ClockShown::Time(-61), "00:-1:-1"},
                      LabelCase{"BelowZeroUntimed", -1, "-1", ClockShown::Blank(), ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Present, TheTimeLimitIsUnknownUntilTheOptionsAreRead) {
    Drawn drawn;
    drawn.round.clock.SetLimit(30);
    EXPECT_EQ(drawn.Draw().timeLimit.text, "Timer = None");
    drawn.options.read = true;
    EXPECT_EQ(drawn.Draw().timeLimit.text, "Timer=30");
    drawn.round.clock.SetLimit(0);
    EXPECT_EQ(drawn.Draw().timeLimit.text, "Untimed Game");
}

// The selected stick is red over any mark; a ghost's stick takes the ghost's colour; a watched
// search shows its own figure with the stick it tries in red and nothing else marked.
TEST(Present, ColoursTheSticksByTheSelectionTheGhostAndTheWatchedSearch) {
    Drawn drawn = Busy();
    const int selected = drawn.round.move.Selected();
    ASSERT_NE(selected, kNoStick);
    drawn.moment.hint->stick = selected == 4 ? 3 : 4;
    const int hinted = drawn.moment.hint->stick;
    Screen screen = drawn.Draw();
    EXPECT_EQ(screen.ghost.kind, GhostKind::Hint);
    for (int i = 0; i < kSticks; ++i) {
        const Colour expected = i == selected ? kSelectedStickColour : i == hinted ? kHintStickColour : kBlack;
        EXPECT_EQ(screen.sticks[static_cast<std::size_t>(i)].colour, expected) << i;
    }
    drawn.moment.hint->stickMoved = true;
    drawn.moment.computerMoveMark = {GhostKind::ComputerMove, {}, hinted};
    screen = drawn.Draw();
    EXPECT_EQ(screen.ghost.kind, GhostKind::ComputerMove);
    EXPECT_EQ(screen.sticks[static_cast<std::size_t>(hinted)].colour, kMovedStickColour);

    Figure frame = kHook;
    frame[0][X1] = frame[0][X2] = 1000;
    drawn.moment.watchedFrame = WatchedFrame{frame, 2};
    screen = drawn.Draw();
    for (int i = 0; i < kSticks; ++i) {
        EXPECT_EQ(screen.sticks[static_cast<std::size_t>(i)].colour, i == 2 ? kSelectedStickColour : kBlack) << i;
        EXPECT_EQ(screen.sticks[static_cast<std::size_t>(i)].X1, frame[static_cast<std::size_t>(i)][X1]) << i;
    }
}

// The hint's line and the target go with a paused turn; the target also with a waiting flow.
TEST(Present, APausedTurnHidesThePlayAndAWaitTheTarget) {
    Drawn drawn = Busy();
    drawn.round.move.MoveTarget(drawn.round.board, 1, 0);
    Screen screen = drawn.Draw();
    EXPECT_TRUE(screen.hintLine.visible);
    EXPECT_TRUE(screen.stickTarget.visible);
    EXPECT_FALSE(screen.playHidden);
    EXPECT_EQ(screen[CommandId::Pause].caption, "&Pause");

    drawn.idle = false;
    screen = drawn.Draw();
    EXPECT_FALSE(screen.stickTarget.visible);
    EXPECT_FALSE(screen[CommandId::Hint].enabled);
    drawn.idle = true;

    ASSERT_TRUE(drawn.round.clock.Pause());
    screen = drawn.Draw();
    EXPECT_TRUE(screen.playHidden);
    EXPECT_FALSE(screen.hintLine.visible);
    EXPECT_EQ(screen[CommandId::Pause].caption, "&Resume");
    EXPECT_FALSE(screen[CommandId::Card0].enabled);
    EXPECT_FALSE(screen[CommandId::NextStick].enabled);
}

}  // namespace
}  // namespace zendrix::game_test
