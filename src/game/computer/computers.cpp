// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computers.h"

namespace zendrix {

Computers::Computers() {
    for (const LevelRow& row : kLevels) {
        ComputerPlayer& searcher = searchers_[LevelIndex(row.level)];
        searcher.SetTryMirrorImages(row.tryMirrorImages);
        searcher.SetSticksMoved(row.sticksMoved);
    }
}

ComputerMove Computers::Decide(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched) {
    Begin(level, view, shapes, watched);
    while (ThinkSome()) {
    }
    return Move();
}

void Computers::Begin(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched) {
    masterThinks_ = false;
    switch (LevelOf(level).player) {
        case PlayerKind::Master:
            master_.Begin(view, shapes);
            masterThinks_ = true;
            return;
        case PlayerKind::Expert: decided_ = expert_.Decide(view, shapes, Standard()); return;
        case PlayerKind::Searcher: break;
    }
    decided_ = searchers_[LevelIndex(level)].Decide(view.board, view.hand, view.count, watched);
}

bool Computers::ThinkSome() { return masterThinks_ && master_.ThinkSome(); }

ComputerMove Computers::Move() { return masterThinks_ ? master_.Conclude(Standard()) : std::move(decided_); }

}  // namespace zendrix
