// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FormScores: the top-ten list, with the initials row when a winning score qualifies.

#include "game/scores_dialog.h"
#include "ui/dialog_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class FormScores : public GameDialog {
    Q_OBJECT
public:
    FormScores(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

    QFont TableFont() const { return Font(8.25); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();
    void Confirm();
    void PaintTable(QPainter& painter);

    ScoresDialog model_;
    QLabel* noScores_;
    QLabel* sorryBox_;
    QLabel* label1_;
    QLineEdit* nameText_;
    QPushButton* buttonOK_;
};

}  // namespace zendrix::ui
