// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/card_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

#include "ui/figure_drawing.h"
#include "ui/style.h"
#include "ui/look3d.h"

namespace zendrix::ui {

namespace {

// Shows one card from a CardPicture. SetPicture stores it and places, enables and shows the widget
// from it; paintEvent fills the background and then paints the figure, the card back or the
// letter, as the picture's content says. Measures in twips go through the shared conversion on
// their way to pixels. A left click inside the card ends in Press, which hands the card's index to
// onClick.
constexpr int kFigurePixels = 3;
constexpr int kJointPixels = 5;      // a solid bead: a card's sticks are too short for a pin's hole
constexpr int kJointHolePixels = 0;
constexpr int kMarginPixels = 3;  // between the drawing's outermost pins and the card's edge

// Place, enabled and visible are left out: the widget's own setters apply them, and the painting
// does not read them.
bool SameDrawing(const CardPicture& a, const CardPicture& b) {
    return a.width == b.width && a.height == b.height && a.background == b.background && a.content == b.content &&
           a.figure == b.figure && a.offsetX == b.offsetX && a.offsetY == b.offsetY && a.letter == b.letter &&
           a.letterColour == b.letterColour && a.fontSize == b.fontSize;
}

// Loaded when a card back is first painted, then shared by all cards.
QSvgRenderer& CardBack() {
    static QSvgRenderer renderer(QStringLiteral(":/zendrix/qmark.svg"));
    return renderer;
}

}  // namespace

CardView::CardView(int index, const Twips& twips, QWidget* parent) : QWidget(parent), index_(index), twips_(twips) {
    setObjectName(QStringLiteral("card%1").arg(index));
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A mouse event the card does not take stops here instead of going on to the parent.
    setAttribute(Qt::WA_NoMousePropagation);
    TagNo3D(this);
    hide();
    setEnabled(false);
}

void CardView::SetPicture(const CardPicture& picture) {
    // Compared before picture_ is overwritten; afterwards the two would be equal and no change
    // would be redrawn.
    bool redraw = !SameDrawing(picture, picture_);
    picture_ = picture;
    setGeometry(twips_.ToPixels(picture.left, picture.top, picture.width, picture.height));
    setEnabled(picture.enabled);
    setVisible(picture.visible);
    if (redraw) update();
}

void CardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), InLook(picture_.background));
    switch (picture_.content) {
    case CardContent::Nothing: break;
    case CardContent::Drawing: PaintFigure(painter); break;
    case CardContent::CardBack: PaintCardBack(painter); break;
    case CardContent::Letter: PaintLetter(painter); break;
    }
}

// The straight figure is wider than its card: it is shrunk to keep a margin inside it.
void CardView::PaintFigure(QPainter& painter) const {
    const double ratio = devicePixelRatioF();
    QList<QLineF> sticks;
    for (const FigureRow& row : picture_.figure) {
        sticks.append({twips_.ToDevicePixels(row[X1] + picture_.offsetX, row[Y1] + picture_.offsetY, ratio),
                       twips_.ToDevicePixels(row[X2] + picture_.offsetX, row[Y2] + picture_.offsetY, ratio)});
    }
    const double joint = twips_.Pen(kJointPixels);
    // The fit measures the sticks' centre lines, but a bead reaches half its diameter beyond an
    // end, so that half is added to the margin: with unscaled pens 2.5 + 3 = 5.5 pixels.
    const QTransform fit = FittedInside(sticks, QRectF(rect()), joint / 2 + twips_.Pen(kMarginPixels));
    // Rounds to whole device pixels and back, since the fit leaves ends between them: at a ratio
    // of 1.5, 10.2 becomes 15.3, then 15, then 10.
    const auto onPixels = [ratio](QPointF at) {
        return QPointF(std::round(at.x() * ratio), std::round(at.y() * ratio)) / ratio;
    };
    for (QLineF& stick : sticks) {  // moved, not the painter: the pens keep their widths
        const QLineF fitted = fit.map(stick);
        stick = QLineF(onPixels(fitted.p1()), onPixels(fitted.p2()));
    }
    // The half-pixel shift goes on the painter after the ends are rounded; in the coordinates
    // themselves the rounding would swallow it.
    CentreOnPixels(painter, twips_.Pen(kFigurePixels), ratio);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Shown().ink, twips_.Pen(kFigurePixels), Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& stick : sticks) painter.drawLine(stick);
    PaintJoints(painter, sticks, joint, twips_.Pen(kJointHolePixels), Shown().ink, InLook(picture_.background));
}

void CardView::PaintCardBack(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, true);
    CardBack().render(&painter, QRectF(rect()));
}

void CardView::PaintLetter(QPainter& painter) const {
    // A size of 0 or less keeps the widget's own font.
    QFont letterFont = picture_.fontSize > 0 ? twips_.Font(font(), picture_.fontSize) : font();
    letterFont.setBold(true);
    painter.setFont(letterFont);
    // The banner's own colours in the classic look; the others keep its letters legible on their cards.
    const QColor letterInk = InLook(picture_.letterColour);
    painter.setPen(ShownLook() == BoardLook::Classic ? letterInk
                                                     : LegibleInk(letterInk, InLook(picture_.background), Shown().text));
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFontMetrics metrics(letterFont);
    const QString letter = QString::fromStdString(picture_.letter);
    // Printed at half the card's width less half the character's width, in whole twips, top 0.
    int x = picture_.width / 2 - static_cast<int>(twips_.ToTwips(metrics.horizontalAdvance(letter)) / 2);
    // The point given to drawText lies on the baseline, so the ascent as y puts the top of the
    // font at 0.
    painter.drawText(QPointF(twips_.ToPixels(x), metrics.ascent()), letter);
}

void CardView::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void CardView::mouseReleaseEvent(QMouseEvent* event) {
    // Press and release must both be of the left button, and the release over the card: dragging
    // off it cancels the click.
    bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared whatever the outcome, so that one press gives at most one click.
    pressed_ = false;
    if (click) Press();
}

void CardView::Press() {
    // Press is public and may come without a mouse event, so it checks for itself that the card is
    // enabled; with no onClick set it does nothing.
    if (picture_.enabled && isEnabled() && onClick) onClick(index_);
}

}  // namespace zendrix::ui
