// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the settings file: the start-up (shape table, options, the saved-game check) and the
// load of a saved game, on the shipped file and on files of 10 MB and 60 MB (below the size limit), made here from the
// shipped file with a saved game, a full top-ten list and a large section of foreign keys in the
// middle. Each read takes the file once: the time should grow with the size, not with the number
// of keys read.
//
//   Storage/...: the keys taken from one snapshot, as a load does.
//   Game/...:    the game's own start-up, reading key by key through the Profile.
//   Plain/...:   the file read and cut into lines by a plain loop, the floor the others are
//                measured against (a start-up on 10 MB should take at most one and a half times
//                as long, and hold at most 1.3 times the file above the game's own memory).
//
// Writing: one option written into the shipped file as it is (0), and into files of blank lines,
// the kind of file that costs a writer the most per byte, against a plain durable replacement of
// the file with the same bytes (a temporary file written, synced and renamed over it). A write
// should take at most twice the plain one, and no longer than it on the shipped file, where the
// syncs are all the time there is; its memory (run it alone under /usr/bin/time -v) should stay
// within about twice the file.
//
//   Storage/Write/MB:        Profile::Write of one key.
//   Plain/DurableReplace/MB: the floor.
//
// At the end the run prints each measurement as a ratio to its floor, measured in the same run.
// The syncs take what the disk gives at the moment, which other programs change: for ratios that
// hold, run the two in turns, e.g. --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/flows/game.h"
#include "game/rules/shapes.h"
#include "headless/scripted_host.h"
#include "storage/profile.h"
#include "storage/saved_game.h"
#include "storage/settings.h"

namespace zendrix {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1 << 20;

std::string ShippedText() {
    std::ifstream in(ZENDRIX_SHIPPED_INI, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped file with a saved game and ten scores, grown to about `size` bytes by a section
// another program might keep in the file.
fs::path SettingsFile(std::size_t size) {
    const fs::path file = fs::temp_directory_path() /
                          ("zendrix-bench-" + std::to_string(::getpid()) + "-" + std::to_string(size) + ".INI");
    if (fs::exists(file)) return file;
    std::string text = ShippedText();
    if (size > 0) {
        text += "\n[Elsewhere]\n";
        char line[128];
        for (long n = 0; text.size() < size; ++n) {
            std::snprintf(line, sizeof line, "Key%08ld=%s\n", n,
                          "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025002500");
            text += line;
        }
    }
    std::ofstream(file, std::ios::binary) << text;
    Profile profile(file);
    SavedGame game;
    const Figure card = ReadFigureRecord(
        "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025002500");
    game.PlayerCardCount = 8;
    game.ComputerCardCount = 8;
    for (int i = 0; i < 8; ++i) game.PlayerHand[i] = game.ComputerHand[i] = card;
    game.BoardFigure = card;
    game.ShapeUsed[0] = true;
    game.DeckCount = 38;
    game.DateText = "03-07-1996";
    game.TimeText = "14:05:33";
    if (!WriteSavedGame(profile, game)) std::abort();
    ProfileKeys scores;
    for (int rank = 1; rank <= 10; ++rank) {
        char key[8];
        std::snprintf(key, sizeof key, "Score%02d", rank);
        scores.emplace_back(key, "0000" + std::to_string(10 + rank) + "00012960307JD");
    }
    if (!profile.WriteKeys("Scores", scores)) std::abort();
    return file;
}

std::size_t SizeOf(benchmark::State& state) { return static_cast<std::size_t>(state.range(0)) * kMegabyte; }

void Report(benchmark::State& state, const fs::path& file) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(file)));
}

// One snapshot for everything the start-up reads.
void StorageStartUp(benchmark::State& state) {
    const fs::path file = SettingsFile(SizeOf(state));
    for (auto _ : state) {
        const ProfileSnapshot snapshot = Profile(file).Snapshot();  // a new run of the game
        int shapes = 0;
        while (snapshot.Read("Shapes", ShapeKey(shapes + 1), 90).size() == kRecordLength) ++shapes;
        benchmark::DoNotOptimize(shapes);
        benchmark::DoNotOptimize(LoadSettings(snapshot));
        benchmark::DoNotOptimize(HasSavedGame(snapshot));
    }
    Report(state, file);
}

void StorageLoadSavedGame(benchmark::State& state) {
    const fs::path file = SettingsFile(SizeOf(state));
    Profile profile(file);
    bool watch = false;
    for (auto _ : state) {
        // Each load follows a save, so nothing of an earlier read can serve.
        state.PauseTiming();
        watch = !watch;
        if (!profile.Write("Zendrix", "Watch", watch ? "Yes" : "No")) std::abort();
        state.ResumeTiming();
        SavedGame game;
        if (!ReadSavedGame(profile, game)) state.SkipWithError("the saved game did not load");
        benchmark::DoNotOptimize(game);
    }
    Report(state, file);
}

