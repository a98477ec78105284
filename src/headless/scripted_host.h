// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A host without a window: the clock moves only when the game waits or the caller advances it,
// random numbers come from a seeded generator or a script, messages are recorded and answered
// from a script, and every wait, message and dialog is answered at once, before the request
// returns. With `hold` set, requests are kept instead, so that a caller can look at the game
// while it waits, send commands in between, and answer with ReplyNext.
// Tests, the analysis tool, the soak run, the fuzzers and the benchmarks drive games with it.

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/flows/host.h"

namespace zendrix {

class ScriptedHost : public Host {
public:
    enum class RequestKind { Wait, Message, Dialog };

    struct Request {
        RequestKind kind = RequestKind::Wait;
        double until = 0;    // a wait's end
        MessageBox box;      // a message
        Dialog dialog = Dialog::About;
        Reply reply;
    };

    explicit ScriptedHost(uint32_t seed = 1) : generator_(seed) {}

    double clock = 100.0;                 // seconds
    LocalTime today{1996, 3, 7, 14, 5, 33};
    std::deque<double> randomScript;      // used first, then the seeded generator
    std::deque<Answer> answers;           // answers to Yes/No questions; Yes when empty
    std::deque<Answer> dialogAnswers;     // how the dialogs close, in order; Ok when empty
    std::vector<MessageBox> messages;     // every message asked for, in order
    std::vector<Dialog> dialogs;          // every dialog opened, in order
    std::vector<HelpCommand> helpCalls;
    bool helpReachable = true;
    std::string helpProblem;  // why, when help is not reachable
    int beeps = 0;
    std::vector<BeepFor> beepReasons;  // each beep's, in order
    int repaints = 0;
    int waits = 0;
    bool ended = false;
    bool hold = false;                     // keep requests for ReplyNext instead of answering
    std::deque<Request> held;
    std::function<void(Dialog)> onDialog;  // plays the part of the modal window
    // Looks at each request as it is made, before it is answered; must not send commands.
    std::function<void(const Request&)> onRequest;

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
    void Beep(BeepFor reason) override {
        ++beeps;
        beepReasons.push_back(reason);
    }
    void Repaint() override { ++repaints; }

    void Wait(double until, Reply reply) override {
        ++waits;
        Handle({RequestKind::Wait, until, {}, Dialog::About, std::move(reply)});
    }
    void Ask(const MessageBox& box, Reply reply) override {
        messages.push_back(box);
        Handle({RequestKind::Message, 0, box, Dialog::About, std::move(reply)});
    }
    void Open(Dialog dialog, Reply reply) override {
        dialogs.push_back(dialog);
        Handle({RequestKind::Dialog, 0, {}, dialog, std::move(reply)});
    }
    HelpResult ShowHelp(HelpCommand command) override {
        helpCalls.push_back(command);
        return {helpReachable, helpReachable ? std::string() : helpProblem};
    }
    void EndProgram() override { ended = true; }

    // Answers the oldest held request as the window would: a wait moves the clock to its end.
    // False when none is held.
    bool ReplyNext() {
        if (held.empty()) return false;
        Request request = std::move(held.front());
        held.pop_front();
        Respond(request);
        return true;
    }
    void ReplyAll() {
        while (ReplyNext()) {
        }
    }

    const std::string& LastMessage() const {
        static const std::string none;
        return messages.empty() ? none : messages.back().text;
    }

private:
    void Handle(Request request) {
        if (onRequest) onRequest(request);
        if (hold) {
            held.push_back(std::move(request));
            return;
        }
        Respond(request);
    }

    void Respond(Request& request) {
        zendrix::Answer answer = zendrix::Answer::Ok;
        switch (request.kind) {
        case RequestKind::Wait:
            if (clock < request.until) clock = request.until;
            break;
        case RequestKind::Message:
            if (request.box.buttons == Buttons::YesNo) {
                answer = zendrix::Answer::Yes;
                if (!answers.empty()) {
                    answer = answers.front();
                    answers.pop_front();
                }
            }
            break;
        case RequestKind::Dialog:
            if (onDialog) onDialog(request.dialog);
            if (!dialogAnswers.empty()) {
                answer = dialogAnswers.front();
                dialogAnswers.pop_front();
            }
            break;
        }
        if (request.reply) request.reply(answer);
    }

    std::mt19937 generator_;
};

}  // namespace zendrix
