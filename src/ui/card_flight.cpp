// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/card_flight.h"

#include <QPainter>

#include "ui/look3d.h"

namespace zendrix::ui {

// Slides a picture across its parent by animating this widget's own geometry: the animation's
// values are rectangles, and the paint event scales the pixmap to whatever size the widget has.
// The widget is visible only between Start and the end of the flight or Finish, and visibility is
// what tells whether a card is flying.
CardFlight::CardFlight(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("cardFlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TagNo3D(this);
    hide();
    flight_.setDuration(kMilliseconds);
    flight_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&flight_, &QVariantAnimation::valueChanged, this, [this](const QVariant& place) {
        setGeometry(place.toRect());
    });
    connect(&flight_, &QVariantAnimation::finished, this, &QWidget::hide);
}

void CardFlight::Start(const QPixmap& card, QRect from, QRect to) {
    Finish();
    card_ = card;
    setGeometry(from);
    flight_.setStartValue(from);
    flight_.setEndValue(to);
    raise();
    show();
    flight_.start();
}

void CardFlight::Finish() {
    flight_.stop();
    // An animation stopped before its end emits no finished signal, so the hiding is done here.
    hide();
}

void CardFlight::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(rect(), card_);
}

}  // namespace zendrix::ui
