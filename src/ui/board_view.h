#pragma once
// The main window's surface: the light grey background with the 3D frames, the board with its
// grid, edge lines and five sticks, and the start-up prompt. Everything is painted from the
// state, so the surface survives being covered; a change repaints only what it touched.

#include <QWidget>
#include <array>
#include <functional>

#include "game/board.h"
#include "game/game.h"
#include "ui/twips.h"

namespace zendrix::ui {

class BoardView : public QWidget {
    Q_OBJECT
public:
    BoardView(const Twips& twips, QWidget* parent);

    void SetBoard(const Board& board, bool promptShown);

    std::function<void(MouseButton, float x, float y)> onMouseDown;  // twips of the client area

    static constexpr char kPrompt[] = "Click on Game/Deal to start the game";

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect StickRect(const StickLine& stick) const;
    QRect PromptRect() const;
    QFont PromptFont() const;
    void PaintGrid(QPainter& painter) const;
    void PaintEdges(QPainter& painter) const;
    void PaintSticks(QPainter& painter) const;
    void PaintPrompt(QPainter& painter) const;
    QPointF ToPaint(double x, double y) const;

    const Twips& twips_;
    std::array<StickLine, kSticks> sticks_{};
    int boardWidth_ = 5000;
    int boardHeight_ = 5000;
    bool promptShown_ = false;
};

}  // namespace zendrix::ui
