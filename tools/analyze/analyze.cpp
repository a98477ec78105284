// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zendrix-analyze: the computer's decision for positions read from standard input, found by the
// game's own search (no deck, no draw, no waits).
//
//   zendrix-analyze [--trace | --hint] [--level beginner|standard|expert|master] < positions.txt
//
// Input, one position after another:
//   BOARD <record>
//   CARD <record>      one line per card of the computer's hand, in hand order (none to 56)
//   OUT <record>       any number: a card out of play (discarded, or the starting figure's shape)
//   OPPONENT <n>       the other side's card count, 5 when not given
//   END
// The level's computer answers (standard when not given); only the expert and the master read OUT
// and OPPONENT, and they know the shapes of the shipped settings file.
// A record is five groups of X1 X2 Y1 Y2, four digits each, groups separated by commas.
// Output, one line per position:
//   MATCH card=K stick=S figure=<record>    the card played, the stick moved (-1 for none)
//   NOMATCH stick=S figure=<record>         the stick moved anyway (-1 for none)
// The figure is the board after the computer's move, centred. With --trace, each answer is
// followed by
//   TRACE placements=P fallback=S rotations=R flips=F
// P the places tried by the one-stick scan (0 when the figure matched as it stood), S the
// first stick that found a new place (-1 for none), R and F the quarter turns and mirror images
// tried, counted as a watched computer turn shows them. A malformed line ends the run with a
// message naming the line and exit status 1; so does a position whose answer has a coordinate a
// record cannot hold (below -999 or above 9999), at its END line.
//
// With --hint the CARD lines are the player's hand, and a line MOVED before END says that the
// player has moved a stick this turn; the answer is what Game / Hint shows:
//   HINT card=K stick=S place=X1,X2,Y1,Y2   the stick to move and its new place, in twips
//   HINT card=K stick=-1                    no stick needs to move
//   HINT rotate=R card=K stick=S place=...  a figure against the board's edge: R presses of
//                                           Rotate first, then the move on the turned figure
//   HINT none                               no move on the board shows a card of the row

#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>

#include "analyze_input.h"
#include "game/rules/shapes.h"
#include "storage/profile.h"
#include "storage/settings_paths.h"
#include "ui/version.h"

namespace {

constexpr std::string_view kUsage =
    "usage: zendrix-analyze [--trace | --hint] [--level beginner|standard|expert|master] < positions.txt\n";
constexpr std::string_view kHelp =
    "The computer's decision for each position read from standard input.\n"
    "\n"
    "  --trace          follow each answer by the search's counters\n"
    "  --hint           answer what Game / Hint shows for the player's hand instead\n"
    "  --level LEVEL    answer as the beginner, standard (the default), expert or master computer\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n";

}  // namespace

int main(int argc, char** argv) {
    using zendrix::analyze::Mode;
    Mode mode = Mode::Computer;
    zendrix::ComputerLevel level = zendrix::ComputerLevel::Standard;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const std::optional<zendrix::ComputerLevel> named =
            argument == "--level" && i + 1 < argc ? zendrix::ParseLevel(argv[i + 1]) : std::nullopt;
        if (argument == "--trace" && mode == Mode::Computer) {
            mode = Mode::Trace;
        } else if (argument == "--hint" && mode == Mode::Computer) {
            mode = Mode::Hint;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << kUsage << kHelp;
            return 0;
        } else if (argument == "--version") {
            std::cout << "zendrix-analyze " << zendrix::ui::ProgramVersion << '\n';
            return 0;
        } else if (named) {
            level = *named;
            ++i;
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    zendrix::ShapeTable shapes;
    if (zendrix::LevelOf(level).player != zendrix::PlayerKind::Searcher) {
        // The shipped file beside the program (a build tree) or in the installed data directory.
        const std::filesystem::path shipped =
            zendrix::FindShippedFile(zendrix::RunningProgramFile(argv[0]), ZENDRIX_DATA_DIR, "zendrix.INI");
        std::error_code error;
        if (!std::filesystem::is_regular_file(shipped, error)) {
            // Without the shapes every answer would be NOMATCH.
            std::cerr << "zendrix-analyze: the " << zendrix::LevelWord(level) << "'s shapes are read from "
                      << shipped.string() << ", which is missing\n";
            return 1;
        }
        shapes = zendrix::LoadShapeTable(zendrix::Profile(shipped));
    }
    try {
        zendrix::analyze::Analyze(std::cin, std::cout, mode, level, shapes);
    } catch (const zendrix::analyze::InputError& error) {
        std::cout.flush();
        std::cerr << error.Message() << '\n';
        return 1;
    }
    return 0;
}
