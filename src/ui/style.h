// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by the windows: the game's colours, written 0x00BBGGRR as the layouts write
// them, and the font the layouts were measured for.

#include <QApplication>
#include <QColor>
#include <QFont>

#include "game/screen.h"

namespace zendrix::ui {

inline QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The layouts fit 8-point text; larger default fonts would overrun their labels.
constexpr double kLayoutPoints = 8;
inline QFont LayoutFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(kLayoutPoints);
    return font;
}

}  // namespace zendrix::ui
