// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "game/texts.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

constexpr int kButtonTop = 3930;
constexpr int kButtonHeight = 390;
constexpr int kInitialsLength = 3;

QLabel* WrappedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

FormScores::FormScores(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kTopTenTitle), ScoresDialog::kWidth, ScoresDialog::kHeight),
      model_(game) {
    setObjectName(QStringLiteral("FormScores"));

    Place(*WrappedLabel(ToQString(text::kTopTenExplained),
                        "Label2", this),
          75, 2835, 3855, 870);

    noScores_ = WrappedLabel(ToQString(text::kNoScoresYet), "NoScores", this);
    noScores_->setAlignment(Qt::AlignCenter);
    Place(*noScores_, 300, 900, ScoresDialog::kWidth - 600, 900);

    // The red message lies over the explanation and hides it.
    sorryBox_ = WrappedLabel(QString(), "SorryBox", this);
    QPalette red = sorryBox_->palette();
    red.setColor(QPalette::WindowText,
                 LegibleInk(ToQColor(kRed), red.color(QPalette::Window), red.color(QPalette::WindowText)));
    sorryBox_->setPalette(red);
    sorryBox_->setAutoFillBackground(true);
    Place(*sorryBox_, 60, 2820, 3885, 900);

    label1_ = new QLabel(ToQString(model_.Prompt.text), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setFont(Font(9.6));
    Place(*label1_, 105, 3990, 1890, 345);

    nameText_ = new QLineEdit(this);
    nameText_->setObjectName(QStringLiteral("NameText"));
    nameText_->setFont(Font(9.6));
    nameText_->setMaxLength(kInitialsLength);
    Place(*nameText_, ScoresDialog::kInitialsLeft, 3945, ScoresDialog::kInitialsWidth, 375);

    // OK is the default and the cancel button: Enter and Esc both click it.
    buttonOK_ = new QPushButton(ToQString(text::kOk), this);
    buttonOK_->setObjectName(QStringLiteral("ButtonOK"));
    buttonOK_->setDefault(true);
    connect(buttonOK_, &QPushButton::clicked, this, &FormScores::Confirm);
    setTabOrder(nameText_, buttonOK_);

    ShowModel();
    if (model_.Initials.visible) {
        nameText_->setFocus();
    } else {
        buttonOK_->setFocus();
    }
}

void FormScores::ShowModel() {
    noScores_->setVisible(!model_.TableShown());
    sorryBox_->setText(ToQString(model_.Sorry.text));
    sorryBox_->setVisible(model_.Sorry.visible);
    sorryBox_->raise();
    label1_->setVisible(model_.Prompt.visible);
    nameText_->setText(ToQString(model_.Initials.text));
    nameText_->setVisible(model_.Initials.visible);
    Place(*buttonOK_, model_.OkButtonLeft, kButtonTop, ScoresDialog::kOkButtonWidth, kButtonHeight);
    update();
}

void FormScores::Confirm() {
    model_.Initials.text = nameText_->text().toStdString();
    if (model_.Confirm()) {
        accept();
        return;
    }
    ShowModel();
    buttonOK_->setFocus();
}

// Esc acts exactly like OK; closing from the system menu records nothing.
void FormScores::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        buttonOK_->click();
        return;
    }
    GameDialog::keyPressEvent(event);
}

void FormScores::paintEvent(QPaintEvent* event) {
    GameDialog::paintEvent(event);
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawLine(twips_.ToDevicePixels(15, 2790, ratio), twips_.ToDevicePixels(3990, 2790, ratio));
    painter.drawLine(twips_.ToDevicePixels(-45, 3750, ratio), twips_.ToDevicePixels(3990, 3735, ratio));
    if (model_.TableShown()) PaintTable(painter);
}

void FormScores::PaintTable(QPainter& painter) {
    const QFont font = TableFont();
    const QFontMetricsF metrics(font);
    const ScoreTable table = model_.PrintScores(twips_.ToTwips(metrics.height()), [&](std::string_view text) {
        return twips_.ToTwips(metrics.horizontalAdvance(ToQString(text)));
    });
    const double ratio = devicePixelRatioF();
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const PrintedText& text : table.texts) {
        const QPointF top = twips_.ToDevicePixels(text.x, text.y, ratio);
        painter.drawText(QPointF(top.x(), top.y() + metrics.ascent()), ToQString(text.text));
    }
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    for (const GridLine& line : table.grid) {
        painter.drawLine(twips_.ToDevicePixels(line.x1, line.y1, ratio),
                         twips_.ToDevicePixels(line.x2, line.y2, ratio));
    }
}

}  // namespace zendrix::ui
