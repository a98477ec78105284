// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/result_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/game.h"
#include "game/result_texts.h"
#include "ui/qt_text.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

// The size the dialog has at least, in twips; the layout makes it larger where its texts need it.
constexpr int kWidth = 5400;
constexpr int kHeight = 1200;

QLabel* Line(const std::string& text, const char* name, QWidget* parent) {
    auto* label = NewLabel(ToQString(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

}  // namespace

ResultDialog::ResultDialog(const Game& game, QWidget* parent, const Twips& twips)
    : GameDialog(parent, twips, ToQString(text::kResultTitle), kWidth, kHeight) {
    setObjectName(QStringLiteral("resultDialog"));
    auto* whole = new QVBoxLayout;
    if (const std::optional<GameResult>& result = game.LastResult()) {
        QLabel* headline = Line(ResultHeadline(*result), "headlineLabel", this);
        headline->setFont(Font(kLayoutPoints * 1.25, true));
        whole->addWidget(headline);
        for (const std::string& detail : ResultDetails(*result)) whole->addWidget(Line(detail, "detailLabel", this));
    }
    whole->addStretch();

    auto* dealAgain = new QPushButton(ToQString(text::kDealAgain), this);
    dealAgain->setObjectName(QStringLiteral("dealAgainButton"));
    dealAgain->setDefault(true);
    connect(dealAgain, &QPushButton::clicked, this, [this] { done(kDialogGoesOn); });
    auto* close = new QPushButton(ToQString(text::kClose), this);
    close->setObjectName(QStringLiteral("closeButton"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(dealAgain);
    buttons->addWidget(close);
    whole->addLayout(buttons);
    UseLayout(*whole);
    dealAgain->setFocus();
}

}  // namespace zendrix::ui
