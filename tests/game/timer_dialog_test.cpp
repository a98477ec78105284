// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/timer_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/flows/game.h"
#include "game_driver.h"

namespace zendrix {
namespace {

// Builds a game from a settings text, opens a TimerDialog on it, works the dialog as its window
// would, and then looks at the dialog's text, the clock's limit, the screen's labels and the
// settings file. StartWith has to come first in each test, since driver_ is null until then and
// the accessors dereference it. Calling it again replaces the whole driver, so references taken
// from the old one must not be used afterwards; the loops therefore make their dialog after it in
// each pass.
class TimerDialogTest : public ::testing::Test {
protected:
    // Reads the file itself and not through Profile, so tests can compare it as a whole or look
    // for an exact line. A file that cannot be opened gives an empty text.
    std::string FileText() const {
        std::ifstream in(driver_->file.Path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // A game with this limit in the settings file; with seconds, a dealt game whose play clock
    // has run that long.
    void StartWith(int32_t limit, int seconds = 0) {
        driver_ = std::make_unique<game_test::GameDriver>(game_test::Options(std::to_string(limit)) +
                                                          game_test::ShapesSection(game_test::DistinctShapes()));
        // Without seconds only the options are read and nothing is dealt, so the play clock shows
        // no text.
        if (seconds == 0) {
            game().ReloadOptions();
            return;
        }
        driver_->Start();
        driver_->Deal();
        for (int i = 0; i < seconds; ++i) driver_->Tick();
        // Makes sure that each tick counted as one second. A failure here ends only this helper,
        // not the test that called it.
        ASSERT_EQ(game().screen().playClock.text, ClockText(seconds));
    }

    Game& game() { return driver_->game; }
    Profile& profile() { return driver_->profile; }
    ScriptedHost& host() { return driver_->host; }
    const Screen& screen() { return game().screen(); }

    std::unique_ptr<game_test::GameDriver> driver_;
};

TEST_F(TimerDialogTest, LoadShowsTheCurrentLimit) {
    // Twelve seconds have already run, so a dialog that showed the time left would say 33 instead
    // of 45.
    StartWith(45, 12);
    TimerDialog dialog(game());
    EXPECT_EQ(dialog.TimerText, "45");
    EXPECT_EQ(dialog.SpinValue, 45);
}

TEST_F(TimerDialogTest, SpinStaysInsideItsBounds) {
    using Step = void (TimerDialog::*)();
    struct Case {
        int32_t start;
        Step step;
        int steps;
        const char* shown;
    };
    // A page is 60 seconds, and a step that would pass an end stops on it: 3590 + 60 gives 3600
    // and not 3650, and 100 less two pages gives 0. The first pair starts at 2 and takes five
    // steps down, so the last three have to leave 0 alone.
    const Case cases[] = {{2, &TimerDialog::StepDown, 5, "0"},    {0, &TimerDialog::StepDown, 1, "0"},
                          {3598, &TimerDialog::StepUp, 5, "3600"}, {3600, &TimerDialog::StepUp, 1, "3600"},
                          {0, &TimerDialog::StepUp, 3, "3"},       {3600, &TimerDialog::StepDown, 2, "3598"},
                          {0, &TimerDialog::PageUp, 2, "120"},     {3590, &TimerDialog::PageUp, 1, "3600"},
                          {3600, &TimerDialog::PageDown, 1, "3540"}, {100, &TimerDialog::PageDown, 2, "0"}};
    for (const Case& c : cases) {
        StartWith(c.start);
        TimerDialog dialog(game());
        for (int i = 0; i < c.steps; ++i) (dialog.*c.step)();
        EXPECT_EQ(dialog.TimerText, c.shown) << "from " << c.start;
        EXPECT_EQ(std::to_string(dialog.SpinValue), c.shown);
    }
    // This is the start value of the last case, whose dialog ended at 0. A case added after it
    // changes the number expected here.
    EXPECT_EQ(game().clock().Limit(), 100) << "spinning alone changes no limit";
}

// The field takes digits only; whatever it holds is what OK reads and where a step goes on from.
TEST_F(TimerDialogTest, TypedTextIsReadByOkAndSteppedFrom) {
    struct Case {
        const char* typed;
        const char* afterStepUp;
    };
    // Edit keeps the text as typed and the step reads it as a number: \"0045\" counts as 45 and
    // loses its zeros only when stepped, an empty field counts as 0, and 9999 is brought back to
    // the upper end.
    const Case cases[] = {{"120", "121"}, {"0045", "46"}, {"", "1"}, {"9999", "3600"}};
    for (const Case& c : cases) {
        StartWith(45, 12);
        TimerDialog stepped(game());
        stepped.Edit(c.typed);
        EXPECT_EQ(stepped.TimerText, c.typed);
        stepped.StepUp();
        EXPECT_EQ(stepped.TimerText, c.afterStepUp) << c.typed;
    }
    StartWith(45, 12);
    TimerDialog dialog(game());
    dialog.Edit("120");
    EXPECT_TRUE(dialog.Confirm());
    EXPECT_EQ(game().clock().Limit(), 120);
    EXPECT_EQ(screen().timeLimit.text, "Timer=120");
    EXPECT_EQ(profile().Read("Zendrix", "Timer", 20), "120");
}

// A press steps by one; each repeat of the hold after it steps by the schedule's size.
TEST_F(TimerDialogTest, AHeldArrowStepsFurtherTheLongerItIsHeld) {
    struct Case {
        int32_t start;
        bool up;
        int repeats;
        const char* shown;
    };
    // The first ten repeats step by one, the next ten by ten and later ones by a hundred, each
    // landing on a multiple of its size. From 0 the press gives 1 and ten repeats give 11; the
    // eleventh goes to 20, the twentieth to 110 and the twenty-first to 200. Going down from 3600
    // the same counts give 3589, 3580 and 3400.
    const Case cases[] = {{0, true, 10, "11"},       {0, true, 11, "20"},        {0, true, 20, "110"},
                          {0, true, 21, "200"},      {58, true, 11, "70"},       {58, true, 21, "200"},
                          {3600, false, 10, "3589"}, {3600, false, 11, "3580"},  {3600, false, 21, "3400"},
                          {0, true, 60, "3600"},     {3600, false, 60, "0"},     {3550, true, 18, "3600"}};
    for (const Case& c : cases) {
        StartWith(c.start);
        TimerDialog dialog(game());
        c.up ? dialog.StepUp() : dialog.StepDown();
        for (int i = 0; i < c.repeats; ++i) c.up ? dialog.RepeatUp() : dialog.RepeatDown();
        EXPECT_EQ(dialog.TimerText, c.shown) << "from " << c.start << " after " << c.repeats;
        EXPECT_EQ(std::to_string(dialog.SpinValue), c.shown);
    }
}

TEST_F(TimerDialogTest, AHeldArrowCrossesTheRangeInAboutThreeSeconds) {
    for (bool up : {true, false}) {
        StartWith(up ? 0 : kLongestTimeLimit);
        TimerDialog dialog(game());
        const char* end = up ? "3600" : "0";
        up ? dialog.StepUp() : dialog.StepDown();
        int repeats = 0;
        // The cap of 1000 ends the loop if the value gets stuck before the end, so the test fails
        // instead of hanging.
        for (; dialog.TimerText != end && repeats < 1000; ++repeats) up ? dialog.RepeatUp() : dialog.RepeatDown();
        // The value is at 200 after 21 repeats, and 34 steps of a hundred lead from there to 3600.
        // The way down mirrors this, from 3400 to 0.
        EXPECT_EQ(repeats, 55);
        // The delay is counted once, before the first repeat, and the interval once for each
        // repeat.
        const int milliseconds = TimerDialog::kRepeatDelay + repeats * TimerDialog::kRepeatInterval;
        EXPECT_GE(milliseconds, 3000);
        EXPECT_LE(milliseconds, 5000);
    }
}

TEST_F(TimerDialogTest, ReleasingTheArrowStartsTheNextHoldWithStepsOfOne) {
    StartWith(0);
    TimerDialog dialog(game());
    dialog.StepUp();
    for (int i = 0; i < 25; ++i) dialog.RepeatUp();
    // 200 after 21 repeats, then four more steps of a hundred. The hold is now in its largest
    // steps, so a count kept past the release would show in the next one.
    ASSERT_EQ(dialog.TimerText, "600");
    dialog.ReleaseArrow();
    dialog.StepDown();
    dialog.RepeatDown();
    // One for the press and one for the repeat, 600 to 598; a step of a hundred would have landed
    // on 500.
    EXPECT_EQ(dialog.TimerText, "598");
    dialog.ReleaseArrow();
    dialog.StepUp();
    dialog.RepeatUp();
    EXPECT_EQ(dialog.TimerText, "600");
}

// The game is under way with one second on its clock, and no tick follows Confirm, so the clock's
// text has to be cleared by Confirm itself.
TEST_F(TimerDialogTest, OkWithZeroMakesTheGameUntimedAtOnce) {
    StartWith(2, 1);
    TimerDialog dialog(game());
    dialog.StepDown();
    dialog.StepDown();
    EXPECT_TRUE(dialog.Confirm());
    EXPECT_EQ(game().clock().Limit(), 0);
    EXPECT_EQ(screen().timeLimit.text, "Untimed Game");
    EXPECT_EQ(screen().playClock.text, "");
    EXPECT_EQ(profile().Read("Zendrix", "Timer", 20), "0");
}

TEST_F(TimerDialogTest, UntimedToNinetyLeavesTheClockTextAlone) {
    StartWith(0);
    TimerDialog dialog(game());
    // Each call is a press of its own and not a repeat, so the steps stay at one and 90 calls give
    // 90.
    for (int i = 0; i < 90; ++i) dialog.StepUp();
    EXPECT_TRUE(dialog.Confirm());
    EXPECT_EQ(game().clock().Limit(), 90);
    EXPECT_EQ(screen().timeLimit.text, "Timer=90");
    EXPECT_EQ(screen().playClock.text, "");
    EXPECT_NE(FileText().find("Timer=90\n"), std::string::npos);
}

TEST_F(TimerDialogTest, OkWithoutChangeWritesTheCurrentLimitAgain) {
    StartWith(45, 12);
    // The game still holds 45 in memory while the file says 7. The dialog takes its value from the
    // game, so OK puts 45 back in the file.
    ASSERT_TRUE(profile().Write("Zendrix", "Timer", "7"));  // the file alone, as another copy of the game might
    TimerDialog dialog(game());
    EXPECT_TRUE(dialog.Confirm());
    EXPECT_EQ(profile().Read("Zendrix", "Timer", 20), "45");
    EXPECT_EQ(screen().timeLimit.text, "Timer=45");
    EXPECT_EQ(screen().playClock.text, "00:00:12");
}

TEST_F(TimerDialogTest, CancelAfterSpinningChangesNothing) {
    StartWith(45, 12);
    // Drops whatever starting and dealing may have left, so that the check at the end sees only
    // what the dialog caused.
    host().messages.clear();
    const std::string before = FileText();
    const std::string labelBefore = screen().timeLimit.text;
    {
        // Leaving without Confirm is what cancelling amounts to. The inner block destroys the
        // dialog before the checks, so they also cover its destructor.
        TimerDialog dialog(game());
        dialog.StepUp();
        dialog.StepUp();
    }
    EXPECT_EQ(game().clock().Limit(), 45);
    EXPECT_EQ(screen().timeLimit.text, labelBefore);
    EXPECT_EQ(screen().playClock.text, "00:00:12");
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(host().messages.empty());
}

// Neither the arrows nor the digits-only field produce these texts; OK still reads whatever the
// field holds.
TEST_F(TimerDialogTest, OkReadsTheFieldByTheNumberRule) {
    struct Case {
        const char* text;
        int32_t limit;
        const char* written;
    };
    // The limit is the number read from the text, but the file keeps the text itself: \"12x\" sets
    // 12 and is stored as \"12x\". A text without a leading number counts as 0, an untimed game,
    // and 3600.4 is taken as 3600 and so stays in range.
    const Case cases[] = {{" 90 ", 90, "90"}, {"3600.4", 3600, "3600.4"}, {"12x", 12, "12x"}, {"abc", 0, "abc"}};
    for (const Case& c : cases) {
        StartWith(45, 12);
        TimerDialog dialog(game());
        dialog.TimerText = c.text;
        EXPECT_TRUE(dialog.Confirm()) << c.text;
        EXPECT_EQ(game().clock().Limit(), c.limit) << c.text;
        EXPECT_EQ(profile().Read("Zendrix", "Timer", 20), c.written);
    }
}

TEST_F(TimerDialogTest, OkRefusesAValueOutsideTheRange) {
    // 3600.5 is the edge of the rounding: it is refused, while 3600.4 passes in the test above.
    // The last value does not fit in 32 bits and must be refused too, not wrap round into the
    // range.
    for (const char* text : {"-1", "3601", "3600.5", "9999", "99999999999"}) {
        StartWith(45, 12);
        host().messages.clear();
        host().beeps = 0;
        const std::string before = FileText();
        const std::string labelBefore = screen().timeLimit.text;
        TimerDialog dialog(game());
        dialog.Edit(text);
        // False tells the caller to keep the dialog open. A refusal gives one beep and one message
        // and leaves the limit, the label, the typed text and the file as they were.
        EXPECT_FALSE(dialog.Confirm()) << text;
        EXPECT_EQ(host().beeps, 1);
        ASSERT_EQ(host().messages.size(), 1u);
        EXPECT_EQ(host().messages[0].text, "Invalid timer value. Must be 0 thru 3600");
        EXPECT_EQ(host().messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(host().messages[0].title, "Zendrix");
        EXPECT_EQ(game().clock().Limit(), 45);
        EXPECT_EQ(screen().timeLimit.text, labelBefore);
        EXPECT_EQ(dialog.TimerText, text) << "the dialog stays open with its value";
        EXPECT_EQ(FileText(), before);
    }
}

}  // namespace
}  // namespace zendrix
