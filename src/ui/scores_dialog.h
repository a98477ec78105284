// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Top Ten dialog: the top-ten list, with the initials row when a winning score qualifies.

#include "game/present/scores_dialog.h"
#include "ui/game_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class ScoresDialog : public GameDialog {
    Q_OBJECT
public:
    ScoresDialog(Game& game, QWidget* parent, const Twips& twips = Twips::Screen());

    QFont TableFont() const { return Font(8.25); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ShowModel();
    void Confirm();
    void PaintTable(QPainter& painter);

    using Model = zendrix::ScoresDialog;

    Model model_;
    QLabel* noScoresLabel_;
    QLabel* notQualifiedLabel_;
    QLabel* initialsCaption_;
    QLineEdit* initialsField_;
    QPushButton* okButton_;
};

}  // namespace zendrix::ui
