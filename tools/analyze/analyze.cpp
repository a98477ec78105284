// zendrix-analyze: the computer's decision for positions read from standard input, found by the
// game's own search (no deck, no draw, no waits).
//
// Input, one position after another:
//   BOARD <record>
//   CARD <record>      one line per card of the computer's hand, in hand order (none to 56)
//   END
// A record is five groups of X1 X2 Y1 Y2, four digits each, groups separated by commas.
// Output, one line per position:
//   MATCH card=K stick=S figure=<record>    the card played, the stick moved (-1 for none)
//   NOMATCH stick=S figure=<record>         the stick moved anyway (-1 for none)
// The figure is the board after the computer's move, centred. A malformed line ends the run
// with a message naming the line and exit status 1.

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/scripted_host.h"
#include "game/shapes.h"

namespace {

using namespace zendrix;

constexpr std::size_t kGroupLength = 17;
constexpr std::size_t kShownLength = 40;  // of a bad line quoted in a message

struct Position {
    int firstLine = 0;
    Figure board{};
    std::vector<Figure> hand;
};

class InputError {
public:
    InputError(int line, std::string what) : line_(line), what_(std::move(what)) {}
    std::string Message() const { return "zendrix-analyze: line " + std::to_string(line_) + ": " + what_; }

private:
    int line_;
    std::string what_;
};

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

std::string Decide(const Position& position) {
    ScriptedHost host;
    Profile profile("");  // never read: the search needs no settings
    Game game(host, profile);
    game.board.SetFigure(position.board);
    std::copy(position.hand.begin(), position.hand.end(), game.ComputerHand.begin());
    game.ComputerCardCount = static_cast<int16_t>(position.hand.size());
    game.FindComputerMove();
    const std::string move = "stick=" + std::to_string(game.LastMoveStick) +
                             " figure=" + WriteFigureRecord(game.board.ToFigure());
    if (!game.search.ShapeMatched) return "NOMATCH " + move;
    return "MATCH card=" + std::to_string(game.search.MatchedCard) + " " + move;
}

// Reads the input position by position, answering each as soon as its END is read.
void Analyze(std::istream& in, std::ostream& out) {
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
            out << Decide(*position) << '\n';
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

}  // namespace

int main() {
    try {
        Analyze(std::cin, std::cout);
    } catch (const InputError& error) {
        std::cout.flush();
        std::cerr << error.Message() << '\n';
        return 1;
    }
    return 0;
}
