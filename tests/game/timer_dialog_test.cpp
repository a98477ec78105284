#include "game/timer_dialog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game_driver.h"

namespace zendrix {
namespace {

class TimerDialogTest : public ::testing::Test {
protected:
    std::string FileText() const {
        std::ifstream in(driver_.file.Path());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    void StartWith(int32_t limit, std::string clockText) {
        game_.TimeLimit = limit;
        game_.TimeBox.text = std::move(clockText);
        game_.TimeOutLabel.text = "before";
    }

    game_test::GameDriver driver_{game_test::Options("30")};
    Game& game_ = driver_.game;
    Profile& profile_ = driver_.profile;
    ScriptedHost& host_ = driver_.host;
};

TEST_F(TimerDialogTest, LoadShowsTheCurrentLimit) {
    StartWith(45, "00:00:12");
    TimerDialog dialog(game_);
    EXPECT_EQ(dialog.TimerText, "45");
    EXPECT_EQ(dialog.SpinValue, 45);
}

TEST_F(TimerDialogTest, SpinStaysInsideItsBounds) {
    struct Case {
        int32_t start;
        bool up;
        int steps;
        const char* shown;
    };
    const Case cases[] = {{2, false, 5, "0"}, {0, false, 1, "0"}, {3598, true, 5, "3600"},
                          {3600, true, 1, "3600"}, {0, true, 3, "3"}, {3600, false, 2, "3598"}};
    for (const Case& c : cases) {
        StartWith(c.start, "");
        TimerDialog dialog(game_);
        for (int i = 0; i < c.steps; ++i) c.up ? dialog.Spin1_SpinUp() : dialog.Spin1_SpinDown();
        EXPECT_EQ(dialog.TimerText, c.shown) << "from " << c.start;
        EXPECT_EQ(std::to_string(dialog.SpinValue), c.shown);
    }
    EXPECT_EQ(game_.TimeLimit, 3600) << "spinning alone changes no limit";
}

TEST_F(TimerDialogTest, OkWithZeroMakesTheGameUntimedAtOnce) {
    StartWith(2, "00:00:07");
    TimerDialog dialog(game_);
    dialog.Spin1_SpinDown();
    dialog.Spin1_SpinDown();
    EXPECT_TRUE(dialog.ButtonOK_Click());
    EXPECT_EQ(game_.TimeLimit, 0);
    EXPECT_EQ(game_.TimeOutLabel.text, "Untimed Game");
    EXPECT_EQ(game_.TimeBox.text, "");
    EXPECT_EQ(profile_.Read("Zendrix", "Timer", 20), "0");
}

TEST_F(TimerDialogTest, UntimedToNinetyLeavesTheClockTextAlone) {
    StartWith(0, "");
    TimerDialog dialog(game_);
    for (int i = 0; i < 90; ++i) dialog.Spin1_SpinUp();
    EXPECT_TRUE(dialog.ButtonOK_Click());
    EXPECT_EQ(game_.TimeLimit, 90);
    EXPECT_EQ(game_.TimeOutLabel.text, "Timer=90");
    EXPECT_EQ(game_.TimeBox.text, "");
    EXPECT_NE(FileText().find("Timer=90\n"), std::string::npos);
}

TEST_F(TimerDialogTest, OkWithoutChangeWritesTheCurrentLimitAgain) {
    StartWith(45, "00:00:12");
    TimerDialog dialog(game_);
    EXPECT_TRUE(dialog.ButtonOK_Click());
    EXPECT_EQ(profile_.Read("Zendrix", "Timer", 20), "45");
    EXPECT_EQ(game_.TimeOutLabel.text, "Timer=45");
    EXPECT_EQ(game_.TimeBox.text, "00:00:12");
}

TEST_F(TimerDialogTest, CancelAfterSpinningChangesNothing) {
    StartWith(45, "00:00:12");
    const std::string before = FileText();
    {
        TimerDialog dialog(game_);
        dialog.Spin1_SpinUp();
        dialog.Spin1_SpinUp();
    }
    EXPECT_EQ(game_.TimeLimit, 45);
    EXPECT_EQ(game_.TimeOutLabel.text, "before");
    EXPECT_EQ(game_.TimeBox.text, "00:00:12");
    EXPECT_EQ(FileText(), before);
    EXPECT_TRUE(host_.messages.empty());
}

// The spin button cannot produce these texts; OK still reads whatever the field holds.
TEST_F(TimerDialogTest, OkReadsTheFieldByTheNumberRule) {
    struct Case {
        const char* text;
        int32_t limit;
        const char* written;
    };
    const Case cases[] = {{" 90 ", 90, "90"}, {"3600.4", 3600, "3600.4"}, {"12x", 12, "12x"}, {"abc", 0, "abc"}};
    for (const Case& c : cases) {
        StartWith(45, "00:00:12");
        TimerDialog dialog(game_);
        dialog.TimerText = c.text;
        EXPECT_TRUE(dialog.ButtonOK_Click()) << c.text;
        EXPECT_EQ(game_.TimeLimit, c.limit) << c.text;
        EXPECT_EQ(profile_.Read("Zendrix", "Timer", 20), c.written);
    }
}

TEST_F(TimerDialogTest, OkRefusesAValueOutsideTheRange) {
    for (const char* text : {"-1", "3601", "3600.5", "99999999999"}) {
        StartWith(45, "00:00:12");
        host_.messages.clear();
        host_.beeps = 0;
        const std::string before = FileText();
        TimerDialog dialog(game_);
        dialog.TimerText = text;
        EXPECT_FALSE(dialog.ButtonOK_Click()) << text;
        EXPECT_EQ(host_.beeps, 1);
        ASSERT_EQ(host_.messages.size(), 1u);
        EXPECT_EQ(host_.messages[0].text, "Invalid timer value. Must be 0 thru 3600");
        EXPECT_EQ(host_.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(host_.messages[0].title, "Zendrix");
        EXPECT_EQ(game_.TimeLimit, 45);
        EXPECT_EQ(game_.TimeOutLabel.text, "before");
        EXPECT_EQ(dialog.TimerText, text) << "the dialog stays open with its value";
        EXPECT_EQ(FileText(), before);
    }
}

}  // namespace
}  // namespace zendrix
