// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the game's flows: where they pause, how the host's replies resume them, and which
// commands a waiting flow lets through.

#include <filesystem>

#include "game/flows/game.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

// Flows are coroutines kept in one of two slots, a main one and a side one that runs while the
// main one waits. A flow pauses by awaiting what Yield, Delay, Ask or OpenModal builds, and a
// reply that arrives later goes through Resumed, which holds the main flow back while a side flow
// exists. Run and Resumed both end by calling FlowFinished, which frees finished flows and starts
// those that fell due meanwhile. Run itself refuses nothing, so commands must ask Admits first.
const char* DialogName(Dialog dialog) {
    switch (dialog) {
    case Dialog::About: return "About";
    case Dialog::Timer: return "Timer";
    case Dialog::LastMove: return "LastMove";
    case Dialog::Scores: return "Scores";
    case Dialog::Statistics: return "Statistics";
    case Dialog::Result: return "Result";
    case Dialog::DealNumber: return "DealNumber";
    }
    return "?";
}

}  // namespace

// The wait is due at once but still goes through the host, which gives a deal or a load a point to
// end the flow when endable is set.
Game::Pause Game::Yield(bool endable, Where where) {
    Pause pause(*this, Pause::Kind::Wait, endable, where);
    pause.until = host_.Now();
    return pause;
}

Game::Pause Game::Delay(double until, Where where) {
    Pause pause(*this, Pause::Kind::Wait, false, where);
    pause.until = until;
    return pause;
}

Game::Pause Game::Ask(std::string_view text, Icon icon, Buttons buttons, Where where) {
    Pause pause(*this, Pause::Kind::Message, false, where);
    pause.box = {std::string(text), icon, buttons, std::string(text::kAppTitle)};
    return pause;
}

Game::Pause Game::OpenModal(Dialog dialog, Where where) {
    Pause pause(*this, Pause::Kind::Dialog, false, where);
    pause.dialog = dialog;
    return pause;
}

// "zendrix::Game::BannerFlow at banner_and_parade.cpp:54 for a wait until 104.000000 s"
std::string Game::Pause::Description() const {
    std::string what;
    switch (kind_) {
    case Kind::Wait: what = "a wait until " + std::to_string(until) + " s"; break;
    case Kind::Message: what = "the message box \"" + box.text + "\""; break;
    case Kind::Dialog: what = std::string("the dialog ") + DialogName(dialog); break;
    }
    // A coroutine's name as the compiler gives it may carry its frame's type: the name alone.
    std::string_view function = where_.function;
    // "Task<> ns::F(int)" becomes "Task<> ns::F", then "ns::F"; with no space, rfind gives npos,
    // and adding 1 wraps to 0, keeping the whole name.
    function = function.substr(0, function.find('('));
    function = function.substr(function.rfind(' ') + 1);
    return std::string(function) + " at " + std::filesystem::path(where_.file).filename().string() +
           ":" + std::to_string(where_.line) + " for " + what;
}

std::string Game::WaitingFor() const {
    std::string report;
    const auto add = [&report](const char* flow, const FlowSlot& slot, const std::string& more) {
        if (!slot.task) return;
        if (!report.empty()) report += "; ";
        report += std::string("the ") + flow + " flow waits in " + slot.waitsFor + more;
    };
    add("main", main_, deferredResume_ ? " (answered, it goes on after the flow beside it)" : "");
    add("side", side_, "");
    return report.empty() ? "no flow waits" : report;
}

// The text is taken by value so that it lives in the coroutine's frame for as long as the box is
// up.
Task<> Game::Message(std::string text, Icon icon) { co_await Ask(text, icon); }

void Game::Tell(std::string_view text, Icon icon) {
    host_.Ask({std::string(text), icon, Buttons::Ok, std::string(text::kAppTitle)}, [](Answer) {});
}

bool Game::Waiting() const { return static_cast<bool>(main_.task) || static_cast<bool>(side_.task); }

bool Game::Admits(Command command) const {
    // A side flow blocks even Exit, so there is never a third flow to find a slot for.
    if (main_.modal || side_.modal || side_.task) return false;
    if (!main_.task) return true;
    switch (command) {
    case Command::Plain: return false;
    case Command::EndsFlow: return main_.endable;
    case Command::Exit: return true;
    }
    return false;
}

void Game::Run(Task<> flow) {
    const bool side = static_cast<bool>(main_.task);
    FlowSlot& slot = Slot(side);
    slot.task = std::move(flow);
    const bool wasSide = runningSide_;
    // Pause and EndWaitingFlow read this to find the running flow's slot, so it must be set before
    // Start.
    runningSide_ = side;
    slot.task.Start();
    runningSide_ = wasSide;
    FlowFinished();
    Publish();
}

void Game::EndWaitingFlow() {
    if (!runningSide_ || !main_.task) return;
    main_.task = {};
    // The host may still hold a reply with the old handle; the new serial makes that reply stale.
    ++main_.serial;
    main_.modal = main_.endable = false;
    // This reply has already passed the serial check, so only dropping the handle stops it.
    deferredResume_ = {};
}

void Game::Resumed(std::coroutine_handle<> handle, bool side) {
    FlowSlot& slot = Slot(side);
    slot.modal = slot.endable = false;
    if (!side && side_.task) {
        deferredResume_ = handle;  // the main flow goes on once the flow beside it is done
        return;
    }
    const bool wasSide = runningSide_;
    runningSide_ = side;
    handle.resume();
    runningSide_ = wasSide;
    FlowFinished();
    Publish();
}

void Game::FlowFinished() {
    if (side_.task && side_.task.Done()) {
        side_.task = {};
        if (deferredResume_ && main_.task) {
            // Cleared before resuming, because Resumed calls FlowFinished again.
            const std::coroutine_handle<> handle = std::exchange(deferredResume_, {});
            Resumed(handle, false);
            return;
        }
    }
    if (main_.task && main_.task.Done()) main_.task = {};
    if (!Waiting() && timeOutDue_) {
        // Cleared first, as Run re-enters FlowFinished; if the time-out pauses, the result stays
        // due until a later call.
        timeOutDue_ = false;
        Run(TimeOut());
    }
    if (!Waiting() && resultDue_) {
        resultDue_ = false;
        Run(ResultFlow());
    }
}

}  // namespace zendrix
