// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one layout of five sticks used by the board, the shapes, the cards, the undo snapshot,
// the computer's trial figures and the last-move record.

#include <array>
#include <cstdint>

namespace zendrix {

// Columns of a figure row: both x values first, then both y values.
enum FigureColumn : int { X1 = 0, X2 = 1, Y1 = 2, Y2 = 3 };

constexpr int kSticks = 5;
constexpr int kGridStep = 500;

using FigureRow = std::array<int16_t, 4>;
using Figure = std::array<FigureRow, kSticks>;


// A coordinate computed in int, held in the 16-bit range of a figure.
int16_t ToCoordinate(int value);

// Shift a figure so that its smallest X1 and smallest Y1 are 0.
void NormalizeFigure(Figure& figure);

// Two figures in normal form: every row of a finds an equal row in b.
bool FiguresEqual(const Figure& a, const Figure& b);

// Two sticks lie on one place.
bool HasRepeatedRow(const Figure& figure);

// The transforms shared by the player's buttons and the computer's search (no centring). The
// quarter turn is clockwise as the board shows it (y grows downwards). One row is transformed
// as it would be within its figure.
void QuarterTurn(FigureRow& row, int boardWidth);
void MirrorTopBottom(FigureRow& row, int boardHeight);
void MirrorLeftRight(FigureRow& row, int boardWidth);
void QuarterTurn(Figure& figure, int boardWidth);
void MirrorTopBottom(Figure& figure, int boardHeight);  // mode 0
void MirrorLeftRight(Figure& figure, int boardWidth);   // mode 1

// (contact sum, free ends) of the connected figures of five unit sticks, searched from row 0.
using SignatureTable = std::array<std::array<int, 2>, kSticks>;
constexpr SignatureTable kFigureSignatures{{{10, 3}, {12, 1}, {12, 4}, {8, 2}, {14, 4}}};

// Connectivity of a figure held in a table; the rule of the board's own test.
bool CheckCandidateConnected(const Figure& figure, const SignatureTable& signatures = kFigureSignatures);

// A figure the board can hold: five different unit sticks on the grid, inside the board
// (0 to boardWidth, 0 to boardHeight), connected by the board's rule.
bool IsBoardFigure(const Figure& figure, int boardWidth, int boardHeight);

struct Bounds {
    int minX1 = 32767;
    int minY1 = 32767;
    int maxX2 = 0;
    int maxY2 = 0;
};
Bounds FigureBounds(const Figure& figure);

}  // namespace zendrix
