#pragma once
// The time-limit dialog without its window: the value being edited, the spin steps and OK.
// The window shows TimerText and closes when Confirm returns true; Cancel just closes.

#include <cstdint>
#include <string>

namespace zendrix {

class Game;

constexpr int16_t kLongestTimeLimit = 3600;

class TimerDialog {
public:
    explicit TimerDialog(Game& game);  // the load: shows TimeLimit and starts spinning from it

    std::string TimerText;
    int16_t SpinValue = 0;

    void StepDown();
    void StepUp();
    // Stores a valid value as the time limit, in the settings file and the main window's labels
    // and returns true (the dialog closes); refuses any other value with a message, false.
    bool Confirm();

private:
    void ShowSpinValue();

    Game& game_;
};

}  // namespace zendrix
