// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "analyze_input.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure_record.h"
#include "game/computer_player.h"

namespace zendrix::analyze {

namespace {

constexpr std::size_t kGroupLength = 17;
constexpr std::size_t kShownLength = 40;  // of a bad line quoted in a message

struct Position {
    int firstLine = 0;
    Figure board{};
    std::vector<Figure> hand;
    int endLine = 0;
};

constexpr int kLeastField = -999;   // what four characters of a record can hold
constexpr int kLargestField = 9999;

// An answer the record cannot hold exactly would be printed as another figure, one that cannot
// be read back as the board.
void RefuseUnwritable(const Figure& answer, const Position& position) {
    for (const FigureRow& stick : answer) {
        for (const int16_t value : stick) {
            if (value < kLeastField || value > kLargestField) {
                throw InputError(position.endLine, "the answer to the position begun on line " +
                                                       std::to_string(position.firstLine) + " has the coordinate " +
                                                       std::to_string(value) + ", which a record cannot hold (" +
                                                       std::to_string(kLeastField) + " to " +
                                                       std::to_string(kLargestField) + ")");
            }
        }
    }
}

// A line quoted in a message: cut short, anything unprintable shown as "?".
std::string Quoted(std::string_view text) {
    std::string shown(text.substr(0, kShownLength));
    for (char& c : shown) {
        if (c < ' ' || c > '~') c = '?';
    }
    return "\"" + shown + (text.size() > kShownLength ? "...\"" : "\"");
}

// Digits everywhere except the commas between the groups.
Figure ParseRecord(std::string_view record, int line) {
    if (record.size() != kRecordLength) {
        throw InputError(line, "a record has " + std::to_string(kRecordLength) + " characters, this one " +
                                   std::to_string(record.size()));
    }
    for (std::size_t i = 0; i < record.size(); ++i) {
        const bool separator = i % kGroupLength == kGroupLength - 1;
        const char c = record[i];
        if (separator ? c != ',' : (c < '0' || c > '9')) {
            throw InputError(line, "character " + std::to_string(i + 1) + " of the record is " +
                                       Quoted(std::string_view(&record[i], 1)) + ", where a record holds " +
                                       (separator ? "a comma" : "a digit"));
        }
    }
    return ReadFigureRecord(record);
}

// The answer line, and with a trace the counters of the same search watched: a watched search
// decides as an unwatched one, and only it counts the orientations tried.
std::string Decide(const Position& position, bool trace) {
    Hand hand{};
    std::copy(position.hand.begin(), position.hand.end(), hand.begin());
    const int count = static_cast<int>(position.hand.size());
    const ComputerMove move = ComputerPlayer().Decide(position.board, hand, count, trace);
    RefuseUnwritable(move.after, position);
    const std::string answer = "stick=" + std::to_string(move.stick) + " figure=" + WriteFigureRecord(move.after);
    std::string lines = move.matched ? "MATCH card=" + std::to_string(move.card) + " " + answer : "NOMATCH " + answer;
    if (trace) {
        lines += "\nTRACE placements=" + std::to_string(move.placements) +
                 " fallback=" + std::to_string(move.fallbackStick) + " rotations=" + std::to_string(move.rotations) +
                 " flips=" + std::to_string(move.flips);
    }
    return lines;
}

}  // namespace

void Analyze(std::istream& in, std::ostream& out, bool trace) {
    std::optional<Position> position;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const std::string_view entry = text;
        if (entry.starts_with("BOARD ")) {
            if (position) {
                throw InputError(line, "BOARD before the END of the position begun on line " +
                                           std::to_string(position->firstLine));
            }
            position = Position{line, ParseRecord(entry.substr(6), line), {}};
        } else if (entry.starts_with("CARD ")) {
            if (!position) throw InputError(line, "CARD outside a position (a position begins with BOARD)");
            if (position->hand.size() == static_cast<std::size_t>(kHandCapacity)) {
                throw InputError(line, "more than " + std::to_string(kHandCapacity) + " cards in one hand");
            }
            position->hand.push_back(ParseRecord(entry.substr(5), line));
        } else if (entry == "END") {
            if (!position) throw InputError(line, "END outside a position (a position begins with BOARD)");
            position->endLine = line;
            out << Decide(*position, trace) << '\n';
            position.reset();
        } else {
            throw InputError(line, "expected BOARD <record>, CARD <record> or END, found " + Quoted(entry));
        }
    }
    if (position) {
        throw InputError(line + 1, "the input ends without the END of the position begun on line " +
                                       std::to_string(position->firstLine));
    }
}

}  // namespace zendrix::analyze
