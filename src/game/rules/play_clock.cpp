// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/play_clock.h"

#include <cstddef>
#include <cstdio>

namespace zendrix {

std::string ClockText(int32_t seconds) {
    const int32_t hours = seconds / 3600;
    const int32_t minutes = (seconds - hours * 3600) / 60;
    const int32_t rest = seconds - hours * 3600 - minutes * 60;
    // Every clock of a game has fields of two digits: written digit by digit, as a formatted print
    // would, at a fraction of its cost.
    if (seconds >= 0 && hours < 100) {
        std::string text = "00:00:00";
        std::size_t at = 0;
        for (const int32_t field : {hours, minutes, rest}) {
            text[at] = static_cast<char>('0' + field / 10);
            text[at + 1] = static_cast<char>('0' + field % 10);
            at += 3;
        }
        return text;
    }
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(rest));
    return text;
}

bool PlayClock::Pause() {
    if (!Timed()) return false;
    running_ = false;
    paused_ = true;
    return true;
}

bool PlayClock::Resume(int32_t now) {
    if (!Timed() || !paused_) return false;
    playStart_ = now - playElapsed_;
    running_ = true;
    paused_ = false;
    return true;
}

bool PlayClock::Tick(int32_t now) {
    playElapsed_ = now - playStart_;
    ++elapsedSeconds_;
    return playElapsed_ >= limit_;
}

}  // namespace zendrix
