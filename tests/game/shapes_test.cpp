// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/rules/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "figure_builders.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// Checks how shapes are read from and written to the settings file. Most table tests write a small
// file into a scratch directory, load it through Profile and LoadShapeTable, and look at how many
// shapes were taken, since the first unusable record ends the table. Numbered shapes differ by
// their place on the board, so a loaded shape shows which key it came from. The other tests
// exercise the record format directly: five groups of four fields of four characters, parted by
// commas, 84 characters in all.
constexpr std::string_view kExampleRecord =
    "1500200015001500,2000250015001500,2500250015002000,2500300020002000,3000350020002000";

// A good shape whose place on the board tells the key it was stored under (up to 63).
Figure NumberedShape(int number) {
    // Eight places to a row: number 11 lies 3 cells right and 1 down, and 63 lies 7 right and 7
    // down.
    return testing::Shifted(testing::Normalized(testing::LShape()), number % 8 * kGridStep, number / 8 * kGridStep);
}

std::string NumberedRecord(int number) { return WriteFigureRecord(NumberedShape(number)); }

std::string ShapesSection(const std::vector<std::string>& records) {
    std::string text = "[Zendrix]\nTimer=0\n[Shapes]\n";
    for (std::size_t k = 0; k < records.size(); ++k) {
        // A missing record still uses up its number, so the keys after it keep theirs. An empty
        // record is different: its key is written with nothing after the equals sign.
        if (records[k] != "missing") text += ShapeKey(static_cast<int>(k) + 1) + "=" + records[k] + "\n";
    }
    return text;
}

std::vector<std::string> GoodRecords(int count) {
    std::vector<std::string> records;
    for (int number = 1; number <= count; ++number) records.push_back(NumberedRecord(number));
    return records;
}

// Numbers count from 1 like the keys, so number 4 replaces index 3. The list is passed by value,
// and the caller's own stays as it was.
std::vector<std::string> With(std::vector<std::string> records, int number, std::string record) {
    records[number - 1] = std::move(record);
    return records;
}

struct LoadCase {
    std::string name;
    std::vector<std::string> records;  // for S001, S002, ...; "missing" leaves the key out
    int numShapes;
};

class LoadShapeTableTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadShapeTableTest, StopsAtTheFirstUnusableRecord) {
    const LoadCase& load = GetParam();
    ScratchDir dir;
    dir.Put("zendrix.INI", ShapesSection(load.records));
    const ShapeTable table = LoadShapeTable(Profile(dir.File("zendrix.INI")));
    // The count is asserted first because the loop runs over it; shape k must be the one stored
    // under key k + 1.
    ASSERT_EQ(table.NumShapes, load.numShapes);
    for (int k = 0; k < table.NumShapes; ++k) EXPECT_EQ(table.Shapes[k], NumberedShape(k + 1)) << "shape " << k;
}

// The first cases miss the length of 84 by one or more characters, on either side. With S011
// missing, the records from S012 on are not reached, which leaves 10. From 55 records on, the
// count stays at 55.
INSTANTIATE_TEST_SUITE_P(
    Records, LoadShapeTableTest,
    ::testing::Values(LoadCase{"NoRecords", {}, 0},
                      LoadCase{"EmptyFirst", {""}, 0},
                      LoadCase{"ShortFirst", {std::string(kExampleRecord.substr(0, 83))}, 0},
                      LoadCase{"LongFirst", {std::string(kExampleRecord) + "0"}, 0},
                      LoadCase{"LongerThanTheBuffer", {std::string(kExampleRecord) + std::string(20, '0')}, 0},
                      LoadCase{"ShortFourth", With(GoodRecords(6), 4, NumberedRecord(4).substr(1)), 3},
                      LoadCase{"EmptyThird", With(GoodRecords(6), 3, ""), 2},
                      LoadCase{"S011Missing", With(GoodRecords(20), 11, "missing"), 10},
                      LoadCase{"Exactly55", GoodRecords(55), 55},
                      LoadCase{"Exactly56", GoodRecords(56), 55},
                      LoadCase{"Sixty", GoodRecords(60), 55}),
    [](const ::testing::TestParamInfo<LoadCase>& param) { return param.param.name; });

// A record of the right length is a shape only as a figure the board could hold; any other
// ends the table as a missing record does.
struct ContentCase {
    std::string name;
    Figure shape;
};

// Replaces the fifth stick, the end of the chain, so the other four remain a valid connected piece
// and the new stick alone decides the case.
Figure WithStick(Figure figure, FigureRow stick) {
    figure[4] = stick;
    return figure;
}

class ShapeContentTest : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ShapeContentTest, IsAMissingRecord) {
    ScratchDir dir;
    // The bad shape stands second of three. A count of 1 shows that the first was kept and that
    // the good third one was not used.
    dir.Put("zendrix.INI", ShapesSection(With(GoodRecords(3), 2, WriteFigureRecord(GetParam().shape))));
    EXPECT_EQ(LoadShapeTable(Profile(dir.File("zendrix.INI"))).NumShapes, 1);
}

