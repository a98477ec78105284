// The play clock and the time limit. Times are read from the host's monotonic clock, so every
// difference is an elapsed time and passing midnight changes nothing.

#include <cmath>
#include <cstdio>

#include "game/game.h"

namespace zendrix {

std::string ClockText(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    const int32_t minutes = (seconds - hours * 3600) / 60;
    const int32_t rest = seconds - hours * 3600 - minutes * 60;
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(rest));
    return text;
}

int32_t Game::WholeSeconds() { return static_cast<int32_t>(std::lround(host.Now())); }

void Game::StartNewPlay() {
    PlayStart = WholeSeconds();
    PlayElapsed = 0;
}

void Game::Timer1_Timer() { PlayClockTick(); }

// A play expires on the tick at which its elapsed time reaches the limit: a 60-second limit
// ends the play as the clock shows 00:01:00.
void Game::PlayClockTick() {
    if (TimeLimit == 0) return;
    PlayElapsed = WholeSeconds() - PlayStart;
    ++ElapsedSeconds;
    TimeBox.text = ClockText(PlayElapsed);
    if (PlayElapsed < TimeLimit) return;

    Timer1.enabled = false;
    host.Beep();
    Message("Sorry. The time limit has expired.\r\nYou get an extra card, and\r\nnow it's my turn to play.",
            Icon::Exclamation);
    for (StickLine& stick : board.Stick) stick.colour = kBlack;
    Button_Pass_Click();
    if (ComputerWon) return;
    TimeBox.text = "00:00:00";
    StartNewPlay();
    Timer1.enabled = true;
}

}  // namespace zendrix
