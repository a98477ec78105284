// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/present/timer_dialog.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/number.h"
#include "core/text.h"
#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

// Keeps a time limit as text and as a spin value while it is edited, then hands it to the game.
// Typing sets the text and derives the spin value from it; steps, pages and held-arrow repeats go
// through SpinTo, which rewrites both. Confirm judges the text alone, not the spin value.
constexpr std::array kHeldSteps = {1, 10, 100};
constexpr std::size_t kRepeatsPerHeldStep = 10;

}  // namespace

TimerDialog::TimerDialog(Game& game) : game_(game) {
    SpinValue = static_cast<int16_t>(std::clamp<int32_t>(game_.clock().Limit(), 0, kLongestTimeLimit));
    TimerText = std::to_string(game_.clock().Limit());
}

void TimerDialog::Edit(std::string typed) {
    TimerText = std::move(typed);
    SpinValue = static_cast<int16_t>(RoundNumber(ReadNumber(TimerText), 0, kLongestTimeLimit));
}

void TimerDialog::StepDown() { SpinTo(SpinValue - 1); }

void TimerDialog::StepUp() { SpinTo(SpinValue + 1); }

void TimerDialog::PageDown() { SpinTo(SpinValue - kPageStep); }

void TimerDialog::PageUp() { SpinTo(SpinValue + kPageStep); }

// To the next multiple of the step, so that a long step passes round values.
void TimerDialog::RepeatDown() {
    const int step = NextHeldStep();
    // Rounds up before subtracting: at step 10, 57 gives 60 - 10 = 50, and 60 gives 50 too.
    SpinTo((SpinValue + step - 1) / step * step - step);
}

void TimerDialog::RepeatUp() {
    const int step = NextHeldStep();
    SpinTo(SpinValue / step * step + step);
}

void TimerDialog::ReleaseArrow() { heldRepeats_ = 0; }

int TimerDialog::NextHeldStep() {
    // Repeats 0 to 9 step by 1, 10 to 19 by 10 and later ones by 100, until ReleaseArrow clears
    // the count.
    const std::size_t stage = std::min(heldRepeats_ / kRepeatsPerHeldStep, kHeldSteps.size() - 1);
    ++heldRepeats_;
    return kHeldSteps[stage];
}

void TimerDialog::SpinTo(int value) {
    SpinValue = static_cast<int16_t>(std::clamp(value, 0, static_cast<int>(kLongestTimeLimit)));
    TimerText = std::to_string(SpinValue);
}

bool TimerDialog::Confirm() {
    const std::string_view text = Trim(TimerText);
    // Wider bounds than the dialog's range let a negative or too large number reach the check
    // below and be refused, while the result still fits int32_t.
    const int64_t value = RoundNumber(ReadNumber(text), std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
    if (value < 0 || value > kLongestTimeLimit) {
        game_.host().Beep();
        game_.Tell(text::kInvalidTimer, Icon::Exclamation);
        return false;
    }
    game_.ApplyTimeLimit(static_cast<int32_t>(value), text);
    return true;
}

}  // namespace zendrix
