#pragma once
// A host without a window: the clock moves only when the game waits or the caller advances it,
// random numbers come from a seeded generator or a script, messages are recorded and answered
// from a script. Tests, the analysis tool, the soak run and the benchmarks drive games with it.

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/host.h"

namespace zendrix {

class ScriptedHost : public Host {
public:
    struct RecordedMessage {
        std::string text;
        Icon icon;
        Buttons buttons;
        std::string title;
    };

    explicit ScriptedHost(uint32_t seed = 1) : generator_(seed) {}

    double clock = 100.0;                 // seconds
    LocalTime today{1996, 3, 7, 14, 5, 33};
    std::deque<double> randomScript;      // used first, then the seeded generator
    std::deque<Answer> answers;           // answers to Yes/No questions; Yes when empty
    std::vector<RecordedMessage> messages;
    std::vector<Dialog> dialogs;
    std::vector<std::pair<int, long>> helpCalls;
    bool helpReachable = true;
    int beeps = 0;
    int repaints = 0;
    int eventRuns = 0;
    bool ended = false;
    std::function<void(Dialog)> onDialog;  // plays the part of the modal window
    std::function<void()> onEvents;        // events that arrive while the game lets them run

    double Now() override { return clock; }
    double Random() override {
        if (!randomScript.empty()) {
            double r = randomScript.front();
            randomScript.pop_front();
            return r;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
    }
    LocalTime Today() override { return today; }
    void Beep() override { ++beeps; }
    Answer Message(std::string_view text, Icon icon, Buttons buttons, std::string_view title) override {
        messages.push_back({std::string(text), icon, buttons, std::string(title)});
        if (buttons == Buttons::Ok) return Answer::Ok;
        if (answers.empty()) return Answer::Yes;
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    void Repaint() override { ++repaints; }
    void LetEventsRun() override {
        ++eventRuns;
        if (onEvents) onEvents();
    }
    void WaitUntil(double when) override {
        LetEventsRun();
        if (clock < when) clock = when;
    }
    void ShowDialog(Dialog dialog) override {
        dialogs.push_back(dialog);
        if (onDialog) onDialog(dialog);
    }
    bool ShowHelp(int command, long data) override {
        helpCalls.emplace_back(command, data);
        return helpReachable;
    }
    void EndProgram() override { ended = true; }

    const std::string& LastMessage() const {
        static const std::string none;
        return messages.empty() ? none : messages.back().text;
    }

private:
    std::mt19937 generator_;
};

}  // namespace zendrix
