// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/deal_number_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/present/texts.h"
#include "ui/qt_text.h"

namespace zendrix::ui {

namespace {

// The size the dialog has at least, in twips; the layout makes it larger where its texts need it.
constexpr int kWidth = 4668;
constexpr int kHeight = 1800;
constexpr int kFieldWidth = 1500;  // eight digits and room to spare
// Longer than any deal number, so that a number typed too long is refused in words rather than cut.
constexpr int kFieldLength = 12;

}  // namespace

DealNumberDialog::DealNumberDialog(Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kDealNumberTitle), kWidth, kHeight), model_(game) {
    setObjectName(QStringLiteral("dealNumberDialog"));

    auto* explanation = NewLabel(ToQString(text::kDealNumberExplained), this);
    explanation->setObjectName(QStringLiteral("explanationLabel"));
    explanation->setWordWrap(true);
    explanation->setMinimumWidth(twips_.ToPixels(kWidth - 2 * 180));

    auto* caption = NewLabel(ToQString(text::kDealNumberCaption), this);
    caption->setObjectName(QStringLiteral("numberCaption"));
    numberField_ = new QLineEdit(this);
    numberField_->setObjectName(QStringLiteral("numberField"));
    numberField_->setMaxLength(kFieldLength);
    numberField_->setFixedWidth(twips_.ToPixels(kFieldWidth));
    numberField_->setText(QString::fromStdString(model_.typed));
    caption->setBuddy(numberField_);
    connect(numberField_, &QLineEdit::textEdited, this,
            [this](const QString& typed) { model_.typed = typed.toStdString(); });
    auto* field = new QHBoxLayout;
    field->addWidget(caption);
    field->addWidget(numberField_);
    field->addStretch();

    auto* ok = new QPushButton(ToQString(text::kOk), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &DealNumberDialog::Confirm);
    // Esc rejects the dialog, as the Cancel button does.
    auto* cancel = new QPushButton(ToQString(text::kCancel), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* whole = new QVBoxLayout;
    whole->addWidget(explanation);
    whole->addLayout(field);
    whole->addStretch();
    whole->addLayout(buttons);
    UseLayout(*whole);
    // Typing replaces the number shown; Enter clicks OK, the default button.
    numberField_->selectAll();
    numberField_->setFocus();
}

void DealNumberDialog::Confirm() {
    if (model_.Confirm()) done(kDialogGoesOn);
}

}  // namespace zendrix::ui
