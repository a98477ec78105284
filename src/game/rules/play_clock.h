// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play clock and the time limit. A play expires on the tick at which its elapsed time
// reaches the limit. Times are whole seconds of the host's monotonic clock, so every difference
// is an elapsed time and passing midnight changes nothing.

#include <cstdint>
#include <string>

namespace zendrix {

// Seconds as "hh:mm:ss", each part with at least two digits.
std::string ClockText(int32_t seconds);

class PlayClock {
public:
    void SetLimit(int32_t seconds) { limit_ = seconds; }
    int32_t Limit() const { return limit_; }
    bool Timed() const { return limit_ != 0; }

    // Running: the clock ticks, and the board takes clicks (an untimed game's clock runs too,
    // counting nothing).
    bool Running() const { return running_; }
    void SetRunning(bool running) { running_ = running; }
    // Paused by the player, a dialog or the computer's turn; only a timed clock pauses.
    bool Paused() const { return paused_; }

    void ResetGame() {  // a new game: nothing elapsed, not paused
        elapsedSeconds_ = 0;
        paused_ = false;
    }
    void StartNewPlay(int32_t now) {  // the next play counts from zero
        playStart_ = now;
        playElapsed_ = 0;
    }
    // Stops a timed clock and marks it paused (again, if it was); false when untimed.
    bool Pause();
    // The paused play goes on from where it stopped; false when it was not paused.
    bool Resume(int32_t now);
    void Unpause() { paused_ = false; }

    // One tick of a running timed clock: true when the play has reached its limit.
    bool Tick(int32_t now);

    int32_t PlayElapsed() const { return playElapsed_; }
    int32_t ElapsedSeconds() const { return elapsedSeconds_; }  // ticks of this game: its score

    bool operator==(const PlayClock&) const = default;

private:
    int32_t limit_ = 0;
    bool running_ = false;
    bool paused_ = false;
    int32_t playStart_ = 0;
    int32_t playElapsed_ = 0;
    int32_t elapsedSeconds_ = 0;
};

}  // namespace zendrix
