// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look3d.h"

#include <QApplication>
#include <QFrame>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "game/present/texts.h"
#include "ui/qt_text.h"
#include "ui/system_facts.h"

namespace zendrix::ui {

namespace {

// Draws edges in the palette's light and dark colours round a window's controls and along its
// client area. Draw3DLook packs style and width into one number kept as a property of the window,
// and Paint3DLook unpacks it at each paint, so the colours come from the palette of that moment.
// Raised with width 2 is stored as 18, which gives back 18 / 16 = 1 and 18 % 16 = 2. The
// registration functions at the end stand apart and share one flag.
constexpr char kLookProperty[] = "zendrix3DLook";  // style * 16 + width; absent until applied
bool registered = false;

struct Look {
    QColor topLeft;
    QColor bottomRight;
    QColor outline;
    int width;
};

// The edges are the window's palette's light and dark, so the look follows a dark palette too.
Look LookOf(const QPalette& palette, int style, int width) {
    const QColor light = palette.color(QPalette::Light), dark = palette.color(QPalette::Dark);
    return {style == 0 ? dark : light, style == 0 ? light : dark, palette.color(QPalette::Shadow),
            std::clamp(width, 1, 3)};
}

// The search for children also finds dialogs owned by the window and the controls inside them; the
// first two tests leave those out.
bool Framed(const QWidget* window, const QWidget* control) {
    return !control->isWindow() && control->window() == window->window() && !IsTaggedNo3D(control);
}

// The controls that get frames, in the window's own order, contained controls included.
QList<QWidget*> FramedControls(const QWidget* window) {
    QList<QWidget*> controls = window->findChildren<QWidget*>();
    controls.removeIf([window](QWidget* c) { return !Framed(window, c); });
    return controls;
}

// The edges lie outside the control. For one at (10, 10), 20 by 20, with width 2, they fill pixels
// 8 and 9 and pixels 30 and 31, and the outline runs through 7 and 32. The lower and right edges
// are painted second and so take the two corners they share with the others.
void PaintControlFrame(QPainter& painter, QRect r, const Look& look) {
    int w = look.width;
    QRect outer = r.adjusted(-w, -w, w, w);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), look.topLeft);
    painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), look.topLeft);
    painter.fillRect(QRect(outer.left(), r.bottom() + 1, outer.width(), w), look.bottomRight);
    painter.fillRect(QRect(r.right() + 1, outer.top(), w, outer.height()), look.bottomRight);
    painter.setPen(look.outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(-1, -1, 0, 0));
}

// At 100 pixels wide with 3 and 2, the left edge fills 0 to 2 and the right one 97 and 98. The
// outline then takes 0 and 99, which leaves two pixels of edge on both sides.
void PaintClientFrame(QPainter& painter, QSize size, const Look& look, int scaled3, int scaled2) {
    int sw = size.width(), sh = size.height();
    painter.fillRect(QRect(0, 0, sw, scaled3), look.topLeft);
    painter.fillRect(QRect(0, 0, scaled3, sh), look.topLeft);
    painter.fillRect(QRect(0, sh - scaled3, sw, scaled2), look.bottomRight);
    painter.fillRect(QRect(sw - scaled3, 0, scaled2, sh), look.bottomRight);
    painter.setPen(look.outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, sw - 1, sh - 1);
}

}  // namespace

void TagNo3D(QWidget* control) { control->setProperty(kTagProperty, QString::fromLatin1(kNo3DTag)); }

// A control without the property reads as an empty string and so counts as untagged.
bool IsTaggedNo3D(const QWidget* control) {
    return control->property(kTagProperty).toString().toUpper() == QLatin1String(kNo3DTag);
}

void Draw3DLook(QWidget* window, int style, int width) {
    // A control that brings a frame of its own would otherwise show two.
    for (QWidget* control : FramedControls(window))
        if (auto* frame = qobject_cast<QFrame*>(control)) frame->setFrameShape(QFrame::NoFrame);
    Look look = LookOf(window->palette(), style, width);
    window->setProperty(kLookProperty, (style == 0 ? 0 : 16) + look.width);
    window->update();
}

// Does nothing until Draw3DLook has recorded a look on this same window.
void Paint3DLook(QPainter& painter, const QWidget* window, const QRegion& area, double scale) {
    QVariant recorded = window->property(kLookProperty);
    if (!recorded.isValid()) return;
    int value = recorded.toInt();
    Look look = LookOf(window->palette(), value / 16, value % 16);
    // Never narrower than asked: 2 pixels at scale 1.6 give 3, and at 0.5 they stay 2.
    const auto scaled = [scale](int pixels) { return std::max(pixels, static_cast<int>(std::lround(pixels * scale))); };
    look.width = scaled(look.width);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Only the frames the repainted area touches: a changed stick repaints a small part of the board.
    // The outline lies a pixel outside the edges on every side, below and right of them too.
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        // Controls may sit inside other controls, so their place is mapped to the window's own
        // coordinates.
        const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
        const int w = look.width;
        if (!area.intersects(r.adjusted(-w - 1, -w - 1, w + 1, w + 1)) || !Framed(window, control)) continue;
        PaintControlFrame(painter, r, look);
    }
    if (!IsTaggedNo3D(window)) PaintClientFrame(painter, window->size(), look, scaled(3), scaled(2));
    painter.restore();
}

void Ctl3D_Start() {
    // The flag stays false on this path, so Ctl3DRegistered then still answers false.
    if (WindowsVersionNumber() >= 390) return;
    if (registered) return;
    // The flag is not set here either, so a later call, once a window exists, can still register.
    if (QApplication::topLevelWidgets().isEmpty()) {
        QMessageBox::warning(nullptr, ToQString(text::kNoFormLoadedTitle), ToQString(text::kNoFormLoaded));
        return;
    }
    registered = true;
}

void Ctl3D_Stop() { registered = false; }

bool Ctl3DRegistered() { return registered; }

}  // namespace zendrix::ui
