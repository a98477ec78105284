// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// zendrix-help-pictures OUTDIR: draws the help's pictures with the game's own board and card
// views, so that they always show what the game shows: one figure on the board, a stick move
// with its target, the quarter turn and the two mirror images, the card the figure matches, the
// marks of the computer's move, a refused place under the pointer and a hint. The classic look's
// go into OUTDIR, the light and the dark look's into OUTDIR/light and OUTDIR/dark.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/present/scaled_figure.h"
#include "game/present/screen.h"
#include "game/rules/board.h"
#include "ui/board_view.h"
#include "ui/card_view.h"
#include "ui/style.h"
#include "ui/twips.h"

namespace zendrix {
namespace {

// Twips of the board at 96 dots per inch, one and a half times the layout's size, so that the
// pictures read well beside the help's text.
const ui::Twips kTwips(96.0, 1.5);
constexpr int kMargin = 500;  // twips of board shown around the figure
constexpr int kMovedStick = 4;

Figure Example() {
    Board board(Figure{{{2000, 2500, 2000, 2000},
                        {2500, 3000, 2000, 2000},
                        {3000, 3000, 2000, 2500},
                        {3000, 3500, 2500, 2500},
                        {2000, 2000, 2000, 2500}}});
    board.Centre();
    return board.Sticks();
}

// Upright at the right end of the fourth stick: the figure stays connected.
FigureRow MoveTarget(const Figure& figure) {
    const FigureRow& end = figure[3];
    return {end[X2], end[X2], static_cast<int16_t>(end[Y1] - kGridStep), end[Y1]};
}

// Two grid steps above the first stick: apart from the figure, so a click there is refused.
FigureRow RefusedPlace(const Figure& figure) {
    FigureRow place = figure[0];
    place[Y1] = place[Y2] = static_cast<int16_t>(place[Y1] - 2 * kGridStep);
    return place;
}

Screen BoardScreen(const Figure& figure) {
    Screen screen;
    for (std::size_t i = 0; i < kSticks; ++i) {
        screen.sticks[i] = StickView{figure[i][X1], figure[i][Y1], figure[i][X2], figure[i][Y2], kBlack, true};
    }
    return screen;
}

TargetView Target(const FigureRow& place, bool refused) {
    return TargetView{place[X1], place[Y1], place[X2], place[Y2], true, refused};
}

// The part of the board around every stick and mark of the screen.
QRect Around(const Screen& screen) {
    int left = screen.boardWidth, top = screen.boardHeight, right = 0, bottom = 0;
    const auto take = [&](int x1, int y1, int x2, int y2) {
        left = std::min(left, x1), top = std::min(top, y1), right = std::max(right, x2), bottom = std::max(bottom, y2);
    };
    for (const StickView& stick : screen.sticks) take(stick.X1, stick.Y1, stick.X2, stick.Y2);
    const TargetView& target = screen.stickTarget;
    if (target.visible) take(target.X1, target.Y1, target.X2, target.Y2);
    const FigureRow& ghost = screen.ghost.place;
    if (screen.ghost.kind != GhostKind::None) take(ghost[X1], ghost[Y1], ghost[X2], ghost[Y2]);
    left = std::max(0, left - kMargin), top = std::max(0, top - kMargin);
    right = std::min(screen.boardWidth, right + kMargin), bottom = std::min(screen.boardHeight, bottom + kMargin);
    return kTwips.ToPixels(left, top, right - left, bottom - top);
}

bool SaveBoard(const Screen& screen, const QString& file) {
    ui::BoardView view(kTwips, nullptr);
    view.resize(kTwips.ToPixels(0, 0, screen.boardWidth, screen.boardHeight).size());
    view.SetBoard(screen);
    return view.grab(Around(screen)).save(file);
}

bool SaveCard(const Figure& figure, const QString& file) {
    CardPicture picture;
    picture.visible = picture.enabled = true;
    picture.background = kPlayerCardColour;
    const ScaledFigure scaled = ScaleFigure(figure, picture.width, picture.height);
    picture.content = CardContent::Drawing;
    picture.figure = scaled.figure;
    picture.offsetX = scaled.offsetX;
    picture.offsetY = scaled.offsetY;
    ui::CardView view(0, kTwips, nullptr);
    view.SetPicture(picture);
    return view.grab().save(file);
}

Screen Transformed(const Figure& figure, void (*transform)(Board&)) {
    Board board(figure);
    transform(board);
    return BoardScreen(board.Sticks());
}

Screen Marked(const Figure& figure, GhostKind kind, const FigureRow& ghost, const FigureRow& stickAt, Colour colour) {
    Figure marked = figure;
    marked[kMovedStick] = stickAt;
    Screen screen = BoardScreen(marked);
    screen.sticks[kMovedStick].colour = colour;
    screen.ghost = Ghost{kind, ghost, kMovedStick};
    return screen;
}

bool DrawAll(const QDir& out) {
    const Figure figure = Example();
    const FigureRow from = figure[kMovedStick];
    const FigureRow to = MoveTarget(figure);
    Screen move = BoardScreen(figure);
    move.sticks[kMovedStick].colour = kSelectedStickColour;
    move.stickTarget = Target(to, false);
    Screen refused = move;
    refused.stickTarget = Target(RefusedPlace(figure), true);
    return SaveBoard(BoardScreen(figure), out.filePath("figure.png")) && SaveBoard(move, out.filePath("move.png")) &&
           SaveBoard(refused, out.filePath("preview.png")) &&
           SaveBoard(Transformed(figure, [](Board& b) { b.Rotate(); }), out.filePath("rotate.png")) &&
           SaveBoard(Transformed(figure, [](Board& b) { b.Reflect(Mirror::LeftRight); }), out.filePath("h-flip.png")) &&
           SaveBoard(Transformed(figure, [](Board& b) { b.Reflect(Mirror::TopBottom); }), out.filePath("v-flip.png")) &&
           SaveCard(figure, out.filePath("card.png")) &&
           SaveBoard(Marked(figure, GhostKind::ComputerMove, from, to, kMovedStickColour),
                     out.filePath("computer-move.png")) &&
           SaveBoard(Marked(figure, GhostKind::Hint, to, from, kHintStickColour), out.filePath("hint.png"));
}

// Each look's pictures, in the folder the help window looks for them in.
bool DrawEveryLook(const QDir& out) {
    for (const auto& [look, folder] : {std::pair{ui::BoardLook::Classic, "."}, std::pair{ui::BoardLook::Light, "light"},
                                       std::pair{ui::BoardLook::Dark, "dark"}}) {
        ui::ShowLook(look);
        const QDir pictures(out.filePath(QString::fromLatin1(folder)));
        if (!pictures.mkpath(QStringLiteral(".")) || !DrawAll(pictures)) return false;
    }
    return true;
}

}  // namespace
}  // namespace zendrix

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: zendrix-help-pictures OUTDIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!zendrix::DrawEveryLook(out)) {
        std::fprintf(stderr, "zendrix-help-pictures: cannot write the pictures in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
