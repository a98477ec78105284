// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game keeps its texts as UTF-8 in standard strings; the widgets take QString, as plain text.

#include <QLabel>
#include <QString>
#include <string_view>

namespace zendrix::ui {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every label of the game: it shows its text as it is. Left to guess, a label takes a text that
// looks like markup for markup, and a saved game's date, a player's initials or a file's name may
// hold "<b>" or "<img src=...>", whose file it would then open.
inline QLabel* NewLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace zendrix::ui
