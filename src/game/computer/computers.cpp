// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computers.h"

namespace zendrix {

// Every level gets a searcher set up from its row, and the standard one also carries out the turns
// the expert and the master choose.
Computers::Computers() {
    for (const LevelRow& row : kLevels) {
        ComputerPlayer& searcher = searchers_[LevelIndex(row.level)];
        searcher.SetTryMirrorImages(row.tryMirrorImages);
        searcher.SetSticksMoved(row.sticksMoved);
    }
}

ComputerMove Computers::Decide(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched) {
    switch (LevelOf(level).player) {
        case PlayerKind::Master:
            master_.Begin(view, shapes);
            // The slices run to the end here; the work happens in the condition.
            while (master_.ThinkSome()) {
            }
            return master_.Conclude(Standard());
        case PlayerKind::Expert: return expert_.Decide(view, shapes, Standard());
        case PlayerKind::Searcher: break;
    }
    return searchers_[LevelIndex(level)].Decide(view.board, view.hand, view.count, watched);
}

void Computers::Begin(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched) {
    // Set before anything else, because ThinkSome and Move follow this flag until the next Begin.
    masterThinks_ = LevelOf(level).player == PlayerKind::Master;
    if (masterThinks_) {
        master_.Begin(view, shapes);
    } else {
        decided_ = Decide(level, view, shapes, watched);
    }
}

bool Computers::ThinkSome() { return masterThinks_ && master_.ThinkSome(); }

// For the other levels the stored move is moved out, frames included, so call this once per Begin.
ComputerMove Computers::Move() { return masterThinks_ ? master_.Conclude(Standard()) : std::move(decided_); }

}  // namespace zendrix
