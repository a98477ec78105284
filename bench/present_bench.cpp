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
#include "headless/busy_screen.h"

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

void MakeBusy(Drawn& busy) { ShowEverything(busy.round, busy.moment, busy.options, kHook); }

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
