// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A played card on its way from the row to the discards: its picture moves and shrinks over the
// window's controls, then goes. It takes no clicks: the controls under it still do.

#include <QPixmap>
#include <QVariantAnimation>
#include <QWidget>

namespace zendrix::ui {

class CardFlight : public QWidget {
    Q_OBJECT
public:
    explicit CardFlight(QWidget* parent);

    void Start(const QPixmap& card, QRect from, QRect to);
    bool Flying() const { return isVisible(); }
    void Finish();
    static constexpr int kMilliseconds = 250;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap card_;
    QVariantAnimation flight_;
};

}  // namespace zendrix::ui
