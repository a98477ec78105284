// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One publish of the screen in a game in progress (a selected stick, a hint, counts, a timed
// clock, a watched search's counters): with nothing changed since the last, with the clock's
// second on, with one stick moved, and with everything changed (a quiet start-up screen and the
// game in turn). Each iteration is one publish; scripts/measure-present.sh counts its instructions.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "game/present/present.h"

namespace zendrix {
namespace {

const Figure kHook = {{{1000, 1000, 1000, 1500},
                       {1000, 1500, 1000, 1000},
                       {1500, 2000, 1000, 1000},
                       {2000, 2500, 1000, 1000},
                       {2500, 3000, 1000, 1000}}};

struct Drawn {
    ShapeTable shapes{};
    Round round{shapes};
    Moment moment;
    GameOptions options;

    PresentInput Input() const { return {round, moment, options, true}; }
};

void MakeBusy(Drawn& busy) {
    busy.round.board.SetFigure(kHook);
    busy.round.phase = Phase::PlayerMayMove;
    busy.round.clock.SetLimit(30);
    busy.round.clock.SetRunning(true);
    busy.round.move.StepSelection(busy.round.board, 1);
    busy.moment.comment = "Move the red stick to its new location.";
    busy.moment.counts = {45, 5, 4, 2};
    busy.moment.clock = ClockShown::Time(75);
    busy.moment.hint = ShownHint{kHook, 4, {1000, 1000, 1500, 2000}, "Move the stick.", "Then turn it.", false};
    busy.moment.watch = {.shown = true, .started = true, .placements = 7, .flips = 1, .rotations = 2};
    busy.options.read = true;
    for (const OptionSpec* option : {&option::Watch, &option::Confirm, &option::Debug}) busy.options.Set(*option, true);
}

// Publishes alternately from two states, as the game publishes after each change.
void PublishAlternately(benchmark::State& state, const Drawn& first, const Drawn& second) {
    const std::array<PresentInput, 2> inputs{first.Input(), second.Input()};
    Screen screen;
    PresentMemo memo;
    Present(inputs[1], screen, memo);
    std::size_t next = 0;
    for (auto _ : state) {
        Present(inputs[next], screen, memo);
        benchmark::DoNotOptimize(screen);
        next ^= 1;
    }
}

void BM_PublishNothingChanged(benchmark::State& state) {
    Drawn busy;
    MakeBusy(busy);
    PublishAlternately(state, busy, busy);
}
BENCHMARK(BM_PublishNothingChanged);

void BM_PublishClockSecond(benchmark::State& state) {
    Drawn first, second;
    MakeBusy(first);
    MakeBusy(second);
    second.moment.clock = ClockShown::Time(76);
    PublishAlternately(state, first, second);
}
BENCHMARK(BM_PublishClockSecond);

void BM_PublishOneStickMoved(benchmark::State& state) {
    Drawn first, second;
    MakeBusy(first);
    MakeBusy(second);
    second.round.board.MoveStick(4, {2500, 2500, 1000, 1500});
    PublishAlternately(state, first, second);
}
BENCHMARK(BM_PublishOneStickMoved);

void BM_PublishEverythingChanged(benchmark::State& state) {
    Drawn quiet, busy;
    MakeBusy(busy);
    PublishAlternately(state, quiet, busy);
}
BENCHMARK(BM_PublishEverythingChanged);

}  // namespace
}  // namespace zendrix

BENCHMARK_MAIN();
