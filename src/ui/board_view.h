// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's surface: the light grey background with the 3D frames, the board with its
// grid, edge lines and five sticks, and the start-up prompt. Everything is painted from the
// state, so the surface survives being covered; a change repaints only what it touched.

#include <QTimer>
#include <QVariantAnimation>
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

    // The board's motions, drawn from the difference between the screen shown and the next: the
    // computer's stick slides from its old place to its new one, and the player's quarter turn or
    // mirror image turns the figure. The game never waits for them: a new figure, or a key or a
    // click, finishes a motion at once. Off, every screen shows at once.
    void SetMotion(bool on) { motionOn_ = on; }
    bool Moving() const { return motionKind_ != MotionKind::None; }
    void FinishMotion();
    static constexpr int kSlideMilliseconds = 250;
    static constexpr int kTurnMilliseconds = 170;
    // The running motion's clock: tests and the window's bench stop it at a frame of their choice.
    QVariantAnimation& MotionClock() { return motion_; }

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
    using Sticks = std::array<StickView, kSticks>;
    void StartMotion(const Screen& screen, const Sticks& before, bool turned, bool newComputerMove);
    bool StartSlide(const Sticks& before, const Ghost& ghost);
    bool StartTurn(const Sticks& before, Reoriented::Kind kind);
    void RunMotion(int milliseconds, QEasingCurve::Type easing);
    void StepMotion();
    StickView ShownStick(std::size_t i) const;  // where the stick is drawn now
    QRect MovingArea() const;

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
    uint32_t reorientations_ = 0;

    enum class MotionKind { None, Slide, Turn };
    bool motionOn_ = false;
    MotionKind motionKind_ = MotionKind::None;
    QVariantAnimation motion_;
    double progress_ = 1;  // of the motion, eased: 0 shows the figure before, 1 after
    Sticks motionFrom_{};   // the sticks as they stood before
    int slidingStick_ = -1;
    Reoriented::Kind turn_ = Reoriented::Kind::None;
    QPointF turnCentre_;    // twips: the middle of the figure before, which it turns about
    QPointF turnShift_;     // twips: how far the figure moved to the board's middle after its turn
    QRect movingArea_;      // what the last frame of the motion painted
    QString selectionWords_;
};

}  // namespace zendrix::ui
