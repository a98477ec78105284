// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Running the game's flows: where they pause, how the host's replies resume them, and which
// commands a waiting flow lets through.

#include "game/game.h"
#include "game/texts.h"

namespace zendrix {

// A pause that is due at once; `endable` lets a command such as Deal end the flow there.
Game::Pause Game::Yield(bool endable) {
    Pause pause(*this, Pause::Kind::Wait, endable);
    pause.until = host_.Now();
    return pause;
}

// `until` is a moment on the host's clock, not a length of time.
Game::Pause Game::Delay(double until) {
    Pause pause(*this, Pause::Kind::Wait, false);
    pause.until = until;
    return pause;
}

Game::Pause Game::Ask(std::string_view text, Icon icon, Buttons buttons) {
    Pause pause(*this, Pause::Kind::Message, false);
    pause.box = {std::string(text), icon, buttons, std::string(text::kAppTitle)};
    return pause;
}

Game::Pause Game::OpenModal(Dialog dialog) {
    Pause pause(*this, Pause::Kind::Dialog, false);
    pause.dialog = dialog;
    return pause;
}

Task<> Game::Message(std::string text, Icon icon) { co_await Ask(text, icon); }

// Takes no flow slot: no flow waits for the answer, which is dropped.
void Game::Tell(std::string_view text, Icon icon) {
    host_.Ask({std::string(text), icon, Buttons::Ok, std::string(text::kAppTitle)}, [](Answer) {});
}

bool Game::Waiting() const { return static_cast<bool>(main_.task) || static_cast<bool>(side_.task); }

// A box or a second flow blocks every command, even Exit. A main flow waiting alone lets Exit
// through, and EndsFlow where its pause is endable.
bool Game::Admits(Command command) const {
    if (main_.modal || side_.modal || side_.task) return false;
    if (!main_.task) return true;
    switch (command) {
    case Command::Plain: return false;
    case Command::EndsFlow: return main_.endable;
    case Command::Exit: return true;
    }
    return false;
}

// The flow goes into the side slot when a main flow is waiting, else into the main slot.
void Game::Run(Task<> flow) {
    const bool side = static_cast<bool>(main_.task);
    FlowSlot& slot = Slot(side);
    slot.task = std::move(flow);
    const bool wasSide = runningSide_;
    runningSide_ = side;
    slot.task.Start();
    runningSide_ = wasSide;
    FlowFinished();
    Publish();
}

void Game::EndWaitingFlow() {
    // Without this test a flow in the main slot would destroy itself while running.
    if (!runningSide_ || !main_.task) return;
    main_.task = {};
    ++main_.serial;
    main_.modal = main_.endable = false;
    // A kept handle belongs to the flow just destroyed and must not be resumed.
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
            const std::coroutine_handle<> handle = std::exchange(deferredResume_, {});
            Resumed(handle, false);
            // Resumed has itself called FlowFinished, so the steps below are already done.
            return;
        }
    }
    if (main_.task && main_.task.Done()) main_.task = {};
    if (!Waiting() && timeOutDue_) {
        // Cleared first, since Run comes back to FlowFinished and would start the flow again.
        timeOutDue_ = false;
        Run(TimeOut());
    }
    // Asked again because the time-out flow may have paused; the result then stays due until no
    // flow waits.
    if (!Waiting() && resultDue_) {
        resultDue_ = false;
        Run(ResultFlow());
    }
}

}  // namespace zendrix
