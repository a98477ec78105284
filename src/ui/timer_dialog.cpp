// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timer_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "game/present/texts.h"
#include "ui/game_dialog.h"
#include "ui/look3d.h"
#include "ui/qt_text.h"

namespace zendrix::ui {

namespace {

constexpr int kSecondsLength = 4;  // the digits of the longest limit
constexpr int kWidth = 4668;  // twips
constexpr int kHeight = 2424;
constexpr int kTextMargin = 180;

// A triangle across most of its button, so that it grows with the dialog's scale: the style's own
// arrows keep one size at every scale.
QIcon ArrowIcon(Qt::ArrowType arrow, QSize size, double ratio, const QColor& colour) {
    QPixmap pixmap(size * ratio);
    // The pixmap is sized in device pixels, but with its ratio set before the painter opens, the
    // triangle is drawn in logical ones and stays sharp on a dense screen.
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, so it is cleared before the triangle goes on.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double w = size.width(), h = size.height();
    if (arrow == Qt::UpArrow)
        painter.drawPolygon(QPolygonF({QPointF(0, h), QPointF(w / 2, 0), QPointF(w, h)}));
    else
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(w / 2, h), QPointF(w, 0)}));
    return QIcon(pixmap);
}

QToolButton* SpinArrow(QWidget* arrows, Qt::ArrowType arrow, const char* name, QRect geometry) {
    auto* button = new QToolButton(arrows);
    button->setObjectName(QString::fromLatin1(name));
    // A click on an arrow leaves the focus in the field, where the spin keys are caught.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    const int width = std::max(3, geometry.width() * 3 / 5);
    // The triangle is half as high as wide unless the button is too flat, and the minimums keep it
    // visible at small scales: a button of 17 by 11 gets one of 10 by 5.
    const QSize size(width, std::max(2, std::min(width / 2, geometry.height() * 3 / 5)));
    button->setIconSize(size);
    button->setIcon(ArrowIcon(arrow, size, button->devicePixelRatioF(), button->palette().color(QPalette::ButtonText)));
    TagNo3D(button);
    return button;
}

}  // namespace

