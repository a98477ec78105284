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
#include "game/computer/computers.h"
#include "game/computer/hint.h"

namespace zendrix::analyze {

namespace {

// Turns lines of text into answers, one position at a time. Analyze gathers a Position between
// BOARD and END, and the record and count parsers check each value before it is stored. At END,
// Answer chooses by mode: Decide gives a ComputerView to the search of the chosen level and checks
// that the result fits a record, while Hint asks a ComputerPlayer through FindHint. Input that
// breaks the format is thrown as InputError with a line number, which ends the reading.
constexpr std::size_t kGroupLength = 17;
constexpr std::size_t kShownLength = 40;  // of a bad line quoted in a message

// What the lines since BOARD have given so far. Without further lines the hand is empty, the
// opponent holds 5 cards and no stick has been moved. The two line numbers serve the messages
// alone.
struct Position {
    int firstLine = 0;
    Figure board{};
    std::vector<Figure> hand;
    std::vector<Figure> outOfPlay;
    int16_t opponentCount = 5;
    bool moved = false;  // the player has moved a stick this turn
    int endLine = 0;
};

// A minus sign takes one of the four characters and leaves three digits, so -999 fits and -1000
// does not.
constexpr int kLeastField = -999;   // what four characters of a record can hold
constexpr int kLargestField = 9999;

// An answer the record cannot hold exactly would be printed as another figure, one that cannot
// be read back as the board.
void RefuseUnwritable(const Figure& answer, const Position& position) {
    // Stops at the first coordinate out of range. The error carries the line of END, where the
    // answer was asked for, and names the BOARD line in its text.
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
        // Where char is signed, a byte above 127 is negative and meets the first test; where it is
        // unsigned, it meets the second. A letter of several bytes shows as several question
        // marks.
        if (c < ' ' || c > '~') c = '?';
    }
    // The length of the whole text decides on the dots: 40 characters are quoted in full, 41 lose
    // the last one.
    return "\"" + shown + (text.size() > kShownLength ? "...\"" : "\"");
}

// Digits everywhere except the commas between the groups.
Figure ParseRecord(std::string_view record, int line) {
    if (record.size() != kRecordLength) {
        throw InputError(line, "a record has " + std::to_string(kRecordLength) + " characters, this one " +
                                   std::to_string(record.size()));
    }
    for (std::size_t i = 0; i < record.size(); ++i) {
        // A group is 16 digits and its comma, so the commas stand at indexes 16, 33 and so on,
        // which the message counts from 1 as characters 17 and 34.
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

// The other side's card count: 0 to the largest hand.
int16_t ParseCount(std::string_view digits, int line) {
    // The limit of two digits keeps std::stoi from overflowing. "07" is taken as 7; an empty text,
    // a sign or a blank fails.
    const bool allDigits = !digits.empty() && digits.size() <= 2 &&
                           std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Unreadable text becomes -1, so that it fails the same range check, with the same message, as
    // a number too large.
    const int count = allDigits ? std::stoi(std::string(digits)) : -1;
    if (count < 0 || count > kHandCapacity) {
        throw InputError(line, "OPPONENT takes a card count from 0 to " + std::to_string(kHandCapacity) + ", found " +
                                   Quoted(digits));
    }
    return static_cast<int16_t>(count);
}

// Slots past the cards read stay value-initialized, so callers pass the count as well. The copy
// has no bound of its own and relies on Analyze refusing a card beyond kHandCapacity.
Hand HandOf(const Position& position) {
    Hand hand{};
    std::copy(position.hand.begin(), position.hand.end(), hand.begin());
    return hand;
}

// The answer line, and with a trace the counters of the same search watched: a watched search
// decides as an unwatched one, and only it counts the orientations tried.
ComputerView ViewOf(const Position& position, const ShapeTable& shapes) {
    ComputerView view;
    view.board = position.board;
    std::copy(position.hand.begin(), position.hand.end(), view.hand.begin());
    view.count = static_cast<int>(position.hand.size());
    // A card out of play is marked only where it equals a table row exactly; nothing is turned or
    // shifted here. One without an equal row marks nothing, and a repeated one sets the same flag
    // again.
    for (const Figure& card : position.outOfPlay) {
        for (int shape = 0; shape < shapes.NumShapes; ++shape) {
            const auto index = static_cast<std::size_t>(shape);
            if (shapes.Shapes[index] == card) view.outOfPlay[index] = true;
        }
    }
    view.opponentCount = position.opponentCount;
    return view;
}

std::string Decide(const Position& position, bool trace, ComputerLevel level, const ShapeTable& shapes) {
    const ComputerMove move = Computers().Decide(level, ViewOf(position, shapes), shapes, trace);
    // Checked before any text is built, so a refused answer leaves nothing of itself in the
    // output.
    RefuseUnwritable(move.after, position);
    const std::string answer = "stick=" + std::to_string(move.stick) + " figure=" + WriteFigureRecord(move.after);
    // NOMATCH names no card but still gives the stick and the figure after the move.
    std::string lines = move.matched ? "MATCH card=" + std::to_string(move.card) + " " + answer : "NOMATCH " + answer;
    if (trace) {
        lines += "\nTRACE placements=" + std::to_string(move.placements) +
                 " fallback=" + std::to_string(move.fallbackStick) + " rotations=" + std::to_string(move.rotations) +
                 " flips=" + std::to_string(move.flips);
    }
    return lines;
}

// What Game / Hint shows for the player's hand.
std::string Hint(const Position& position) {
    const int count = static_cast<int>(position.hand.size());
    ComputerPlayer computer;
    // Uses the board, the hand and the MOVED flag; OUT and OPPONENT lines are parsed in this mode
    // too but do not change the hint.
    const auto [move, rotationsFirst] = FindHint(computer, position.board, HandOf(position), count, !position.moved);
    if (!move.matched) return "HINT none";
    std::string answer = "HINT ";
    if (rotationsFirst > 0) answer += "rotate=" + std::to_string(rotationsFirst) + " ";
    answer += "card=" + std::to_string(move.card) + " stick=" + std::to_string(move.stick);
    // Without a stick to move there is no place to print, and the line ends after the stick
    // number.
    if (move.stick == kNoStick) return answer;
    // Both x values come before both y values: a stick from (2000,1500) to (2500,1500) prints
    // place=2000,2500,1500,1500. These are plain numbers, not record fields, so RefuseUnwritable
    // is not needed.
    const FigureRow& place = move.place;
    return answer + " place=" + std::to_string(place[X1]) + "," + std::to_string(place[X2]) + "," +
           std::to_string(place[Y1]) + "," + std::to_string(place[Y2]);
}

std::string Answer(const Position& position, Mode mode, ComputerLevel level, const ShapeTable& shapes) {
    switch (mode) {
    case Mode::Computer: return Decide(position, false, level, shapes);
    case Mode::Trace: return Decide(position, true, level, shapes);
    case Mode::Hint: return Hint(position);
    }
    // Reached only by a value outside the three modes, as each case returns.
    return {};
}

}  // namespace

void Analyze(std::istream& in, std::ostream& out, Mode mode, ComputerLevel level, const ShapeTable& shapes) {
    // Holds a value exactly while a position is open, which is how each branch tells whether its
    // line is allowed here.
    std::optional<Position> position;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        // Lines ending in CR LF keep the CR after getline; left in place, it would spoil the
        // comparison with END and the length of a record.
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
            // Tested before the card is added, so the hand never outgrows the fixed arrays that
            // HandOf and ViewOf copy it into.
            if (position->hand.size() == static_cast<std::size_t>(kHandCapacity)) {
                throw InputError(line, "more than " + std::to_string(kHandCapacity) + " cards in one hand");
            }
            position->hand.push_back(ParseRecord(entry.substr(5), line));
        } else if (entry.starts_with("OUT ")) {
            if (!position) throw InputError(line, "OUT outside a position (a position begins with BOARD)");
            if (position->outOfPlay.size() == static_cast<std::size_t>(kShapeTableRows)) {
                throw InputError(line, "more than " + std::to_string(kShapeTableRows) + " cards out of play");
            }
            position->outOfPlay.push_back(ParseRecord(entry.substr(4), line));
        } else if (entry.starts_with("OPPONENT ")) {
            if (!position) throw InputError(line, "OPPONENT outside a position (a position begins with BOARD)");
            // A later OPPONENT line in the same position replaces the earlier count.
            position->opponentCount = ParseCount(entry.substr(9), line);
        } else if (entry == "MOVED" && mode == Mode::Hint) {
            if (!position) throw InputError(line, "MOVED outside a position (a position begins with BOARD)");
            position->moved = true;
        } else if (entry == "END") {
            if (!position) throw InputError(line, "END outside a position (a position begins with BOARD)");
            // Set before Answer runs, because RefuseUnwritable reports this line.
            position->endLine = line;
            out << Answer(*position, mode, level, shapes) << '\n';
            // Closes the position, so the next one starts from the defaults and must begin with
            // BOARD.
            position.reset();
        } else {
            throw InputError(line, "expected BOARD <record>, CARD <record>, OUT <record>, OPPONENT <count> or END, found " +
                                       Quoted(entry));
        }
    }
    if (position) {
        throw InputError(line + 1, "the input ends without the END of the position begun on line " +
                                       std::to_string(position->firstLine));
    }
}

}  // namespace zendrix::analyze
