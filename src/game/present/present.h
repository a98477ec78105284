// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen drawn from the state of the game, the moment on show and the options: the only
// writer of a Screen.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "core/catalogue.h"
#include "game/flows/commands.h"
#include "game/present/moment.h"
#include "game/present/screen.h"
#include "game/rules/round.h"

namespace zendrix {

struct PresentInput {
    const Round& round;
    const Moment& moment;
    const GameOptions& options;
    bool idle;  // no flow waits and no box is up: a command of the player's may run

    // The player could act on the turn now: a stick move, a card, a hint.
    bool PlayerMayAct() const { return idle && InProgress(round) && round.clock.Running(); }
    // The player's turn stands paused: the play is hidden and every command of the turn refused.
    bool TurnPaused() const { return InProgress(round) && round.clock.Paused() && !round.computerThinking; }
    // A command of the player's turn may run: nothing waits and the turn is not paused.
    bool TurnCommandAdmitted() const { return idle && !TurnPaused(); }
};

// What the last publish drew the screen's texts from: a text whose arguments and language are
// as they were is neither looked up nor formatted again. Kept beside the one screen it drew.
struct PresentMemo {
    bool drawn = false;  // the screen holds every text as drawn from the keys below
    unsigned language = 0;
    CaptionKind caption = CaptionKind::Title;
    std::pair<bool, int32_t> timeLimit{};  // the options read, and the limit
    ClockShown clock;
    std::pair<uint32_t, bool> deal{};  // its number, and whether it is today's

    std::array<std::optional<int>, 4> counts{};
    WatchCounts watch;
    std::array<text::Message, kCommandCount> commandCaptions{};
};

// Writes the whole screen; a field that is already as drawn keeps its storage. With a memo of the
// last publish to the same screen, only the texts whose arguments changed are written.
void Present(const PresentInput& input, Screen& screen, PresentMemo& memo);
void Present(const PresentInput& input, Screen& screen);

}  // namespace zendrix
