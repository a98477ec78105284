// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's search as its turn runs it unwatched: the worst case (no one-stick move of the
// board figure matches any of 49 cards, so every valid placement is tried in every orientation
// against every card), a typical turn with five cards, and a figure that matches at once.
// Each runs with keyed comparison (keys:1, as the game plays) and row by row (keys:0).
// The expert's worst turn: the same board with 49 cards in hand, so that nearly every one of its
// moves matches one and every turn it could make is weighed; the first turn of a run (cold:1)
// also learns the shape table's moves.
// The master's worst turns: every move of that board weighed, with no card of its own matching,
// against a deck still giving cards and against a known hand once the deck is empty (each turn
// then played through), and the expert's worst position; and its turns over self-play games
// against the expert, with their 99th percentile and slowest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include "core/figure_record.h"
#include "game/computer/computer_player.h"
#include "game/computer/computers.h"
#include "game/computer/expert_player.h"
#include "game/computer/master_player.h"
#include "game/rules/board.h"
#include "game/rules/cards.h"
#include "game/computer/orientation_search.h"
#include "game/rules/shapes.h"
#include "storage/profile.h"

namespace zendrix {
namespace {

FigureRow Row(int x1, int x2, int y1, int y2) {
    return {ToCoordinate(x1), ToCoordinate(x2), ToCoordinate(y1), ToCoordinate(y2)};
}

const ShapeTable& Shipped() {
    static const ShapeTable table = LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI));
    return table;
}

// Every figure of five sticks in every orientation, in normal form, ordered by key: the eight
// orientations of each shape of the shipped table.
std::vector<Figure> AllFixedFigures() {
    std::map<uint64_t, Figure> byKey;
    for (int shape = 0; shape < Shipped().NumShapes; ++shape) {
        Figure turned = Shipped().Shapes[static_cast<std::size_t>(shape)];
        for (int mirror = 0; mirror < 2; ++mirror) {
            for (int turn = 0; turn < 4; ++turn) {
                Figure normal = turned;
                NormalizeFigure(normal);
                byKey.emplace(FigureKey(normal), normal);
                QuarterTurn(turned, 5000);
            }
            MirrorTopBottom(turned, 5000);
        }
    }
    std::vector<Figure> all;
    for (const auto& [key, figure] : byKey) all.push_back(figure);
    return all;
}

Figure OnBoard(Figure figure) {
    for (FigureRow& r : figure) r = Row(r[X1] + 1500, r[X2] + 1500, r[Y1] + 1500, r[Y2] + 1500);
    return figure;
}

struct Turn {
    ComputerPlayer computer;
    Hand hand{};
    int count = 0;
    Figure board{};
    ComputerMove move;

    Turn(const Figure& start, const std::vector<Figure>& cards, bool byKey)
        : count(static_cast<int>(cards.size())), board(start) {
        std::copy(cards.begin(), cards.end(), hand.begin());
        computer.SetCompareByKey(byKey);
    }
    void Run() { move = computer.Decide(board, hand, count, false); }
};

// A square with a tail: 85 placements, 52 of them valid, the most of any figure.
Figure WorstBoard() {
    return OnBoard({Row(0, 500, 500, 500), Row(500, 500, 0, 500), Row(500, 1000, 0, 0), Row(500, 1000, 500, 500),
                    Row(1000, 1000, 0, 500)});
}

// The first 49 figures that no move of the worst board reaches in any orientation, found by the
// search itself.
std::vector<Figure> UnreachableCards() {
    std::vector<Figure> cards;
    for (const Figure& figure : AllFixedFigures()) {
        Turn probe(WorstBoard(), {figure}, false);
        probe.Run();
        if (!probe.move.matched) cards.push_back(OnBoard(figure));
        if (cards.size() == 49) break;
    }
    return cards;
}

