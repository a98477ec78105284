// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computers of the levels and the one that plays a turn: each is given only the view of its side.

#include <array>

#include "game/computer/computer_level.h"
#include "game/computer/computer_player.h"
#include "game/computer/computer_view.h"
#include "game/computer/expert_player.h"
#include "game/computer/master_player.h"

namespace zendrix {

class Computers {
public:
    Computers();

    // A watched search records its frames; the expert's and the master's searches record none.
    ComputerMove Decide(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched);

    // The same decision in slices: Begin, then ThinkSome until it says false, then Move. Only the
    // master has more than one slice; the others decide in Begin. Between the slices, Decide may
    // decide for any level but the master.
    void Begin(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched);
    bool ThinkSome();
    ComputerMove Move();

    // What the master weighs in the turn begun.
    const MasterPlayer& Master() const { return master_; }

    // The computer of the rules: it plays the standard level and finds the hint.
    ComputerPlayer& Standard() { return searchers_[LevelIndex(ComputerLevel::Standard)]; }

private:
    std::array<ComputerPlayer, kLevelCount> searchers_;  // each searcher level's own, by level
    ExpertPlayer expert_;
    MasterPlayer master_;
    bool masterThinks_ = false;  // the turn begun is the master's
    ComputerMove decided_;       // the others' move, decided in Begin
};

}  // namespace zendrix
