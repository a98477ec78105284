// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts shown whole in any language and at any zoom: what a label or a button needs for its text,
// and boxes placed in twips that grow to it where their text is longer than the layout foresaw.

#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QAbstractButton;
class QFont;
class QLabel;
class QWidget;

namespace zendrix::ui {

// The size the label's box needs for its whole text, wrapped at its width where it wraps.
QSize TextNeeds(const QLabel& label);
// The size a push button needs for its text and the style's margins and frame around it.
QSize TextNeeds(const QAbstractButton& button);

// The label's box grown until its text fits: wider on the side its alignment leaves free (right of
// a text aligned left, left of one aligned right, both sides of a centred one), else on the other
// side where that has room; a wrapped text only grows taller, downwards. It stays inside its parent
// and over no sibling it did not already overlap; a box the text fits, or one with no room to
// grow, stays as it is.
void GrowToText(QLabel& label, const QRect& layoutBox);
// Every label of the window grown to its text.
void GrowLabelsToTexts(QWidget& window);

// A wrapped label's font, from `font` down to seven tenths of its size in steps of a twentieth,
// at the largest size its whole text fits its box; the smallest where none does.
void ShrinkToFit(QLabel& label, const QFont& font);

// `lower` placed within `upper`'s box, under its text and a gap apart, across the box's width down
// to its bottom, its font from `font` shrunk as ShrinkToFit shrinks it. Where even its smallest
// font leaves its text too tall, `upper`'s font shrinks a twentieth at a time down to that, then
// both together, until both texts fit; `upper` takes `font` again when `lower` is hidden.
void PlaceUnderText(QLabel& lower, QLabel& upper, const QFont& font, int gap);

// The caption and as many dots of its leader as a box this wide has room for: "In deck......".
void ShowLeader(QLabel& label, const QString& caption, int boxWidth);

// Buttons side by side at their layout boxes, left to right: where a text does not fit, each
// button takes the width its text needs and the rest of the row is shared out among them, the
// gaps kept; where the row is too short for them all, their font is made smaller until they fit.
void ShareRow(const std::vector<QAbstractButton*>& row, const std::vector<QRect>& layoutBoxes);

}  // namespace zendrix::ui
