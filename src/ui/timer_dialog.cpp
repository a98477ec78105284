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

#include "game/texts.h"
#include "ui/dialog_window.h"
#include "ui/look3d.h"
#include "ui/qt_text.h"

namespace zendrix::ui {

namespace {

constexpr int kTimerTextLength = 4;  // the digits of the longest limit

// A triangle across most of its button, so that it grows with the dialog's scale: the style's own
// arrows keep one size at every scale.
QIcon ArrowIcon(Qt::ArrowType arrow, QSize size, double ratio, const QColor& colour) {
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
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

QToolButton* SpinArrow(QWidget* spin, Qt::ArrowType arrow, const char* name, QRect geometry) {
    auto* button = new QToolButton(spin);
    button->setObjectName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    const int width = std::max(3, geometry.width() * 3 / 5);
    const QSize size(width, std::max(2, std::min(width / 2, geometry.height() * 3 / 5)));
    button->setIconSize(size);
    button->setIcon(ArrowIcon(arrow, size, button->devicePixelRatioF(), button->palette().color(QPalette::ButtonText)));
    TagNo3D(button);
    return button;
}

}  // namespace

// Every control is tagged NO3D: the 3D look frames only the client area.
FormTimer::FormTimer(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kTimerTitle), 4668, 2424), model_(game) {
    setObjectName(QStringLiteral("FormTimer"));

    auto* label1 = new QLabel(
        ToQString(text::kTimerExplained),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setFont(Font(9.6));
    label1->setWordWrap(true);
    label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TagNo3D(label1);
    Place(*label1, 75, 120, 4500, 795);
    // A wider face than the layout's needs another line; there is room above the value.
    label1->resize(label1->width(), std::max(label1->height(), label1->heightForWidth(label1->width())));

    auto* label2 = new QLabel(ToQString(text::kNewTimerValue), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TagNo3D(label2);
    Place(*label2, 690, 1230, 2115, 270);

    timerText_ = new QLineEdit(this);
    timerText_->setObjectName(QStringLiteral("TimerText"));
    timerText_->setFont(Font(12, true));
    timerText_->setAlignment(Qt::AlignCenter);
    timerText_->setMaxLength(kTimerTextLength);
    timerText_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), timerText_));
    TagNo3D(timerText_);
    Place(*timerText_, 2820, 1155, 735, 345);
    connect(timerText_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { model_.Edit(typed.toStdString()); });
    timerText_->installEventFilter(this);

    auto* spin = new QWidget(this);
    spin->setObjectName(QStringLiteral("Spin1"));
    TagNo3D(spin);
    Place(*spin, 3540, 1155, 255, 345);
    const int half = spin->height() / 2;
    QToolButton* up = SpinArrow(spin, Qt::UpArrow, "Spin1Up", QRect(0, 0, spin->width(), half));
    QToolButton* down = SpinArrow(spin, Qt::DownArrow, "Spin1Down", QRect(0, half, spin->width(), spin->height() - half));
    RepeatWhileHeld(*up, &TimerDialog::StepUp, &TimerDialog::RepeatUp);
    RepeatWhileHeld(*down, &TimerDialog::StepDown, &TimerDialog::RepeatDown);

    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    TagNo3D(ok);
    Place(*ok, 1215, 1860, 990, 375);
    connect(ok, &QPushButton::clicked, this, &FormTimer::Confirm);

    // Esc rejects the dialog, as the Cancel button does.
    auto* cancel = new QPushButton(ToQString(text::kCancel), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    cancel->setAutoDefault(false);
    TagNo3D(cancel);
    Place(*cancel, 2505, 1860, 990, 375);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    setTabOrder(timerText_, ok);
    setTabOrder(ok, cancel);

    ShowValue();
    // Typing replaces the value shown; Enter still clicks OK, the default button.
    timerText_->selectAll();
    timerText_->setFocus();
    Draw3DLook(this, 1, 2);
}

// A press steps once; a hold repeats, its steps growing as the model schedules them.
void FormTimer::RepeatWhileHeld(QToolButton& arrow, Step press, Step repeat) {
    auto* repeater = new QTimer(&arrow);
    repeater->setObjectName(arrow.objectName() + QStringLiteral("Repeat"));
    connect(&arrow, &QToolButton::pressed, this, [this, repeater, press] {
        Spin(press);
        repeater->start(TimerDialog::kRepeatDelay);
    });
    connect(repeater, &QTimer::timeout, this, [this, repeater, repeat] {
        Spin(repeat);
        repeater->start(TimerDialog::kRepeatInterval);
    });
    connect(&arrow, &QToolButton::released, this, [this, repeater] {
        repeater->stop();
        model_.ReleaseArrow();
    });
}

// The spin keys step the value; every other key is the field's own.
bool FormTimer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == timerText_ && event->type() == QEvent::KeyPress) {
        if (const Step step = KeyStep(static_cast<const QKeyEvent*>(event)->key())) {
            Spin(step);
            return true;
        }
    }
    return GameDialog::eventFilter(watched, event);
}

FormTimer::Step FormTimer::KeyStep(int key) {
    switch (key) {
    case Qt::Key_Up: return &TimerDialog::StepUp;
    case Qt::Key_Down: return &TimerDialog::StepDown;
    case Qt::Key_PageUp: return &TimerDialog::PageUp;
    case Qt::Key_PageDown: return &TimerDialog::PageDown;
    default: return nullptr;
    }
}

void FormTimer::Spin(Step step) {
    (model_.*step)();
    ShowValue();
}

void FormTimer::ShowValue() { timerText_->setText(QString::fromStdString(model_.TimerText)); }

void FormTimer::Confirm() {
    if (model_.Confirm()) accept();
}

}  // namespace zendrix::ui
