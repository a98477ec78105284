// The computer's search as its turn runs it unwatched: the worst case (no one-stick move of the
// board figure matches any of 49 cards, so every valid placement is tried in every orientation
// against every card), a typical turn with five cards, and a figure that matches at once.
// Each runs with keyed comparison (keys:1, as the game plays) and row by row (keys:0).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "game/game.h"
#include "game/scripted_host.h"
#include "game/shapes.h"

namespace zendrix {
namespace {

constexpr int kStep = kGridStep;

FigureRow Row(int x1, int x2, int y1, int y2) {
    return {ToCoordinate(x1), ToCoordinate(x2), ToCoordinate(y1), ToCoordinate(y2)};
}

// Every figure of five sticks in every orientation, in normal form, ordered by key: grown stick
// by stick from one stick, each new stick sharing an end with the figure.
std::vector<Figure> AllFixedFigures() {
    std::vector<std::vector<FigureRow>> figures{{Row(0, kStep, 0, 0)}};
    for (int size = 1; size < kSticks; ++size) {
        std::vector<std::vector<FigureRow>> grown;
        std::set<std::vector<FigureRow>> seen;
        for (const auto& rows : figures) {
            for (const FigureRow& from : rows) {
                for (const auto& [x, y] : {std::pair{from[X1], from[Y1]}, std::pair{from[X2], from[Y2]}}) {
                    for (const FigureRow& next : {Row(x, x + kStep, y, y), Row(x - kStep, x, y, y),
                                                  Row(x, x, y, y + kStep), Row(x, x, y - kStep, y)}) {
                        if (std::find(rows.begin(), rows.end(), next) != rows.end()) continue;
                        std::vector<FigureRow> bigger = rows;
                        bigger.push_back(next);
                        // Shifted into view and sorted, so that a figure is seen once.
                        int minX = 0, minY = 0;
                        for (const FigureRow& r : bigger) {
                            minX = std::min<int>(minX, r[X1]);
                            minY = std::min<int>(minY, r[Y1]);
                        }
                        for (FigureRow& r : bigger) r = Row(r[X1] - minX, r[X2] - minX, r[Y1] - minY, r[Y2] - minY);
                        std::sort(bigger.begin(), bigger.end());
                        if (seen.insert(bigger).second) grown.push_back(bigger);
                    }
                }
            }
        }
        figures = grown;
    }
    std::map<uint64_t, Figure> byKey;
    for (const auto& rows : figures) {
        Figure figure{};
        std::copy(rows.begin(), rows.end(), figure.begin());
        NormalizeFigure(figure);
        byKey.emplace(FigureKey(figure), figure);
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
    ScriptedHost host;
    Profile profile{"zendrix-bench.INI"};
    Game game{host, profile};
    Figure board{};

    Turn(const Figure& start, const std::vector<Figure>& cards) : board(start) {
        std::copy(cards.begin(), cards.end(), game.ComputerHand.begin());
        game.ComputerCardCount = static_cast<int16_t>(cards.size());
    }
    void Run() {
        game.board.SetFigure(board);
        game.FindComputerMove();
    }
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
        Turn probe(WorstBoard(), {figure});
        probe.game.search.CompareByKey = false;
        probe.Run();
        if (!probe.game.search.ShapeMatched) cards.push_back(OnBoard(figure));
        if (cards.size() == 49) break;
    }
    return cards;
}

void Measure(benchmark::State& state, Turn& turn, bool expectMatch) {
    for (auto _ : state) {
        turn.Run();
        benchmark::DoNotOptimize(turn.game.search.MatchedCard);
    }
    if (turn.game.search.ShapeMatched != expectMatch) state.SkipWithError("the position does not play as intended");
    state.counters["placements"] = turn.game.PlacementsTried;
}

void WorstCase(benchmark::State& state) {
    static const std::vector<Figure> cards = UnreachableCards();
    Turn turn(WorstBoard(), cards);
    turn.game.search.CompareByKey = state.range(0) != 0;
    Measure(state, turn, false);
}
BENCHMARK(WorstCase)->ArgName("keys")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One orientation of every shape, as a shape table holds them: 55 shapes.
std::vector<Figure> ShapeCatalogue() {
    std::map<uint64_t, Figure> byShape;
    for (const Figure& figure : AllFixedFigures()) {
        uint64_t shape = kNoFigureKey;
        Figure turned = figure;
        for (int mirror = 0; mirror < 2; ++mirror) {
            for (int turn = 0; turn < 4; ++turn) {
                shape = std::min(shape, FigureKey(turned));
                QuarterTurn(turned, 5000);
            }
            MirrorTopBottom(turned, 5000);
        }
        byShape.emplace(shape, figure);
    }
    std::vector<Figure> shapes;
    for (const auto& [shape, figure] : byShape) shapes.push_back(OnBoard(figure));
    return shapes;
}

// Seeded deals as a game makes them: a starting figure and five other shapes in the hand. Each
// iteration plays the next deal; the time is the mean over the deals.
void TypicalTurn(benchmark::State& state) {
    static const std::vector<Figure> shapes = ShapeCatalogue();
    std::mt19937 random(1996);
    std::vector<std::unique_ptr<Turn>> turns;
    for (int deal = 0; deal < 64; ++deal) {
        std::vector<Figure> dealt = shapes;
        std::shuffle(dealt.begin(), dealt.end(), random);
        turns.push_back(std::make_unique<Turn>(dealt[0], std::vector<Figure>(dealt.begin() + 1, dealt.begin() + 6)));
        turns.back()->game.search.CompareByKey = state.range(0) != 0;
    }
    std::size_t next = 0;
    int matched = 0;
    for (auto _ : state) {
        Turn& turn = *turns[next++ % turns.size()];
        turn.Run();
        matched += turn.game.search.ShapeMatched;
    }
    state.counters["matched"] = benchmark::Counter(matched, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TypicalTurn)->ArgName("keys")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void ImmediateMatch(benchmark::State& state) {
    static const std::vector<Figure> all = AllFixedFigures();
    Turn turn(OnBoard(all[40]), {OnBoard(all[40]), OnBoard(all[100]), OnBoard(all[170]), OnBoard(all[250]),
                                 OnBoard(all[320])});
    turn.game.search.CompareByKey = state.range(0) != 0;
    Measure(state, turn, true);
}
BENCHMARK(ImmediateMatch)->ArgName("keys")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zendrix

BENCHMARK_MAIN();
