// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeping windows on the screen.

#include <QRect>
#include <algorithm>

namespace zendrix::ui {

// The top left corner for a window frame at `frame` that keeps it inside `area`, moved as little
// as it can be; a frame larger than the area keeps to its top left corner.
inline QPoint KeptInside(const QRect& frame, const QRect& area) {
    return {std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
            std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()))};
}

}  // namespace zendrix::ui
