#include "game/board.h"

#include <algorithm>

namespace zendrix {

namespace {

constexpr int kHitMargin = 45;

struct EndContacts {
    int end0 = 0;
    int end1 = 0;
};

bool IsHorizontal(const FigureRow& stick) { return stick[X1] != stick[X2]; }

// The contacts that stick j adds to the two ends of stick i; every other stick with an end on
// the same grid point counts once.
EndContacts ContactsOf(const FigureRow& i, const FigureRow& j) {
    const int x1 = i[X1], x2 = i[X2], y1 = i[Y1], y2 = i[Y2];
    const int p1 = j[X1], p2 = j[X2], q1 = j[Y1], q2 = j[Y2];
    const bool h = IsHorizontal(i);
    const bool g = IsHorizontal(j);
    EndContacts contacts;
    if (h && g) {
        contacts.end0 = x1 == p2 && y1 == q1;
        contacts.end1 = x2 == p1 && y1 == q1;
    } else if (h) {
        contacts.end0 = x1 == p1 && (y1 == q1 || y1 == q2);
        contacts.end1 = x2 == p1 && (y1 == q1 || y1 == q2);
    } else if (!g) {
        contacts.end0 = y1 == q2 && x1 == p1;
        contacts.end1 = y2 == q1 && x1 == p1;
    } else {
        contacts.end0 = (x1 == p1 || x1 == p2) && y1 == q1;
        contacts.end1 = (x1 == p1 || x1 == p2) && y2 == q2;
    }
    return contacts;
}

}  // namespace

bool CheckCandidateConnected(const Figure& figure, const SignatureTable& signatures) {
    std::array<EndContacts, kSticks> endContacts{};
    for (int i = 0; i < kSticks; ++i) {
        for (int j = 0; j < kSticks; ++j) {
            if (j == i) continue;
            const EndContacts added = ContactsOf(figure[i], figure[j]);
            endContacts[i].end0 += added.end0;
            endContacts[i].end1 += added.end1;
        }
    }
    int contactSum = 0;
    int freeEnds = 0;
    for (const EndContacts& ends : endContacts) {
        if (ends.end0 == 0 && ends.end1 == 0) return false;  // a lone stick
        freeEnds += (ends.end0 == 0) + (ends.end1 == 0);
        contactSum += ends.end0 + ends.end1;
    }
    const std::array<int, 2> signature{contactSum, freeEnds};
    return std::find(signatures.begin(), signatures.end(), signature) != signatures.end();
}

void Board::SetFigure(const Figure& figure) {
    sticks_ = figure;
    for (int i = 0; i < kSticks; ++i) {
        const FigureRow& stick = sticks_[i];
        hitBoxes_[i] = {static_cast<float>(stick[X1] - kHitMargin), static_cast<float>(stick[X2] + kHitMargin),
                        static_cast<float>(stick[Y1] - kHitMargin), static_cast<float>(stick[Y2] + kHitMargin)};
    }
}

void Board::MoveStick(int stick, const FigureRow& place) {
    Figure figure = sticks_;
    figure[static_cast<std::size_t>(stick)] = place;
    SetFigure(figure);
}

int Board::StickAt(float x, float y) const {
    for (int i = 0; i < kSticks; ++i) {
        const HitBox& box = hitBoxes_[i];
        if (box.left < x && x < box.right && box.top < y && y < box.bottom) return i;
    }
    return kNoStick;
}

namespace {

// Half the free space, remainder dropped; an offset off the grid moves half a cell on.
int CentringOffset(int boardSize, int figureSize) {
    int offset = (boardSize - figureSize) / 2;
    if (offset % kGridStep != 0) offset += kGridStep / 2;
    return offset;
}

}  // namespace

void Board::Centre() {
    Figure figure = sticks_;
    const Bounds bounds = zendrix::FigureBounds(figure);
    const int offsetX = CentringOffset(kBoardWidth, bounds.maxX2 - bounds.minX1);
    const int offsetY = CentringOffset(kBoardHeight, bounds.maxY2 - bounds.minY1);
    NormalizeFigure(figure);
    for (FigureRow& row : figure) {
        row[X1] = ToCoordinate(row[X1] + offsetX);
        row[X2] = ToCoordinate(row[X2] + offsetX);
        row[Y1] = ToCoordinate(row[Y1] + offsetY);
        row[Y2] = ToCoordinate(row[Y2] + offsetY);
    }
    SetFigure(figure);
}

void Board::Rotate() {
    Figure figure = sticks_;
    QuarterTurn(figure, kBoardWidth);
    SetFigure(figure);
    Centre();
}

void Board::Reflect(Mirror mirror) {
    Figure figure = sticks_;
    if (mirror == Mirror::TopBottom) MirrorTopBottom(figure, kBoardHeight);
    if (mirror == Mirror::LeftRight) MirrorLeftRight(figure, kBoardWidth);
    SetFigure(figure);
    Centre();
}

}  // namespace zendrix
