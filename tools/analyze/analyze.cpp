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
// with a message naming the line and exit status 1; so does a position whose answer has a
// coordinate a record cannot hold (below -999 or above 9999), at its END line.

#include <iostream>

#include "analyze_input.h"

int main() {
    try {
        zendrix::analyze::Analyze(std::cin, std::cout);
    } catch (const zendrix::analyze::InputError& error) {
        std::cout.flush();
        std::cerr << error.Message() << '\n';
        return 1;
    }
    return 0;
}
