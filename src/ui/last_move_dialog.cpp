// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/last_move_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <optional>
#include <utility>

#include "game/flows/game.h"
#include "game/present/texts.h"
#include "ui/figure_drawing.h"
#include "ui/game_dialog.h"
#include "ui/look3d.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

// Lays out two captioned pictures side by side above an OK button and paints a stick figure in
// each. The dialog's constructor prepares one drawing for the position before the move and one for
// the position after it, and hands each to a picture that repaints from its own copy. The lengths
// without Pixels in their names are twips, and the dialog's size is added up from them, so a
// changed margin, gap or picture size carries through to the window.
constexpr int kLinePixels = 4;
// The moved stick is told apart by its width and a light band round it as well as by its red.
constexpr int kMovedLinePixels = 8;
// With the stick 8 wide, 14 leaves 3 of the band on either side; at 8 or less no band would show
// along the stick.
constexpr int kMovedBandPixels = 14;
constexpr int kJointPixels = 7;  // solid beads as on the cards: the sticks are as short
constexpr int kJointHolePixels = 0;
constexpr int kBorderPixels = 1;
constexpr int kMargin = 450;
constexpr int kGap = 420;
constexpr int kPictureLefts[2] = {kMargin, kMargin + kLastMoveShownSize + kGap};
constexpr int kPictureTop = 525;
constexpr int kWidth = 2 * kMargin + 2 * kLastMoveShownSize + kGap;
constexpr int kOkTop = kPictureTop + kLastMoveShownSize + 240;
constexpr int kHeight = kOkTop + 405 + 225;
constexpr const char* kPictureNames[2] = {"beforePicture", "afterPicture"};

QLabel* Heading(const QString& text, const char* name, QWidget* parent, const Twips& twips) {
    auto* label = NewLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SansSerifFont(twips, 7.8));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TagNo3D(label);
    return label;
}

}  // namespace

// The drawing is copied, but the conversion is kept by reference and must outlive the picture.
LastMovePicture::LastMovePicture(const LastMoveDrawing& drawing, const Twips& twips, QWidget* parent)
    : QWidget(parent), drawing_(drawing), twips_(twips) {
    // Qt does not clear the widget before a paint, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TagNo3D(this);
}

// Paints in layers, each over the one before: ground and border, the sticks that stayed, the moved
// stick in its band, then the joints.
void LastMovePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const BoardColours& colours = Shown();
    painter.fillRect(rect(), colours.computerCard);
    painter.setPen(QPen(colours.outline, kBorderPixels));
    // A one-pixel pen covers one pixel more than the rectangle's width and height: in a widget 100
    // wide, 99 puts the right edge on pixel 99, the last one.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The drawing's coordinates start inside the border.
    painter.translate(kBorderPixels, kBorderPixels);
    CentreOnPixels(painter, twips_.Pen(kLinePixels), devicePixelRatioF());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double ratio = devicePixelRatioF();
    const ScaledFigure& scaled = drawing_.scaled;
    QList<QLineF> sticks;
    std::optional<std::pair<QLineF, QColor>> moved;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int j = 0; j < kSticks; ++j) {
        const FigureRow& row = scaled.figure[j];
        // The offset is added in twips, and the converted point is then magnified: (50, 20)
        // becomes (80, 32). The pens are not magnified with it.
        const QLineF stick(twips_.ToDevicePixels(row[X1] + scaled.offsetX, row[Y1] + scaled.offsetY, ratio) * kLastMoveMagnified,
                           twips_.ToDevicePixels(row[X2] + scaled.offsetX, row[Y2] + scaled.offsetY, ratio) * kLastMoveMagnified);
        // The moved stick is added here too, before it is held back below, so that its ends get
        // their joints.
        sticks.append(stick);
        const Colour colour = drawing_.colour[j];
        // There is room for one moved stick: a second in this colour would replace the first,
        // which would then not be drawn.
        if (colour == kSelectedStickColour) {
            moved = {stick, InLook(colour)};
            continue;
        }
        painter.setPen(QPen(InLook(colour), twips_.Pen(kLinePixels), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(stick);
    }
    // The moved stick last, over the others, in its light band.
    if (moved) {
        painter.setPen(QPen(colours.band, twips_.Pen(kMovedBandPixels), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(moved->first);
        painter.setPen(QPen(moved->second, twips_.Pen(kMovedLinePixels), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(moved->first);
    }
    PaintJoints(painter, sticks, twips_.Pen(kJointPixels), twips_.Pen(kJointHolePixels), colours.ink, colours.computerCard);
}

// Every control is tagged NO3D: the 3D look frames only the client area.
LastMoveDialog::LastMoveDialog(const Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kLastMoveTitle), kWidth, kHeight) {
    setObjectName(QStringLiteral("lastMoveDialog"));

    Place(*Heading(ToQString(text::kBeforeMove), "beforeCaption", this, twips_), kPictureLefts[0], 225, 705, 255);
    Place(*Heading(ToQString(text::kAfterMove), "afterCaption", this, twips_), kPictureLefts[1], 225, 540, 255);

    for (int i = 0; i < 2; ++i) {
        auto* picture = new LastMovePicture(PrepareLastMoveFigure(game.lastMove().figures, game.lastMove().stick, i),
                                            twips_, this);
        picture->setObjectName(QString::fromLatin1(kPictureNames[i]));
        Place(*picture, kPictureLefts[i], kPictureTop, kLastMoveShownSize, kLastMoveShownSize);
    }

    // OK is both the default button and the cancel button: Enter and Esc close alike.
    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    TagNo3D(ok);
    Place(*ok, (kWidth - 900) / 2, kOkTop, 900, 405);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();

    // Raised, 2 pixels wide. The width matters to a control without the tag; the frame round the
    // client area has widths of its own.
    Draw3DLook(this, 1, 2);
}

}  // namespace zendrix::ui
