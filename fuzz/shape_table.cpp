// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LoadShapeTable on any settings file, and every loaded shape through what the game does with a
// shape: the board, its transforms and connectivity, the card drawing, the computer's search and
// the record written into a saved game.

#include <algorithm>
#include <string>
#include <string_view>

#include "game/computer/orientation_search.h"
#include "game/present/scaled_figure.h"
#include "game/rules/board.h"
#include "game/rules/shapes.h"
#include "input_file.h"
#include "storage/profile.h"

namespace {

void Fail(const char* what, int shape) {
    zendrix::Fail((std::string(what) + " (shape " + std::to_string(shape) + ")").c_str());
}

void UseShape(const zendrix::Figure& shape, zendrix::OrientationSearch& search) {
    zendrix::Board board;
    board.SetFigure(shape);
    static_cast<void>(board.Connected());
    board.Centre();
    board.Rotate();
    board.Reflect(zendrix::Mirror::TopBottom);
    board.Reflect(zendrix::Mirror::LeftRight);
    static_cast<void>(board.StickAt(2500, 2500));
    zendrix::ScaleFigure(shape, 700, 700);
    search.TrialFigure = shape;
    search.SearchOrientations();
    zendrix::CheckCandidateConnected(shape);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view content(reinterpret_cast<const char*>(data), size);
    zendrix::Profile profile(zendrix::WriteInputFile(content));
    zendrix::ShapeTable table = zendrix::LoadShapeTable(profile);
    if (table.NumShapes < 0 || table.NumShapes > zendrix::kMaxShapes) Fail("shape count out of range", table.NumShapes);

    zendrix::Hand hand{};
    std::copy_n(table.Shapes.begin(), table.NumShapes, hand.begin());
    zendrix::OrientationSearch search;
    search.NormalizeComputerHand(hand, table.NumShapes);
    for (int k = 0; k < table.NumShapes; ++k) {
        const zendrix::Figure& shape = table.Shapes[k];
        UseShape(shape, search);
        std::string record = zendrix::WriteFigureRecord(shape);
        if (record.size() != zendrix::kRecordLength) Fail("record not 84 characters long", k);
        bool fitsRecord = true;
        for (const auto& row : shape) {
            for (int16_t value : row) fitsRecord = fitsRecord && value >= 0 && value <= 9999;
        }
        if (fitsRecord && zendrix::ReadFigureRecord(record) != shape) Fail("record does not read back", k);
    }
    return 0;
}
