#include "game/timer_dialog.h"

#include <algorithm>
#include <limits>

#include "game/game.h"
#include "core/number.h"
#include "storage/settings.h"
#include "core/text.h"

namespace zendrix {

TimerDialog::TimerDialog(Game& game) : game_(game) {
    SpinValue = static_cast<int16_t>(std::clamp<int32_t>(game_.TimeLimit, 0, kLongestTimeLimit));
    TimerText = std::to_string(game_.TimeLimit);
}

void TimerDialog::Spin1_SpinDown() {
    SpinValue = static_cast<int16_t>(std::max(SpinValue - 1, 0));
    ShowSpinValue();
}

void TimerDialog::Spin1_SpinUp() {
    SpinValue = static_cast<int16_t>(std::min(SpinValue + 1, static_cast<int>(kLongestTimeLimit)));
    ShowSpinValue();
}

void TimerDialog::ShowSpinValue() { TimerText = std::to_string(SpinValue); }

bool TimerDialog::ButtonOK_Click() {
    const std::string_view text = Trim(TimerText);
    const int64_t value = RoundNumber(ReadNumber(text), std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max());
    if (value < 0 || value > kLongestTimeLimit) {
        game_.host.Beep();
        game_.Message("Invalid timer value. Must be 0 thru 3600", Icon::Exclamation);
        return false;
    }
    game_.TimeLimit = static_cast<int32_t>(value);
    WriteTimer(game_.profile, text);
    if (game_.TimeLimit == 0) {
        game_.TimeBox.text.clear();
        game_.TimeOutLabel.text = "Untimed Game";
    } else {
        game_.TimeOutLabel.text = "Timer=" + std::to_string(game_.TimeLimit);
    }
    return true;
}

}  // namespace zendrix
