// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/computer/computers.h"

namespace zendrix {

ComputerMove Computers::Decide(ComputerLevel level, const ComputerView& view, const ShapeTable& shapes, bool watched) {
    switch (level) {
        case ComputerLevel::Beginner: return beginner_.Decide(view.board, view.hand, view.count, watched);
        case ComputerLevel::Expert: return expert_.Decide(view, shapes, standard_);
        case ComputerLevel::Standard: break;
    }
    return standard_.Decide(view.board, view.hand, view.count, watched);
}

}  // namespace zendrix