const Figure kChain = ReadFigureRecord(kExampleRecord);  // its last stick lies from 3000 to 3500 at 2000

// Every case has the right record length and fails by its content. A shift of 250 is half a grid
// step. A shift of 2000 takes the right end from 3500 to 5500, and the opposite shift takes the
// left end from 1500 to -500, which still fits a field. The stick of FallenApart is sound in
// itself but touches no other.
INSTANTIATE_TEST_SUITE_P(
    Contents, ShapeContentTest,
    ::testing::Values(ContentCase{"NineThousandLong", WithStick(kChain, {3000, 9000, 2000, 2000})},
                      ContentCase{"OffTheGrid", testing::Shifted(kChain, 250, 0)},
                      ContentCase{"Diagonal", WithStick(kChain, {3000, 3500, 2000, 2500})},
                      ContentCase{"FiveInOnePlace", Figure{kChain[0], kChain[0], kChain[0], kChain[0], kChain[0]}},
                      ContentCase{"TwoInOnePlace", WithStick(kChain, kChain[3])},
                      ContentCase{"BeyondTheBoard", testing::Shifted(kChain, 2000, 0)},
                      ContentCase{"LeftOfTheBoard", testing::Shifted(kChain, -2000, 0)},
                      ContentCase{"FallenApart", WithStick(kChain, {4500, 5000, 4500, 4500})},
                      ContentCase{"AllZero", Figure{}}),
    [](const ::testing::TestParamInfo<ContentCase>& param) { return param.param.name; });

TEST(LoadShapeTable, TheExampleRecordIsAChain) {
    ScratchDir dir;
    dir.Put("zendrix.INI", ShapesSection({std::string(kExampleRecord)}));
    const ShapeTable table = LoadShapeTable(Profile(dir.File("zendrix.INI")));
    ASSERT_EQ(table.NumShapes, 1);
    EXPECT_EQ(table.Shapes[0], testing::MakeFigure({{3, 3, 'h'}, {4, 3, 'h'}, {5, 3, 'v'}, {5, 4, 'h'}, {6, 4, 'h'}}));
}

TEST(LoadShapeTable, AFiftySixthRecordFillsTheUnusedLastRow) {
    ScratchDir dir;
    dir.Put("zendrix.INI", ShapesSection(GoodRecords(60)));
    const ShapeTable table = LoadShapeTable(Profile(dir.File("zendrix.INI")));
    // The row after the 55 counted ones holds the 56th record, not the 60th, so reading stops once
    // the table's rows are full.
    EXPECT_EQ(table.Shapes[kShapeTableRows - 1], NumberedShape(56));
}

TEST(LoadShapeTable, MissingFileGivesNoShapes) {
    ScratchDir dir;
    EXPECT_EQ(LoadShapeTable(Profile(dir.File("absent.INI"))).NumShapes, 0);
}

struct FieldCase {
    std::string field;  // four characters
    int16_t value;
};

class ReadFigureRecordFieldTest : public ::testing::TestWithParam<FieldCase> {};

// The field is placed at every one of the twenty positions of a record.
TEST_P(ReadFigureRecordFieldTest, ReadsByTheNumberRule) {
    const FieldCase& field = GetParam();
    for (std::size_t r = 0; r < kSticks; ++r) {
        for (std::size_t c = 0; c < 4; ++c) {
            std::string record(kExampleRecord);
            // A row takes 17 characters, 16 for its fields and one for the separator. The last
            // field, row 4 and column 3, starts at 68 + 12 = 80 and ends the record.
            record.replace(17 * r + 4 * c, 4, field.field);
            EXPECT_EQ(ReadFigureRecord(record)[r][c], field.value) << "row " << r << " column " << c;
        }
    }
}

// Reading skips leading blanks and stops at the first character that cannot belong to the number,
// so "1 50" gives 1 and "abcd" gives 0. A fraction is rounded: "12.5" gives 13.
INSTANTIATE_TEST_SUITE_P(Fields, ReadFigureRecordFieldTest,
                         ::testing::Values(FieldCase{"   0", 0}, FieldCase{"    ", 0}, FieldCase{" 500", 500},
                                           FieldCase{"0500", 500}, FieldCase{"9999", 9999}, FieldCase{"-005", -5},
                                           FieldCase{"12ab", 12}, FieldCase{"abcd", 0}, FieldCase{"1 50", 1},
                                           FieldCase{"12.5", 13}, FieldCase{"+250", 250}),
                         [](const auto& test) { return CaseName(test.index, test.param.field); });

TEST(ReadFigureRecord, SeparatorsAreIgnored) {
    std::string record(kExampleRecord);
    // The separators stand at 16, 33, 50 and 67. A digit put there must not run into the fields
    // beside it.
    for (std::size_t at = 16; at < record.size(); at += 17) record[at] = '7';
    EXPECT_EQ(ReadFigureRecord(record), ReadFigureRecord(kExampleRecord));
}

