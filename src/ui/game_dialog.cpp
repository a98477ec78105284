// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_dialog.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "ui/style.h"
#include "ui/text_fit.h"
#include "ui/look3d.h"
#include "ui/screen_area.h"

#include <algorithm>

namespace zendrix::ui {

namespace {

constexpr int kLayoutMargin = 180;   // twips
constexpr int kLayoutSpacing = 90;

}  // namespace

// twips_ is the scale after fitting to the screen, so the body and the derived dialogs must
// measure with it and not with the parameter, which may be larger.
GameDialog::GameDialog(QWidget* parent, const Twips& twips, const QString& caption, int width, int height)
    : QDialog(parent), twips_(FittingOnScreen(twips, width, height, parent)) {
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(twips_.Font(LayoutFont(), kLayoutPoints));
    setFixedSize(twips_.ToPixels(width), twips_.ToPixels(height));
    setPalette(WithLegibleSelection(palette()));
    setAutoFillBackground(true);  // in the palette's window colour, light or dark, as the text's
}

void GameDialog::UseLayout(QLayout& layout) {
    const int margin = twips_.ToPixels(kLayoutMargin);
    layout.setContentsMargins(margin, margin, margin, margin);
    layout.setSpacing(twips_.ToPixels(kLayoutSpacing));
    setLayout(&layout);
    // Grows but never shrinks: a dialog of 400 by 300 whose layout asks for 450 by 250 becomes 450
    // by 300.
    setFixedSize(size().expandedTo(layout.totalSizeHint()));
}

void GameDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    GrowLabelsToTexts(*this);
    // Comes last, so that it measures the dialog after the labels have been grown.
    CentreOverParent(this);
}

void GameDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    Paint3DLook(painter, this, event->region(), twips_.Scale());
}

QFont SansSerifFont(const Twips& twips, double pointSize, bool bold) {
    QFont font = twips.Font(LayoutFont(), pointSize);
    font.setBold(bold);
    return font;
}

namespace {

// The result is still null when there is no screen at all, so callers check it.
const QScreen* ScreenOf(const QWidget* widget) {
    const QScreen* screen = widget ? widget->screen() : nullptr;
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Room for the window manager's frame around a dialog.
constexpr int kFrameAllowance = 48;

}  // namespace

Twips FittingOnScreen(const Twips& wanted, int width, int height, const QWidget* parent) {
    const QScreen* screen = ScreenOf(parent);
    if (!screen) return wanted;
    const QSize room = screen->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance);
    // Measured at scale 1, so that the quotients below are themselves the largest scales that fit.
    const Twips layout = wanted.Scaled(1.0);
    const double across = room.width() / static_cast<double>(layout.ToPixels(width));
    const double down = room.height() / static_cast<double>(layout.ToPixels(height));
    // With room for 1000 by 600 and a layout of 400 by 300 pixels, the limits are 2.5 and 2.0: a
    // wanted 3 becomes 2.0, a wanted 1.5 stays. The outer maximum wins when even scale 1 does not
    // fit, so the dialog may then exceed the room.
    return wanted.Scaled(std::max(1.0, std::min({wanted.Scale(), across, down})));
}

void CentreOverParent(QWidget* dialog) {
    const QScreen* screen = ScreenOf(dialog);
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QWidget* parent = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    // A hidden parent does not count; the dialog is then centred on the whole screen.
    const QRect over = parent && parent->isVisible() ? parent->frameGeometry() : screen->geometry();
    const QSize outer = dialog->frameGeometry().size();
    const QPoint centred(over.left() + (over.width() - outer.width()) / 2, over.top() + (over.height() - outer.height()) / 2);
    // A parent near the screen's edge can put the centred place partly outside, so it is corrected
    // against the available area.
    dialog->move(KeptInside(QRect(centred, outer), area));
}

}  // namespace zendrix::ui
