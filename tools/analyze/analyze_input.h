// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The input of zendrix-analyze and the computer's decision for each position in it, apart from
// the program so that the fuzz tests can feed it any input.

#include <iosfwd>
#include <string>
#include <utility>

#include "game/computer/computer_level.h"
#include "game/rules/shapes.h"

namespace zendrix::analyze {

class InputError {
public:
    InputError(int line, std::string what) : line_(line), what_(std::move(what)) {}
    std::string Message() const { return "zendrix-analyze: line " + std::to_string(line_) + ": " + what_; }

private:
    int line_;
    std::string what_;
};

// The computer's decision, the same followed by the search's counters, or the hint for the
// player's hand.
enum class Mode { Computer, Trace, Hint };

// Reads the input position by position, answering each as soon as its END is read. A malformed
// line throws InputError; what was answered before it is already written. The level's computer
// answers; the expert knows the shapes of the table given (it answers NOMATCH without one). The
// hint is the Standard search's, whatever the level.
void Analyze(std::istream& in, std::ostream& out, Mode mode = Mode::Computer,
             ComputerLevel level = ComputerLevel::Standard, const ShapeTable& shapes = ShapeTable{});

}  // namespace zendrix::analyze
