// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scores_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "game/present/texts.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

// Twips, like the layout's other measures. The top and height of OK are fixed here, while its left
// edge comes from the model and may change with each ShowModel.
constexpr int kButtonTop = 3930;
constexpr int kButtonHeight = 390;
constexpr int kInitialsLength = 3;

QLabel* WrappedLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = NewLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

// Builds the widgets once, hidden or not, and leaves their texts and visibility to ShowModel,
// which touches nearly all of them and so must come after the last one is made. The widgets are
// children of the dialog, so Qt deletes them with it and the raw pointers need no clean-up.
ScoresDialog::ScoresDialog(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kTopTenTitle), Model::kWidth, Model::kHeight),
      model_(game) {
    setObjectName(QStringLiteral("scoresDialog"));

    Place(*WrappedLabel(ToQString(text::kTopTenExplained),
                        "explanationLabel", this),
          75, 2835, 3855, 870);

    noScoresLabel_ = WrappedLabel(QString(), "noScoresLabel", this);
    noScoresLabel_->setAlignment(Qt::AlignCenter);
    Place(*noScoresLabel_, 300, 900, Model::kWidth - 600, 900);

    // The red message lies over the explanation and hides it.
    notQualifiedLabel_ = WrappedLabel(QString(), "notQualifiedLabel", this);
    QPalette red = notQualifiedLabel_->palette();
    // A plain red may be too faint on a dark window or too close to a tinted one, so LegibleInk
    // moves it towards the normal text colour until it can be read.
    red.setColor(QPalette::WindowText,
                 LegibleInk(ToQColor(kRed), red.color(QPalette::Window), red.color(QPalette::WindowText)));
    notQualifiedLabel_->setPalette(red);
    // A label paints no background by default, and the explanation would show through the message.
    // The label reaches 15 twips past the explanation on each side: 60 to 3945 across against 75
    // to 3930, and 2820 to 3720 down against 2835 to 3705.
    notQualifiedLabel_->setAutoFillBackground(true);
    Place(*notQualifiedLabel_, 60, 2820, 3885, 900);

    initialsCaption_ = NewLabel(ToQString(model_.Prompt.text), this);
    initialsCaption_->setObjectName(QStringLiteral("initialsCaption"));
    initialsCaption_->setFont(Font(9.6));
    Place(*initialsCaption_, 105, 3990, 1890, 345);

    initialsField_ = new QLineEdit(this);
    initialsField_->setObjectName(QStringLiteral("initialsField"));
    initialsField_->setFont(Font(9.6));
    initialsField_->setMaxLength(kInitialsLength);
    Place(*initialsField_, Model::kInitialsLeft, 3945, Model::kInitialsWidth, 375);

    // OK is the default and the cancel button: Enter and Esc both click it.
    okButton_ = new QPushButton(ToQString(text::kOk), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &ScoresDialog::Confirm);
    setTabOrder(initialsField_, okButton_);

    ShowModel();
    // Follows ShowModel, which has just shown or hidden the field by the same flag; a hidden field
    // could not take the typing.
    if (model_.Initials.visible) {
        initialsField_->setFocus();
    } else {
        okButton_->setFocus();
    }
}

// Copies the model's state into the widgets, at construction and again when Confirm leaves the
// dialog open. The model is the source, so whatever stands in the initials field is replaced by
// the model's text.
void ScoresDialog::ShowModel() {
    // The first win finds the list empty: it asks for the initials of the list's first score.
    noScoresLabel_->setText(ToQString(model_.Initials.visible ? text::kFirstScore : text::kNoScoresYet));
    noScoresLabel_->setVisible(!model_.TableShown());
    notQualifiedLabel_->setText(ToQString(model_.Sorry.text));
    notQualifiedLabel_->setVisible(model_.Sorry.visible);
    notQualifiedLabel_->raise();
    initialsCaption_->setVisible(model_.Prompt.visible);
    initialsField_->setText(ToQString(model_.Initials.text));
    initialsField_->setVisible(model_.Initials.visible);
    Place(*okButton_, model_.OkButtonLeft, kButtonTop, Model::kOkButtonWidth, kButtonHeight);
    // The table is painted, not made of widgets, so a change in the model shows only after a
    // repaint.
    update();
}

void ScoresDialog::Confirm() {
    // The model does not watch the field, so the typed text must be handed over before it is asked
    // to confirm. The string is UTF-8, where three characters may take more than three bytes.
    model_.Initials.text = initialsField_->text().toStdString();
    // True closes the dialog as accepted. False keeps it open on the model's new state, with the
    // focus on OK so that the next Enter or Esc confirms again.
    if (model_.Confirm()) {
        accept();
        return;
    }
    ShowModel();
    okButton_->setFocus();
}

// Esc acts exactly like OK; closing from the system menu records nothing.
void ScoresDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog answers Esc with reject(), which would pass Confirm by; click() takes the same path
    // as the mouse. Esc with a modifier goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton_->click();
        return;
    }
    GameDialog::keyPressEvent(event);
}

void ScoresDialog::paintEvent(QPaintEvent* event) {
    GameDialog::paintEvent(event);
    QPainter painter(this);
    const double ratio = devicePixelRatioF();
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawLine(twips_.ToDevicePixels(15, 2790, ratio), twips_.ToDevicePixels(3990, 2790, ratio));
    // Level across the window: the layout's slope of 15 twips drew it in steps.
    painter.drawLine(twips_.ToDevicePixels(-45, 3750, ratio), twips_.ToDevicePixels(3990, 3750, ratio));
    if (model_.TableShown()) PaintTable(painter);
}

// The model places the table in twips but knows nothing of fonts, so it is given the line height
// and a function that measures a text's width, both turned into twips. What comes back is a list
// of texts and lines, which only need converting to pixels.
void ScoresDialog::PaintTable(QPainter& painter) {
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
        // drawText takes the baseline at this point, while the model gives the top of the text;
        // the ascent makes up the difference.
        painter.drawText(QPointF(top.x(), top.y() + metrics.ascent()), ToQString(text.text));
    }
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    for (const GridLine& line : table.grid) {
        painter.drawLine(twips_.ToDevicePixels(line.x1, line.y1, ratio),
                         twips_.ToDevicePixels(line.x2, line.y2, ratio));
    }
}

}  // namespace zendrix::ui
