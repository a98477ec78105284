// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game in progress with everything on show that the screen can show: a selected stick, a hint,
// counts, a timed clock and a watched search's counters. The screen's tests and its benchmark
// draw it.

#include "core/figure_record.h"
#include "game/present/present.h"
#include "storage/option_schema.h"

namespace zendrix {

inline void ShowEverything(Round& round, Moment& moment, GameOptions& options, const Figure& figure) {
    round.board.SetFigure(figure);
    round.phase = Phase::PlayerMayMove;
    round.clock.SetLimit(30);
    round.clock.SetRunning(true);
    round.move.StepSelection(round.board, 1);
    moment.comment = "Move the red stick to its new location.";
    moment.counts = {45, 5, 4, 2};
    moment.clock = ClockShown::Time(75);
    moment.hint = ShownHint{figure, 4, {1000, 1000, 1500, 2000}, "Move the stick.", "Then turn it.", false};
    moment.watch = {.shown = true, .started = true, .placements = 7, .flips = 1, .rotations = 2};
    options.read = true;
    for (const OptionSpec* option : {&option::Watch, &option::Confirm, &option::Debug}) options.Set(*option, true);
}

}  // namespace zendrix
