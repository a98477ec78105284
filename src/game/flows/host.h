// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every service the game needs from the outside world. The window implements it on Qt; the
// headless host answers from a script. Nothing here blocks: a wait, a message box or a dialog is
// asked for with a reply, which the host calls once when the time has come or the player has
// answered (the headless host may call it before the request returns).

#include <functional>
#include <string>
#include <string_view>

#include "core/local_time.h"

namespace zendrix {

enum class Icon { Information, Exclamation, Question, Stop };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// The modal windows the main window opens.
enum class Dialog { About, Timer, LastMove, Scores, Statistics, Result, DealNumber };

// What a beep answers: the window may sound each kind its own way, as long as every beep sounds.
enum class BeepFor { Refusal, TimeUp, Win, Loss };

// Commands of the help window.
enum class HelpCommand { Contents, Quit };

struct MessageBox {
    std::string text;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    std::string title;
};

using Reply = std::function<void(Answer)>;

// Whether a help command reached the help; when not, why, naming the file ("<file>: <reason>"),
// or nothing more when nothing more is known.
struct HelpResult {
    bool reached = true;
    std::string problem;

    operator bool() const { return reached; }
};

class Host {
public:
    virtual ~Host() = default;
    virtual double Now() = 0;          // seconds from a monotonic clock
    virtual double Random() = 0;       // uniform on [0, 1)
    virtual LocalTime Today() = 0;     // the calendar date and time of day, for records
    // A beep is a refusal's (a place, an undo, a card, a value) unless it says otherwise.
    virtual void Beep(BeepFor reason = BeepFor::Refusal) = 0;
    virtual void Repaint() = 0;        // show the state now, in the middle of a step
    // Replies once Now() has reached `until`; a time already past replies as soon as pending
    // input and painting have had their turn.
    virtual void Wait(double until, Reply reply) = 0;
    virtual void Ask(const MessageBox& box, Reply reply) = 0;   // replies with the button pressed
    // Replies when the dialog has closed: Yes when it closed by its choice to go on (the
    // result's Deal again), Ok otherwise.
    virtual void Open(Dialog dialog, Reply reply) = 0;
    virtual HelpResult ShowHelp(HelpCommand command) = 0;
    virtual void EndProgram() = 0;     // end at once: no saving, no close notifications
};

}  // namespace zendrix
