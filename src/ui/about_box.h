// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the program's name and version and four facts about the running system.

#include <QDialog>

#include "ui/twips.h"

class QLabel;

namespace zendrix::ui {

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent, const Twips& twips = Twips::Screen());

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* AddLabel(const char* name, QRect twipsRect, Qt::Alignment alignment, const QString& text);
    QWidget* AddFrame(const char* name, QRect twipsRect);

    const Twips twips_;
};

}  // namespace zendrix::ui
