// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three computers and the one that plays a turn: each is given only the view of its side.

#include "game/computer/computer_level.h"
#include "game/computer/computer_player.h"
#include "game/computer/computer_view.h"
#include "game/computer/expert_player.h"

namespace zendrix {

class Computers {
public:
    Computers() {
        // Measured by self-play: the standard computer wins about two thirds of the games.
        beginner_.SetTryMirrorImages(false);
        beginner_.SetSticksMoved(kSticks - 1);
    }

    // A watched search records its frames; the expert's search records none.
    ComputerMove Decide(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched);

    // The computer of the rules: it plays the standard level and finds the hint.
    ComputerPlayer& Standard() { return standard_; }

private:
    ComputerPlayer beginner_;
    ComputerPlayer standard_;
    ExpertPlayer expert_;
};

}  // namespace zendrix
