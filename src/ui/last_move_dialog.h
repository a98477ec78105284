// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Last Move dialog: the board before and after the computer's last turn, reduced, with the stick it
// moved in red.

#include <QWidget>

#include "game/present/last_move_dialog.h"
#include "ui/game_dialog.h"

namespace zendrix {
class Game;
}

namespace zendrix::ui {

// The pictures show the reduced figures larger than the layout's pictures, which were hard to read.
constexpr double kLastMoveMagnified = 1.6;
constexpr int kLastMoveShownSize = static_cast<int>(kLastMovePictureSize * kLastMoveMagnified);  // twips

// One light cyan picture with a single border; the drawing is kept, so it survives being covered.
class LastMovePicture : public QWidget {
    Q_OBJECT
public:
    LastMovePicture(const LastMoveDrawing& drawing, const Twips& twips, QWidget* parent);

    const LastMoveDrawing& Drawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LastMoveDrawing drawing_;
    const Twips& twips_;
};

class LastMoveDialog : public GameDialog {
    Q_OBJECT
public:
    LastMoveDialog(const Game& game, QWidget* parent, const Twips& twips = Twips::Screen());
};

}  // namespace zendrix::ui