TEST(ReadFigureRecord, MissingFieldsOfAShortRecordReadAsZero) {
    // Nineteen characters hold the first row, its comma and "20", so the fifth field reads 20 and
    // the rest 0.
    const Figure figure = ReadFigureRecord(kExampleRecord.substr(0, 19));
    EXPECT_EQ(figure[0], (FigureRow{1500, 2000, 1500, 1500}));
    EXPECT_EQ(figure[1], (FigureRow{20, 0, 0, 0}));
    for (int r = 2; r < kSticks; ++r) EXPECT_EQ(figure[r], (FigureRow{0, 0, 0, 0}));
    EXPECT_EQ(ReadFigureRecord(""), Figure{});
}

TEST(WriteFigureRecord, WritesTheExampleRecord) {
    EXPECT_EQ(WriteFigureRecord(ReadFigureRecord(kExampleRecord)), kExampleRecord);
}

TEST(WriteFigureRecord, EveryFieldValueReadsBackUnchanged) {
    for (int value = -999; value <= 9999; ++value) {
        const int slot = value + 999;
        Figure figure{};
        // Successive values move through all twenty positions, so negative and long values are
        // tried in many places. The value 0 has slot 999 and goes to row 4, column 3.
        figure[slot % kSticks][(slot / kSticks) % 4] = static_cast<int16_t>(value);
        const std::string record = WriteFigureRecord(figure);
        ASSERT_EQ(record.size(), kRecordLength) << value;
        ASSERT_EQ(ReadFigureRecord(record), figure) << value;
    }
}

TEST(WriteFigureRecord, ValuesBeyondAFieldAreHeldAtItsEnds) {
    Figure figure{};
    figure[0] = {-32768, -1000, 10000, 32767};
    const std::string record = WriteFigureRecord(figure);
    ASSERT_EQ(record.size(), kRecordLength);
    // The four fields run together without blanks: -999, -999, 9999, 9999. Holding the values at
    // these ends keeps each field four characters wide, so the later fields stay in place.
    EXPECT_EQ(record.substr(0, 17), "-999-99999999999,");
    EXPECT_EQ(ReadFigureRecord(record)[0], (FigureRow{-999, -999, 9999, 9999}));
}

TEST(ShapeKey, ThreeDigitsWithLeadingZeros) {
    EXPECT_EQ(ShapeKey(1), "S001");
    EXPECT_EQ(ShapeKey(55), "S055");
    EXPECT_EQ(ShapeKey(100), "S100");
}


// A byte the file's format does not allow spoils its own line and nothing after it: the shape
// table, and the sections after it, read on.
struct BadByteCase {
    std::string name;
    // Carries its own line end, or is empty when the case spoils the record S002 instead.
    std::string lineAfterS002;  // put between S002 and S003
    std::string s002;            // the record S002
    int shapes;
};

const std::string kRecord = "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025002500";

class ShapeTableBadByteTest : public ::testing::TestWithParam<BadByteCase> {};

TEST_P(ShapeTableBadByteTest, SpoilsOnlyItsLine) {
    const BadByteCase& c = GetParam();
    ScratchDir dir;
    // The same good record stands under S001 and S003, so a count of 3 means reading got past the
    // bad line, and 1 means S002 ended the table. The section after the shapes shows that the rest
    // of the file is still read.
    dir.Put("z.INI", "[Shapes]\nS001=" + kRecord + "\nS002=" + c.s002 + "\n" + c.lineAfterS002 + "S003=" + kRecord + "\n[Zendrix]\nTimer=90\n");
    const Profile profile(dir.File("z.INI"));
    EXPECT_EQ(LoadShapeTable(profile).NumShapes, c.shapes);
    EXPECT_EQ(profile.Read("Zendrix", "Timer", 20), "90");
}

// Texts with a NUL are given an explicit length, as a plain literal would end at the NUL. Position
// 16 is the first separator, so the replacement keeps the record at 84 characters and the byte
// itself is what spoils it.
INSTANTIATE_TEST_SUITE_P(Bytes, ShapeTableBadByteTest, ::testing::Values(
    BadByteCase{"NulLineBetweenRecords", std::string("\0\n", 2), kRecord, 3},
    BadByteCase{"NulInACommentBetweenRecords", std::string("; a \0 b\n", 8), kRecord, 3},
    BadByteCase{"ControlByteLineBetweenRecords", "\x01\x7F\n", kRecord, 3},
    // The spoilt record is missing, which ends the table as any missing record does.
    BadByteCase{"NulInARecord", "", std::string(kRecord).replace(16, 1, std::string("\0", 1)), 1},
    BadByteCase{"ControlByteForASeparator", "", std::string(kRecord).replace(16, 1, "\x01"), 1},
    BadByteCase{"TabsAreBlanks", "\t\n", "\t" + kRecord + "\t", 3}),
    [](const ::testing::TestParamInfo<BadByteCase>& c) { return c.param.name; });

}  // namespace
}  // namespace zendrix