// The floor a read of the file is measured against: the bytes read and cut into lines, nothing
// more.
void PlainLineSplit(benchmark::State& state) {
    const fs::path file = SettingsFile(SizeOf(state));
    for (auto _ : state) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(std::move(line));
        benchmark::DoNotOptimize(lines.data());
    }
    Report(state, file);
}

// The game's start-up as it runs today: every key through Profile::Read.
void GameStartUp(benchmark::State& state) {
    const fs::path file = SettingsFile(SizeOf(state));
    for (auto _ : state) {
        ScriptedHost host;
        Profile profile(file);
        Game game(host, profile);
        game.FinishStartup();
        if (!game.screen().windowShown) state.SkipWithError("the game did not start");
    }
    Report(state, file);
}

// The options section, then blank lines up to about `size` bytes; the shipped file as it is for 0.
fs::path WrittenFile(std::size_t size) {
    const fs::path file = fs::temp_directory_path() /
                          ("zendrix-bench-" + std::to_string(::getpid()) + "-blank-" + std::to_string(size) + ".INI");
    if (fs::exists(file)) return file;
    std::string text = size == 0 ? ShippedText() : "[Zendrix]\nWatch=No\n";
    text.resize(std::max(size, text.size()), '\n');
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void StorageWrite(benchmark::State& state) {
    const fs::path file = WrittenFile(SizeOf(state));
    Profile profile(file);
    bool watch = false;
    for (auto _ : state) {
        watch = !watch;
        if (!profile.Write("Zendrix", "Watch", watch ? "Yes" : "No")) state.SkipWithError("the write failed");
    }
    Report(state, file);
}

bool WriteWhole(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The floor: the file's bytes, already in memory, written to a temporary file beside it, synced,
// renamed over it, and the directory synced.
void PlainDurableReplace(benchmark::State& state) {
    const fs::path file = WrittenFile(SizeOf(state));
    std::ifstream in(file, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    const fs::path temporary = file.string() + ".plain";
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0 || !WriteWhole(fd, text) || ::fsync(fd) != 0) state.SkipWithError("the plain write failed");
        ::close(fd);
        fs::rename(temporary, file);
        const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
    }
    Report(state, file);
}

// 0 is the shipped file as it is.
BENCHMARK(StorageStartUp)->Name("Storage/StartUp/MB")->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(StorageLoadSavedGame)->Name("Storage/LoadSavedGame/MB")->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainLineSplit)->Name("Plain/LineSplit/MB")->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(GameStartUp)->Name("Game/StartUp/MB")->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(StorageWrite)->Name("Storage/Write/MB")->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainDurableReplace)->Name("Plain/DurableReplace/MB")->Arg(0)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond);

// The generated files are removed at the end of the run.
struct RemoveFiles {
    ~RemoveFiles() {
        for (std::size_t megabytes : {0, 10, 60}) {
            for (std::string_view kind : {"-", "-blank-"}) {
                std::error_code ignored;
                fs::remove(fs::temp_directory_path() / ("zendrix-bench-" + std::to_string(::getpid()) + std::string(kind) +
                                                        std::to_string(megabytes * kMegabyte) + ".INI"),
                           ignored);
            }
        }
    }
} removeFiles;

// Each measurement against its floor: the console's report, then the ratios of the medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // Each repetition's time, or the median of the repetitions where only the aggregates are shown.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
            times_[run.run_name.function_name][run.run_name.args].push_back(
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit));
        }
    }

    void PrintRatios(std::ostream& out) {
        struct Pair {
            std::string_view measured, floor;
        };
        constexpr Pair pairs[] = {{"Storage/StartUp/MB", "Plain/LineSplit/MB"},
                                  {"Storage/LoadSavedGame/MB", "Plain/LineSplit/MB"},
                                  {"Game/StartUp/MB", "Plain/LineSplit/MB"},
                                  {"Storage/Write/MB", "Plain/DurableReplace/MB"}};
        out << "\nAgainst the floor (medians of this run):\n";
        for (const Pair& pair : pairs) {
            for (auto& [size, times] : times_[std::string(pair.measured)]) {
                std::vector<double>& floor = times_[std::string(pair.floor)][size];
                if (floor.empty()) continue;
                char line[160];
                std::snprintf(line, sizeof line, "  %-26s %3s MB  %6.2fx %s\n", std::string(pair.measured).c_str(),
                              size.c_str(), Median(times) / Median(floor), std::string(pair.floor).c_str());
                out << line;
            }
        }
    }

private:
    static double Median(std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    std::map<std::string, std::map<std::string, std::vector<double>>> times_;
};

}  // namespace
}  // namespace zendrix

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    zendrix::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(std::cout);
    benchmark::Shutdown();
    return 0;
}