// Every control is tagged NO3D: the 3D look frames only the client area.
TimerDialog::TimerDialog(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kTimerTitle), kWidth, kHeight), model_(game) {
    setObjectName(QStringLiteral("timerDialog"));

    auto* explanation = NewLabel(
        ToQString(text::kTimerExplained),
        this);
    explanation->setObjectName(QStringLiteral("explanationLabel"));
    explanation->setFont(Font(9.6));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TagNo3D(explanation);
    // Clear of the client area's 3D frame by more than the frame's own width.
    Place(*explanation, kTextMargin, 150, kWidth - 2 * kTextMargin, 795);
    // A wider face than the layout's needs another line; there is room above the value.
    explanation->resize(explanation->width(),
                        std::max(explanation->height(), explanation->heightForWidth(explanation->width())));

    auto* secondsCaption = NewLabel(ToQString(text::kNewTimerValue), this);
    secondsCaption->setObjectName(QStringLiteral("secondsCaption"));
    secondsCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TagNo3D(secondsCaption);
    Place(*secondsCaption, 690, 1230, 2115, 270);

    secondsField_ = new QLineEdit(this);
    secondsField_->setObjectName(QStringLiteral("secondsField"));
    secondsField_->setFont(Font(12, true));
    secondsField_->setAlignment(Qt::AlignCenter);
    secondsField_->setMaxLength(kSecondsLength);
    secondsField_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), secondsField_));
    TagNo3D(secondsField_);
    Place(*secondsField_, 2820, 1155, 735, 345);
    connect(secondsField_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { model_.Edit(typed.toStdString()); });
    secondsField_->installEventFilter(this);

    auto* arrows = new QWidget(this);
    arrows->setObjectName(QStringLiteral("spinArrows"));
    TagNo3D(arrows);
    Place(*arrows, 3540, 1155, 255, 345);
    const int half = arrows->height() / 2;
    QToolButton* up = SpinArrow(arrows, Qt::UpArrow, "upArrow", QRect(0, 0, arrows->width(), half));
    QToolButton* down =
        SpinArrow(arrows, Qt::DownArrow, "downArrow", QRect(0, half, arrows->width(), arrows->height() - half));
    RepeatWhileHeld(*up, &Model::StepUp, &Model::RepeatUp);
    RepeatWhileHeld(*down, &Model::StepDown, &Model::RepeatDown);

    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    TagNo3D(ok);
    Place(*ok, 1215, 1860, 990, 375);
    connect(ok, &QPushButton::clicked, this, &TimerDialog::Confirm);

    // Esc rejects the dialog, as the Cancel button does.
    auto* cancel = new QPushButton(ToQString(text::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    TagNo3D(cancel);
    Place(*cancel, 2505, 1860, 990, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(secondsField_, ok);
    setTabOrder(ok, cancel);

    // A language whose explanation needs more lines than there is room for above the value
    // moves the value and the buttons down, and the dialog grows by as much.
    const int spill = explanation->geometry().bottom() + twips_.ToPixels(kTextMargin / 2) - secondsField_->y();
    if (spill > 0) {
        for (QWidget* below : {static_cast<QWidget*>(secondsCaption), static_cast<QWidget*>(secondsField_), arrows,
                               static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
            below->move(below->x(), below->y() + spill);
        setFixedSize(width(), height() + spill);
    }

    ShowValue();
    // Typing replaces the value shown; Enter still clicks OK, the default button.
    secondsField_->selectAll();
    secondsField_->setFocus();
    Draw3DLook(this, 1, 2);
}

// A press steps once; a hold repeats, its steps growing as the model schedules them.
void TimerDialog::RepeatWhileHeld(QToolButton& arrow, Step press, Step repeat) {
    // The arrow owns its timer, so the two go together and the pointer held by the handlers stays
    // valid as long as the arrow can send signals.
    auto* repeater = new QTimer(&arrow);
    repeater->setObjectName(arrow.objectName() + QStringLiteral("Repeat"));
    connect(&arrow, &QToolButton::pressed, this, [this, repeater, press] {
        Spin(press);
        repeater->start(Model::kRepeatDelay);
    });
    connect(repeater, &QTimer::timeout, this, [this, repeater, repeat] {
        Spin(repeat);
        // Starting again replaces the longer or shorter first wait with the repeat interval, which
        // then holds until the release.
        repeater->start(Model::kRepeatInterval);
    });
    // The release ends both halves of a hold, the timer and the model's own record of it. Held
    // keys do not come this way: the keyboard's repeats arrive as further key presses, each one a
    // plain step.
    connect(&arrow, &QToolButton::released, this, [this, repeater] {
        repeater->stop();
        model_.ReleaseArrow();
    });
}

// The spin keys step the value; every other key is the field's own.
bool TimerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == secondsField_ && event->type() == QEvent::KeyPress) {
        if (const Step step = KeyStep(static_cast<const QKeyEvent*>(event)->key())) {
            Spin(step);
            // Returning true keeps the key from the line edit, which would otherwise handle it as
            // well.
            return true;
        }
    }
    return GameDialog::eventFilter(watched, event);
}

TimerDialog::Step TimerDialog::KeyStep(int key) {
    switch (key) {
    case Qt::Key_Up: return &Model::StepUp;
    case Qt::Key_Down: return &Model::StepDown;
    case Qt::Key_PageUp: return &Model::PageUp;
    case Qt::Key_PageDown: return &Model::PageDown;
    default: return nullptr;
    }
}

// The step must not be null; eventFilter tests the result of KeyStep before it comes here.
void TimerDialog::Spin(Step step) {
    (model_.*step)();
    ShowValue();
}

void TimerDialog::ShowValue() { secondsField_->setText(QString::fromStdString(model_.TimerText)); }

void TimerDialog::Confirm() {
    // If the model does not confirm, the dialog stays open with the field as it was.
    if (model_.Confirm()) accept();
}

}  // namespace zendrix::ui
