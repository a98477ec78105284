// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the shipped settings file: the default options and the shape table, which holds every
// connected figure of five unit sticks on the square grid once, up to turning and mirroring.
// Usage: zendrix-make-shapes resources/zendrix.INI

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <utility>
#include <vector>

#include "game/rules/board.h"
#include "game/rules/shapes.h"

namespace {

using namespace zendrix;

// Sticks as figure rows, sorted and shifted so that the smallest X1 and Y1 are 0.
using Sticks = std::vector<FigureRow>;

FigureRow Horizontal(int x, int y) {
    return {ToCoordinate(x), ToCoordinate(x + kGridStep), ToCoordinate(y), ToCoordinate(y)};
}
FigureRow Vertical(int x, int y) {
    return {ToCoordinate(x), ToCoordinate(x), ToCoordinate(y), ToCoordinate(y + kGridStep)};
}

// The game's normal form, sorted. Rows beyond the figure's size repeat its first stick, which
// leaves the smallest X1 and Y1 alone.
Sticks Normalized(const Sticks& sticks) {
    Figure figure{};
    figure.fill(sticks.front());
    std::copy(sticks.begin(), sticks.end(), figure.begin());
    NormalizeFigure(figure);
    Sticks normal(figure.begin(), figure.begin() + static_cast<std::ptrdiff_t>(sticks.size()));
    std::sort(normal.begin(), normal.end());
    return normal;
}

// The eight unit sticks that share an end with the given one (itself among them).
std::vector<FigureRow> SticksAtEnds(const FigureRow& stick) {
    std::vector<FigureRow> touching;
    for (const auto& [x, y] : {std::pair<int, int>{stick[X1], stick[Y1]}, {stick[X2], stick[Y2]}}) {
        touching.insert(touching.end(),
                        {Horizontal(x, y), Horizontal(x - kGridStep, y), Vertical(x, y), Vertical(x, y - kGridStep)});
    }
    return touching;
}

// Every connected figure of n unit sticks in every position, one per translate.
std::set<Sticks> FixedFigures(std::size_t n) {
    std::set<Sticks> figures{{Horizontal(0, 0)}};
    for (std::size_t size = 1; size < n; ++size) {
        std::set<Sticks> larger;
        for (const Sticks& figure : figures) {
            for (const FigureRow& stick : figure) {
                for (const FigureRow& added : SticksAtEnds(stick)) {
                    if (std::find(figure.begin(), figure.end(), added) != figure.end()) continue;
                    Sticks grown = figure;
                    grown.push_back(added);
                    larger.insert(Normalized(grown));
                }
            }
        }
        figures = std::move(larger);
    }
    return figures;
}

Figure AsFigure(const Sticks& sticks) {
    Figure figure{};
    std::copy(sticks.begin(), sticks.end(), figure.begin());
    return figure;
}

// The shape's one representative: of its eight orientations lying at least as wide as high,
// the smallest in row order. Turns and mirrors are the game's own.
Sticks Representative(const Sticks& sticks) {
    const int boardWidth = kBoardWidth;
    std::vector<Sticks> lying;
    Figure figure = AsFigure(sticks);
    for (int side = 0; side < 2; ++side) {
        for (int turn = 0; turn < 4; ++turn) {
            const Bounds bounds = FigureBounds(figure);
            if (bounds.maxX2 - bounds.minX1 >= bounds.maxY2 - bounds.minY1) {
                lying.push_back(Normalized(Sticks(figure.begin(), figure.end())));
            }
            QuarterTurn(figure, boardWidth);
        }
        MirrorLeftRight(figure, boardWidth);
    }
    return *std::min_element(lying.begin(), lying.end());
}

// The smaller the box around a shape, the earlier it comes.
bool MoreCompact(const Sticks& a, const Sticks& b) {
    auto extent = [](const Sticks& sticks) {
        const Bounds bounds = FigureBounds(AsFigure(sticks));
        return bounds.maxX2 + bounds.maxY2;
    };
    return std::pair(extent(a), a) < std::pair(extent(b), b);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zendrix-make-shapes FILE.INI\n";
        return 2;
    }
    std::set<Sticks> shapeSet;
    for (const Sticks& figure : FixedFigures(kSticks)) shapeSet.insert(Representative(figure));
    std::vector<Sticks> shapes(shapeSet.begin(), shapeSet.end());
    std::sort(shapes.begin(), shapes.end(), MoreCompact);
    if (shapes.size() != kMaxShapes) {
        std::cerr << "found " << shapes.size() << " shapes instead of " << kMaxShapes << "\n";
        return 1;
    }

    std::ofstream file(argv[1], std::ios::binary);
    file << "[Zendrix]\nTimer=0\nDebug=No\nWatch=No\nConfirm=YES\n\n[" << kShapesSection << "]\n";
    Board board;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        board.SetFigure(AsFigure(shapes[k]));
        board.Centre();
        file << ShapeKey(static_cast<int>(k) + 1) << '=' << WriteFigureRecord(board.Sticks()) << '\n';
    }
    file.close();
    if (!file) {
        std::cerr << "could not write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
