// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/figure.h"

#include <algorithm>
#include <limits>

namespace zendrix {

// Coordinates come from 4-character fields (-999..9999), so the values of one figure lie within
// 10998 of each other. Normalising keeps that spread and starts it at 0, a transform maps v to
// W - v or leaves it, and centring adds an offset smaller than the board: every result stays well
// inside the 16-bit range. The arithmetic is done in int and only the result is narrowed; holding
// it in range keeps even a hand-made figure from wrapping.
int16_t ToCoordinate(int value) {
    return static_cast<int16_t>(
        std::clamp<int>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

void NormalizeFigure(Figure& figure) {
    int smallestX1 = 32767;
    int smallestY1 = 32767;
    for (const FigureRow& row : figure) {
        if (row[X1] < smallestX1) smallestX1 = row[X1];
        if (row[Y1] < smallestY1) smallestY1 = row[Y1];
    }
    for (FigureRow& row : figure) {
        row[X1] = ToCoordinate(row[X1] - smallestX1);
        row[X2] = ToCoordinate(row[X2] - smallestX1);
        row[Y1] = ToCoordinate(row[Y1] - smallestY1);
        row[Y2] = ToCoordinate(row[Y2] - smallestY1);
    }
}

namespace {

// The first row of b equal to row, column by column; kSticks when there is none.
int FindEqualRow(const FigureRow& row, const Figure& b) {
    for (int j = 0; j < kSticks; ++j) {
        if (b[j] == row) return j;
    }
    return kSticks;
}

}  // namespace

bool FiguresEqual(const Figure& a, const Figure& b) {
    int found = 0;
    for (int i = 0; i < kSticks; ++i) {
        if (FindEqualRow(a[i], b) < kSticks) ++found;
        if (found < i + 1) return false;
    }
    return found == kSticks;
}

void QuarterTurn(FigureRow& row, int boardWidth) {
    const FigureRow old = row;
    row[X1] = ToCoordinate(boardWidth - old[Y2]);
    row[X2] = ToCoordinate(boardWidth - old[Y1]);
    row[Y1] = old[X1];
    row[Y2] = old[X2];
}

void MirrorTopBottom(FigureRow& row, int boardHeight) {
    const int y1 = row[Y1];
    row[Y1] = ToCoordinate(boardHeight - row[Y2]);
    row[Y2] = ToCoordinate(boardHeight - y1);
}

void MirrorLeftRight(FigureRow& row, int boardWidth) {
    const int x1 = row[X1];
    row[X1] = ToCoordinate(boardWidth - row[X2]);
    row[X2] = ToCoordinate(boardWidth - x1);
}

void QuarterTurn(Figure& figure, int boardWidth) {
    for (FigureRow& row : figure) QuarterTurn(row, boardWidth);
}

void MirrorTopBottom(Figure& figure, int boardHeight) {
    for (FigureRow& row : figure) MirrorTopBottom(row, boardHeight);
}

void MirrorLeftRight(Figure& figure, int boardWidth) {
    for (FigureRow& row : figure) MirrorLeftRight(row, boardWidth);
}

Bounds FigureBounds(const Figure& figure) {
    Bounds bounds;
    for (const FigureRow& row : figure) {
        if (row[X1] < bounds.minX1) bounds.minX1 = row[X1];
        if (row[Y1] < bounds.minY1) bounds.minY1 = row[Y1];
        if (row[X2] > bounds.maxX2) bounds.maxX2 = row[X2];
        if (row[Y2] > bounds.maxY2) bounds.maxY2 = row[Y2];
    }
    return bounds;
}

bool HasRepeatedRow(const Figure& figure) {
    for (int i = 0; i < kSticks; ++i) {
        for (int j = i + 1; j < kSticks; ++j) {
            if (figure[i] == figure[j]) return true;
        }
    }
    return false;
}

namespace {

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

bool IsUnitStickOnGrid(const FigureRow& stick, int boardWidth, int boardHeight) {
    for (const int16_t value : stick) {
        if (value % kGridStep != 0) return false;
    }
    const bool inside = stick[X1] >= 0 && stick[X2] <= boardWidth && stick[Y1] >= 0 && stick[Y2] <= boardHeight;
    const int width = stick[X2] - stick[X1];
    const int height = stick[Y2] - stick[Y1];
    return inside && ((width == kGridStep && height == 0) || (width == 0 && height == kGridStep));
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

bool IsBoardFigure(const Figure& figure, int boardWidth, int boardHeight) {
    for (const FigureRow& stick : figure) {
        if (!IsUnitStickOnGrid(stick, boardWidth, boardHeight)) return false;
    }
    return !HasRepeatedRow(figure) && CheckCandidateConnected(figure);
}

}  // namespace zendrix
