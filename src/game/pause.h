// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a flow of the game pauses: a wait, a message box or a dialog, asked of the host with a
// reply that resumes the flow. A reply that comes before the request returns lets the flow go
// straight on; a reply for a wait that is over (the flow ended or went on) is ignored.

#include <coroutine>
#include <utility>

#include "game/game.h"

namespace zendrix {

class Game::Pause {
public:
    enum class Kind { Wait, Message, Dialog };

    Pause(Game& game, Kind kind, bool endable) : game_(game), kind_(kind), endable_(endable) {}
    Pause(Pause&&) = default;

    double until = 0;
    MessageBox box;
    Dialog dialog = Dialog::About;

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> handle) {
        const bool side = game_.runningSide_;
        FlowSlot& slot = game_.Slot(side);
        const uint64_t serial = ++slot.serial;
        slot.endable = endable_;
        slot.modal = kind_ != Kind::Wait;
        Reply reply = [game = &game_, side, serial, handle, self = this](Answer answer) {
            FlowSlot& waiting = game->Slot(side);
            if (waiting.serial != serial) return;  // the flow has ended or gone on
            ++waiting.serial;
            self->answer_ = answer;
            if (self->inside_) {
                self->repliedAtOnce_ = true;
                return;
            }
            game->Resumed(handle, side);
        };
        game_.Publish();
        inside_ = true;
        switch (kind_) {
        case Kind::Wait: game_.host_.Wait(until, std::move(reply)); break;
        case Kind::Message: game_.host_.Ask(box, std::move(reply)); break;
        case Kind::Dialog: game_.host_.Open(dialog, std::move(reply)); break;
        }
        inside_ = false;
        if (!repliedAtOnce_) return true;
        slot.modal = false;
        slot.endable = false;
        return false;
    }

    Answer await_resume() const noexcept { return answer_; }

private:
    Game& game_;
    Kind kind_;
    bool endable_;
    bool inside_ = false;
    bool repliedAtOnce_ = false;
    Answer answer_ = Answer::Ok;
};

}  // namespace zendrix
