// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a figure's sticks are drawn wherever they show (the board, the cards, the last-move
// pictures): the joints, where sticks meet or end, as pins, so that each stick of a straight bar
// can be counted, and a drawing kept inside its picture.

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;

namespace zendrix::ui {

// A pin of `diameter` in `pinColour` at each distinct end of `sticks`, with a centre of `hole`
// (none if 0) in `holeColour`.
void PaintJoints(QPainter& painter, const QList<QLineF>& sticks, double diameter, double hole, QColor pinColour,
                 QColor holeColour);

// Shrinks and centres a drawing that would reach closer than `margin` to the picture's edges;
// a drawing that keeps its margin stays where it is.
QTransform FittedInside(const QList<QLineF>& sticks, QRectF picture, double margin);

// Moves a drawing whose lines are an odd number of device pixels wide by half a pixel, so that its
// lines and pins, centred on the grid points, cover whole pixels instead of blurring over two.
void CentreOnPixels(QPainter& painter, double lineWidth, double devicePixelRatio);

}  // namespace zendrix::ui
