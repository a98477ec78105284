// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One card picture of the row: its background, and the scaled figure, the card back or a letter
// of the winner's banner, as the game's CardPicture describes it.

#include <QWidget>
#include <functional>

#include "game/present/screen.h"
#include "ui/twips.h"

namespace zendrix::ui {

class CardView : public QWidget {
    Q_OBJECT
public:
    CardView(int index, const Twips& twips, QWidget* parent);

    void SetPicture(const CardPicture& picture);
    const CardPicture& Picture() const { return picture_; }

    std::function<void(int index)> onClick;
    void Press();  // as a click: plays the card while it can be played

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintFigure(QPainter& painter) const;
    void PaintCardBack(QPainter& painter) const;
    void PaintLetter(QPainter& painter) const;

    int index_;
    const Twips& twips_;
    CardPicture picture_{};
    bool pressed_ = false;
};

}  // namespace zendrix::ui
