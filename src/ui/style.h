// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by the windows: the game's colours, written 0x00BBGGRR as the layouts write
// them, the board's own palette, a coloured text kept legible on any palette, and the font the
// layouts were measured for.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

#include "game/present/screen.h"

namespace zendrix::ui {

inline QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The board, its panels and the splash keep the game's own light grey with black text and white
// and dark grey edges whatever the system's palette; the dialogs around them follow the palette.
inline QPalette BoardPalette(QPalette palette) {
    palette.setColor(QPalette::Window, ToQColor(kLightGrey));
    palette.setColor(QPalette::WindowText, ToQColor(kBlack));
    palette.setColor(QPalette::Light, ToQColor(kWhite));
    palette.setColor(QPalette::Dark, ToQColor(kDarkGrey));
    palette.setColor(QPalette::Shadow, ToQColor(kBlack));
    return palette;
}

// The contrast of two colours as the accessibility guidelines reckon it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// `ink` itself where it keeps the 4.5:1 of a text against `background`, else mixed toward `text`,
// the palette's own colour for text there, as little as that needs.
QColor LegibleInk(const QColor& ink, const QColor& background, const QColor& text);

// The palette with its selection's colour darkened or lightened, as little as needed, so that
// selected text keeps 4.5:1 against it (the Fusion style's own blue gives white text 3.7:1).
QPalette WithLegibleSelection(QPalette palette);

// The layouts fit 8-point text; larger default fonts would overrun their labels.
constexpr double kLayoutPoints = 8;
inline QFont LayoutFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(kLayoutPoints);
    return font;
}

}  // namespace zendrix::ui
