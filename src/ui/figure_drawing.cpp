// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/figure_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zendrix::ui {

namespace {

// Supplies the geometry for painting figures: pins at the stick ends, a fit inside the picture and
// a half-pixel shift for odd line widths. An end shared by several sticks is gathered once and so
// gets one pin. The fit is returned, not set on a painter, so that a caller can map the sticks and
// keep pens and pins at their own size.
QList<QPointF> Ends(const QList<QLineF>& sticks) {
    QList<QPointF> ends;
    for (const QLineF& stick : sticks)
        for (const QPointF end : {stick.p1(), stick.p2()})
            if (!ends.contains(end)) ends.append(end);
    return ends;
}

QRectF Bounds(const QList<QLineF>& sticks) {
    QRectF bounds;
    for (const QLineF& stick : sticks) bounds |= QRectF(stick.p1(), stick.p2()).normalized();
    return bounds;
}

}  // namespace

void PaintJoints(QPainter& painter, const QList<QLineF>& sticks, double diameter, double hole, QColor pinColour,
                 QColor holeColour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (const QPointF joint : Ends(sticks)) {
        painter.setBrush(pinColour);
        painter.drawEllipse(joint, diameter / 2, diameter / 2);
        if (hole <= 0) continue;
        painter.setBrush(holeColour);
        painter.drawEllipse(joint, hole / 2, hole / 2);
    }
    painter.restore();
}

QTransform FittedInside(const QList<QLineF>& sticks, QRectF picture, double margin) {
    const QRectF room = picture.adjusted(margin, margin, -margin, -margin);
    const QRectF drawing = Bounds(sticks);
    // A margin that uses up the picture leaves no room to scale into, so the drawing then stays as
    // it is.
    if (room.contains(drawing) || room.isEmpty()) return {};
    const double across = drawing.width() > 0 ? room.width() / drawing.width() : 1.0;
    // A level bar has no height to divide by; 1.0 leaves that direction out of the choice.
    const double down = drawing.height() > 0 ? room.height() / drawing.height() : 1.0;
    // Never enlarged: 200 by 50 in a room of 100 by 100 gives 0.5 across and 2 down, so 0.5 is
    // taken.
    const double factor = std::min({1.0, across, down});
    QTransform fit;
    // Points pass through these steps from the last to the first: centre to the origin, scaled,
    // then to the room's centre.
    fit.translate(room.center().x(), room.center().y());
    fit.scale(factor, factor);
    fit.translate(-drawing.center().x(), -drawing.center().y());
    return fit;
}

void CentreOnPixels(QPainter& painter, double lineWidth, double devicePixelRatio) {
    // A width of 1.5 at a ratio of 2 is 3 device pixels, odd, so the shift is 0.25.
    if (std::lround(lineWidth * devicePixelRatio) % 2 == 1)
        painter.translate(0.5 / devicePixelRatio, 0.5 / devicePixelRatio);
}

}  // namespace zendrix::ui