void Measure(benchmark::State& state, Turn& turn, bool expectMatch) {
    for (auto _ : state) {
        turn.Run();
        benchmark::DoNotOptimize(turn.move.card);
    }
    if (turn.move.matched != expectMatch) state.SkipWithError("the position does not play as intended");
    state.counters["placements"] = turn.move.placements;
}

void WorstCase(benchmark::State& state) {
    if (Shipped().NumShapes < 55) state.SkipWithError("the shipped shape table is missing");
    static const std::vector<Figure> cards = UnreachableCards();
    if (cards.size() != 49) state.SkipWithError("fewer than 49 cards away from the board figure");
    Turn turn(WorstBoard(), cards, state.range(0) != 0);
    Measure(state, turn, false);
}
BENCHMARK(WorstCase)->ArgName("keys")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Seeded deals as a game makes them: a starting figure and five other shapes in the hand. Each
// iteration plays the next deal; the time is the mean over the deals.
void TypicalTurn(benchmark::State& state) {
    const std::vector<Figure> shapes(Shipped().Shapes.begin(), Shipped().Shapes.begin() + Shipped().NumShapes);
    std::mt19937 random(1996);
    std::vector<std::unique_ptr<Turn>> turns;
    for (int deal = 0; deal < 64; ++deal) {
        std::vector<Figure> dealt = shapes;
        std::shuffle(dealt.begin(), dealt.end(), random);
        turns.push_back(std::make_unique<Turn>(dealt[0], std::vector<Figure>(dealt.begin() + 1, dealt.begin() + 6),
                                               state.range(0) != 0));
    }
    std::size_t next = 0;
    int matched = 0;
    for (auto _ : state) {
        Turn& turn = *turns[next++ % turns.size()];
        turn.Run();
        matched += turn.move.matched;
    }
    state.counters["matched"] = benchmark::Counter(matched, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TypicalTurn)->ArgName("keys")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The figure on the board shows the first card as it stands.
void ImmediateMatch(benchmark::State& state) {
    const auto& shapes = Shipped().Shapes;
    Turn turn(shapes[7], {shapes[7], shapes[1], shapes[2], shapes[3], shapes[4]}, state.range(0) != 0);
    Measure(state, turn, true);
}
BENCHMARK(ImmediateMatch)->ArgName("keys")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// 49 shapes of the table other than the board's own in hand, the rest out of play.
ComputerView ExpertWorstView() {
    ComputerView view;
    view.board = WorstBoard();
    const int boardShape = ShapeReach(Shipped()).ShapeOf(view.board);
    for (int shape = 0; shape < Shipped().NumShapes; ++shape) {
        const auto index = static_cast<std::size_t>(shape);
        if (shape != boardShape && view.count < 49) {
            view.hand[static_cast<std::size_t>(view.count++)] = Shipped().Shapes[index];
        } else {
            view.outOfPlay[index] = true;
        }
    }
    view.opponentCount = 5;
    return view;
}

void ExpertWorstTurn(benchmark::State& state) {
    if (Shipped().NumShapes < 55) state.SkipWithError("the shipped shape table is missing");
    const ComputerView view = ExpertWorstView();
    ComputerPlayer carrier;
    ExpertPlayer warm;
    ComputerMove move = warm.Decide(view, Shipped(), carrier);
    for (auto _ : state) {
        if (state.range(0) != 0) {
            ExpertPlayer cold;
            move = cold.Decide(view, Shipped(), carrier);
        } else {
            move = warm.Decide(view, Shipped(), carrier);
        }
        benchmark::DoNotOptimize(move.card);
    }
    if (!move.matched) state.SkipWithError("the position does not play as intended");
    state.counters["turns_weighed"] = move.placements + 1;
}
BENCHMARK(ExpertWorstTurn)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The master on the worst board: its hand the shapes no move of the board shows (none of its
// turns plays a card, so every move is weighed), the other side holding `theirs` of the rest
// and the deck `deck` more.
ComputerView MasterWorstView(int theirs, int deck) {
    ShapeReach reach(Shipped());
    ComputerView view;
    view.board = WorstBoard();
    const ShapeSet reached = reach.Reach(view.board);
    int unseen = 0;
    for (int shape = 0; shape < Shipped().NumShapes; ++shape) {
        const auto index = static_cast<std::size_t>(shape);
        if ((reached & ShapeBit(shape)) == 0 && view.count < 12) {
            view.hand[static_cast<std::size_t>(view.count++)] = Shipped().Shapes[index];
        } else if (unseen < theirs + deck) {
            ++unseen;
        } else {
            view.outOfPlay[index] = true;
        }
    }
    view.opponentCount = static_cast<int16_t>(theirs);
    view.deckCount = static_cast<int16_t>(deck + 1);  // the deck's count runs one ahead of its cards
    return view;
}

void MasterTurn(benchmark::State& state, const ComputerView& view) {
    if (Shipped().NumShapes < 55) state.SkipWithError("the shipped shape table is missing");
    Computers warm;
    ComputerMove move = warm.Decide(ComputerLevel::Master, view, Shipped(), false);
    for (auto _ : state) {
        if (state.range(0) != 0) {
            Computers cold;
            move = cold.Decide(ComputerLevel::Master, view, Shipped(), false);
        } else {
            move = warm.Decide(ComputerLevel::Master, view, Shipped(), false);
        }
        benchmark::DoNotOptimize(move.card);
    }
    state.counters["turns_weighed"] = warm.Master().TurnsToWeigh();
    state.counters["replies"] = warm.Master().RepliesWeighed();
}

void MasterWorstWithDeck(benchmark::State& state) { MasterTurn(state, MasterWorstView(20, 10)); }
BENCHMARK(MasterWorstWithDeck)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MasterWorstHandsKnown(benchmark::State& state) { MasterTurn(state, MasterWorstView(30, 0)); }
BENCHMARK(MasterWorstHandsKnown)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MasterOnExpertWorst(benchmark::State& state) { MasterTurn(state, ExpertWorstView()); }
BENCHMARK(MasterOnExpertWorst)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Seeded games of the master against the expert, each beginning half of them; every turn of
// the master is timed. The time is the mean of a turn; the counters the 99th percentile and the
// slowest, in milliseconds.
void MasterTurnsOfSelfPlay(benchmark::State& state) {
    if (Shipped().NumShapes < 55) state.SkipWithError("the shipped shape table is missing");
    std::vector<double> times;
    for (auto _ : state) {
        Computers computers;
        times.clear();
        for (int game = 0; game < state.range(0); ++game) {
            Cards cards(Shipped());
            Board board(cards.NewDeal(DeckOrderOf(static_cast<uint32_t>(2027 + game), Shipped().NumShapes)));
            Side side = game % 2 == 0 ? Side::Player : Side::Computer;
            for (int turn = 0; turn < 300; ++turn) {
                const bool master = side == Side::Player;
                const ComputerView view = ViewFor(cards, board.Sticks(), side);
                const auto start = std::chrono::steady_clock::now();
                const ComputerMove move =
                    computers.Decide(master ? ComputerLevel::Master : ComputerLevel::Expert, view, Shipped(), false);
                if (master) {
                    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                        .count());
                }
                board.SetFigure(move.after);
                if (move.matched) {
                    cards.Discard(side, move.card);
                    if (cards.CountOf(side) < 1) break;
                } else {
                    cards.TakeFromDeck(side);
                }
                side = side == Side::Player ? Side::Computer : Side::Player;
            }
        }
    }
    std::sort(times.begin(), times.end());
    if (times.empty()) return;
    state.counters["turns"] = static_cast<double>(times.size());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["max_ms"] = times.back();
}
BENCHMARK(MasterTurnsOfSelfPlay)->ArgName("games")->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zendrix

BENCHMARK_MAIN();
