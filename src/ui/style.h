// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The look shared by the windows: the game's colours, written 0x00BBGGRR as the layouts write
// them, the board's looks (classic, light, dark) and their palettes, a coloured text kept legible
// on any palette and for the common colour-vision deficiencies, and the font the layouts were
// measured for.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

#include "game/present/screen.h"
#include "storage/option_schema.h"

namespace zendrix::ui {

inline QColor ToQColor(Colour colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// How the board, its panels, the card row and the last-move pictures are drawn: in the layouts'
// own colours with their 3D frames, or flat in one light or one dark palette.
enum class BoardLook { Classic, Light, Dark };

struct BoardColours {
    QColor surface;                    // the board, its panels and the window around them
    QColor text;                       // the labels' and the prompt's
    QColor gridLine;
    QColor edgeLight, edgeDark;        // the board's top and left edges, its right and bottom ones
    QColor frameLight, frameDark;      // the 3D look's raised edges (flat where both are the surface)
    QColor outline;                    // outside the 3D edges, and round the last-move pictures
    QColor ink;                        // plain sticks, pins, a card's figure, the refusal's marks, the focus frame
    QColor pinHole;                    // the centre of a pin on the board
    QColor selected, moved, hint;      // the marked sticks
    QColor playerCard, computerCard, playedCard;
    QColor band;                       // round the moved stick of the last-move pictures, apart from the rest
    QColor button, disabledText;       // the buttons beside the board, and what is disabled
};

const BoardColours& ColoursOf(BoardLook look);

// The look the window shows, which every view paints in; Classic until the window says otherwise.
BoardLook ShownLook();
void ShowLook(BoardLook look);
inline const BoardColours& Shown() { return ColoursOf(ShownLook()); }

// The look an Appearance choice draws in; Follow the desktop takes the system palette's.
BoardLook LookFor(Appearance appearance, const QPalette& system);
bool DesktopIsDark(const QPalette& system);

// A colour of the game's screen (a stick's, a card's background or letter) as `look` paints it;
// Classic paints every colour as the game gives it.
QColor InLook(Colour colour, BoardLook look = ShownLook());

// The board's palette in a look: the layouts' light grey with black text and white and dark grey
// edges whatever the system's palette (the splash keeps it always), or the look's own colours
// for the surface, the labels and the buttons; the dialogs around the board follow the system.
QPalette BoardPalette(QPalette palette, BoardLook look = BoardLook::Classic);

// The contrast of two colours as the accessibility guidelines reckon it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast of two colours for normal vision, protanopia and deuteranopia.
double ContrastAsSeen(const QColor& a, const QColor& b);

// `ink` itself where it keeps the 4.5:1 of a text against `background` for each of those visions,
// else mixed toward `text`, the palette's own colour for text there, as little as that needs.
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
