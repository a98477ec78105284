// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time-limit dialog without its window: the value being edited, typed or stepped, and OK.
// The window shows TimerText and closes when Confirm returns true; Cancel just closes.

#include <cstddef>
#include <cstdint>
#include <string>

namespace zendrix {

class Game;

constexpr int16_t kLongestTimeLimit = 3600;

class TimerDialog {
public:
    explicit TimerDialog(Game& game);  // the load: shows TimeLimit and starts spinning from it

    // A held arrow steps once when pressed, repeats after kRepeatDelay and then every
    // kRepeatInterval milliseconds.
    static constexpr int kRepeatDelay = 300;
    static constexpr int kRepeatInterval = 50;
    static constexpr int kPageStep = 60;  // Page Up and Page Down: a minute

    std::string TimerText;
    int16_t SpinValue = 0;

    // What the field holds after the player typed into it; the steps go on from its value.
    void Edit(std::string typed);

    // One second (a click, Up, Down) or a page, held inside 0..kLongestTimeLimit.
    void StepDown();
    void StepUp();
    void PageDown();
    void PageUp();

    // The next step of a held arrow: ten steps of one, ten of ten, then hundreds, each landing on
    // a multiple of its size, so that a hold crosses the whole range in about three seconds.
    void RepeatDown();
    void RepeatUp();
    void ReleaseArrow();  // the next hold starts again with steps of one

    // Stores a valid value as the time limit, in the settings file and the main window's labels
    // and returns true (the dialog closes); refuses any other value with a message, false.
    bool Confirm();

private:
    void SpinTo(int value);
    int NextHeldStep();

    Game& game_;
    std::size_t heldRepeats_ = 0;
};

}  // namespace zendrix
