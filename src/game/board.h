#pragma once
// The board with its five sticks: hit boxes, connectivity, centring, quarter turn and mirrors.

#include <array>

#include "core/figure.h"  // also SignatureTable and CheckCandidateConnected

namespace zendrix {

struct StickLine {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    Colour colour = kBlack;
    bool visible = true;
};

struct HitBox {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct Board {
    int BoardWidth = 5000;
    int BoardHeight = 5000;
    std::array<StickLine, kSticks> Stick{};
    std::array<HitBox, kSticks> StickHitBox{};
    SignatureTable FigureSignatures = kFigureSignatures;
    bool FigureConnected = false;
    int HitStick = 0;  // 1-based, 0 = none

    Figure ToFigure() const;                 // columns X1, X2, Y1, Y2 of Stick(0..4)
    void SetFigure(const Figure& figure);    // positions and hit boxes; colours and visibility stay

    void UpdateStickHitBoxes();
    void FindStickAt(float x, float y);      // sets HitStick
    void CheckFigureConnected();             // sets FigureConnected
    Bounds FigureBounds() const;
    void CenterFigure();                     // the caller skips it while the computer thinks
    void RotateBoard();                      // quarter turn, then CenterFigure
    void FlipBoard(int mode);                // 0 top-bottom, 1 left-right, then CenterFigure
    void PlaceShape(const Figure& shape);    // the table's coordinates, no centring, no check
};

}  // namespace zendrix
