// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the program's name and version and four facts about the running system.

#include "ui/game_dialog.h"
#include "ui/twips.h"

class QLabel;

namespace zendrix::ui {

// Set on a label that shows the system's own words (its name, its processor's), which no
// catalogue translates.
constexpr char kSystemsOwnWords[] = "systemsOwnWords";

class AboutBox : public GameDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent, const Twips& twips = Twips::Screen());

private:
    QLabel* AddLabel(const char* name, QRect twipsRect, Qt::Alignment alignment, const QString& text);
    QWidget* AddFrame(const char* name, QRect twipsRect);
};

}  // namespace zendrix::ui
