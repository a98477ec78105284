// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's surface: the light grey background with the 3D frames, the board with its
// grid, edge lines and five sticks, and the start-up prompt. Everything is painted from the
// state, so the surface survives being covered; a change repaints only what it touched.

#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "game/flows/game.h"
#include "game/rules/board.h"
#include "ui/twips.h"

namespace zendrix::ui {

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const Twips& twips, QWidget* parent);

    void SetBoard(const Screen& screen);
    // What a screen reader says: the selection's words, and the board's words that begin with them.
    void SetWords(const QString& selection, const QString& board);
    const QString& SelectionWords() const { return selectionWords_; }

    std::function<void(MouseButton, float x, float y)> onMouseDown;  // twips of the client area
    std::function<void(float x, float y)> onPointerMoved;
    std::function<void()> onPointerLeft;

    // How long a refused place shows on the board.
    static constexpr int kRefusalMilliseconds = 600;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRect StickRect(const StickView& stick) const;
    QRect TargetRect(const TargetView& target) const;
    QRect PromptRect() const;
    QFont PromptFont() const;
    // The grid in whole device pixels: lines of one width at rounded places, so that every
    // square is as wide and as tall as the next to a pixel at any scale. The last place of each
    // direction is the line after the last square, where the grey edge begins.
    struct Grid {
        std::vector<int> across;  // the first pixel of each upright line
        std::vector<int> down;    // the first pixel of each lying line
        int line;                 // a grid line's width
        int edge;                 // the grey edges' width
        int frame;                // the window's outline, left alone
        double ratio;
    };
    Grid GridAt() const;
    void PaintGrid(QPainter& painter, const Grid& grid) const;
    void PaintEdges(QPainter& painter, const Grid& grid) const;
    double StickPen(Colour colour) const;
    void PaintSticks(QPainter& painter, const QRegion& area) const;
    void PaintTarget(QPainter& painter) const;
    void PaintGhost(QPainter& painter, const TargetView& place, Colour colour) const;
    void PaintRefusedPlace(QPainter& painter, const TargetView& place, double opacity) const;
    void ShowRefusal(const RefusalView& refusal);
    void PaintPrompt(QPainter& painter, const QRegion& area) const;
    QRect FocusFrameRect() const;
    void PaintFocusFrame(QPainter& painter, const QRegion& area) const;
    QPointF ToPaint(double x, double y) const;

    const Twips& twips_;
    std::array<StickView, kSticks> sticks_{};
    TargetView target_{};
    Ghost ghost_{};
    TargetView refusal_{};  // the last refused place while it shows
    uint32_t refusals_ = 0;
    QTimer refusalTimer_;
    int boardWidth_ = 5000;
    int boardHeight_ = 5000;
    bool promptShown_ = false;
    bool playHidden_ = false;  // a paused turn: no sticks, no target, no marks
    QString selectionWords_;
};

}  // namespace zendrix::ui
