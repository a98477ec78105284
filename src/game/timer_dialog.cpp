/*
 * Edits the time limit as text beside a spin value: the steps overwrite the text from the spin
 * value, and Confirm reads only the text.
 */
#include "game/timer_dialog.h"

#include <algorithm>
#include <limits>

#include "game/game.h"
#include "core/number.h"
#include "game/texts.h"
#include "core/text.h"

namespace zendrix {

TimerDialog::TimerDialog(Game& game) : game_(game) {
    // Only the spin value is clamped: a limit of 5000 shows as "5000", but the first step down
    // gives 3599.
    SpinValue = static_cast<int16_t>(std::clamp<int32_t>(game_.clock().Limit(), 0, kLongestTimeLimit));
    TimerText = std::to_string(game_.clock().Limit());
}

void TimerDialog::StepDown() {
    SpinValue = static_cast<int16_t>(std::max(SpinValue - 1, 0));
    ShowSpinValue();
}

void TimerDialog::StepUp() {
    SpinValue = static_cast<int16_t>(std::min(SpinValue + 1, static_cast<int>(kLongestTimeLimit)));
    ShowSpinValue();
}

void TimerDialog::ShowSpinValue() { TimerText = std::to_string(SpinValue); }

bool TimerDialog::Confirm() {
    const std::string_view text = Trim(TimerText);
    // Rounded into the int32_t range first, so the test below also refuses huge numbers.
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
