#pragma once
// Every service the game needs from the outside world. The window implements it on Qt;
// the tests implement it with a scripted clock, scripted random numbers and scripted answers.

#include <string_view>

#include "core/local_time.h"

namespace zendrix {

enum class Icon { Information, Exclamation, Question, Stop };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// The modal windows the main window opens.
enum class Dialog { About, Timer, LastMove, Scores };

// Commands of the help window.
constexpr int HELP_QUIT = 2;
constexpr int HELP_CONTENTS = 3;

class Host {
public:
    virtual ~Host() = default;
    virtual double Now() = 0;          // seconds from a monotonic clock
    virtual double Random() = 0;       // uniform on [0, 1)
    virtual LocalTime Today() = 0;     // the calendar date and time of day, for records
    virtual void Beep() = 0;
    virtual Answer Message(std::string_view text, Icon icon, Buttons buttons, std::string_view title) = 0;
    virtual void Repaint() = 0;        // bring the window in line with the state now, run no events
    virtual void LetEventsRun() = 0;   // show the state, then process pending events
    virtual void WaitUntil(double when) = 0;  // let events run until Now() >= when, without spinning
    virtual void ShowDialog(Dialog dialog) = 0;  // modal: returns when the dialog has closed
    virtual bool ShowHelp(int command, long data) = 0;  // false when help could not be reached
    virtual void EndProgram() = 0;     // end at once: no saving, no close notifications
};

}  // namespace zendrix
