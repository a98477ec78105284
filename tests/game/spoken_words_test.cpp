// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board, the cards and the counters as a screen reader says them.

#include "game/present/spoken_words.h"

#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "figure_builders.h"
#include "game/present/scaled_figure.h"
#include "game/rules/shapes.h"
#include "storage/profile.h"

namespace zendrix {
namespace {

using testing::MakeFigure;

// Stored in another order than the board's: the board reads the last stick first.
const Figure kFigure = MakeFigure({{2, 3, 'h'}, {3, 3, 'h'}, {4, 3, 'v'}, {4, 4, 'v'}, {1, 3, 'h'}});

// Copies the rows in storage order, so a stick's index on the screen is its index in the figure
// and not its spoken number. For kFigure the indices 4, 0, 1, 2, 3 are spoken as sticks 1 to 5.
Screen ScreenOf(const Figure& figure) {
    Screen screen;
    for (std::size_t i = 0; i < kSticks; ++i) {
        const FigureRow& row = figure[i];
        screen.sticks[i] = {row[X1], row[Y1], row[X2], row[Y2], kBlack, true};
    }
    return screen;
}

// Places are spoken counting from one, while MakeFigure counts from zero: the last row of kFigure,
// {1, 3, 'h'}, is spoken first and runs from column 2, row 4 to column 3, row 4.
const std::string kFigureWords =
    "Stick 1: lying from column 2, row 4 to column 3, row 4. Stick 2: lying from column 3, row 4 to column 4, row 4. "
    "Stick 3: lying from column 4, row 4 to column 5, row 4. Stick 4: upright from column 5, row 4 to column 5, row 5. "
    "Stick 5: upright from column 5, row 5 to column 5, row 6.";

// One state laid over kFigure, with the exact words expected for it. An empty target or ghost adds
// no words.
struct BoardCase {
    const char* name;
    // An index in storage order: 1 selects the stick that is spoken as stick 3.
    int selected;
    // The two ends as x1, y1, x2, y2 in board units, 500 to a grid step, then two flags. The last
    // flag adds the words that the stick cannot go there.
    TargetView target;
    // The kind, a place and the index of the stick it belongs to. The place lists both x values
    // before both y values, unlike a target: {500, 1000, 0, 0} lies from column 2 to column 3 in
    // row 1. For the computer's move it is where the stick was before, for a hint where the stick
    // would go.
    Ghost ghost;
    std::string selection;  // the selection's words
    std::string board;      // the board's words
};

class BoardWordsTest : public ::testing::TestWithParam<BoardCase> {};

// Both functions get the same screen and index, because the board's words have to begin with
// exactly what the selection's words say.
TEST_P(BoardWordsTest, SayTheSelectionTheTargetAndEveryStick) {
    const BoardCase& test = GetParam();
    Screen screen = ScreenOf(kFigure);
    screen.stickTarget = test.target;
    screen.ghost = test.ghost;
    EXPECT_EQ(text::SelectionWords(screen, test.selected), test.selection);
    EXPECT_EQ(text::BoardWords(screen, test.selected), test.board);
}

// With a selection the board no longer reads in plain number order: the selected stick comes
// first, then its target, then the others by number. Each stick is still said once and keeps its
// number.
const std::string kSelectedThird = "Stick 3, selected: lying from column 4, row 4 to column 5, row 4.";
// The other sticks while the third is selected, after the selection's words.
const std::string kOtherSticks = " Stick 1: lying from column 2, row 4 to column 3, row 4. "
                                 "Stick 2: lying from column 3, row 4 to column 4, row 4. "
                                 "Stick 4: upright from column 5, row 4 to column 5, row 5. "
                                 "Stick 5: upright from column 5, row 5 to column 5, row 6.";

// The stick at index 1 lies from 1500, 1500 to 2000, 1500, so a target with those same ends adds
// nothing to its words. A target from 3000, 500 to 3500, 500 is spoken as column 7, row 2 to
// column 8, row 2, since 3000 / 500 + 1 is 7 and 500 / 500 + 1 is 2. A ghost changes the words of
// its own stick within the usual order and leaves the selection's words alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardWordsTest,
    ::testing::Values(
        BoardCase{"NothingSelected", kNoStick, {}, {}, "No stick is selected.", "No stick is selected. " + kFigureWords},
        BoardCase{"SelectedWithoutTarget", 1, {}, {}, kSelectedThird, kSelectedThird + kOtherSticks},
        BoardCase{"TargetOnTheSticksOwnPlace", 1, {1500, 1500, 2000, 1500, true, false}, {}, kSelectedThird,
                  kSelectedThird + kOtherSticks},
        BoardCase{"TargetLying", 1, {3000, 500, 3500, 500, true, false}, {},
                  kSelectedThird + " Target: lying from column 7, row 2 to column 8, row 2.",
                  kSelectedThird + " Target: lying from column 7, row 2 to column 8, row 2." + kOtherSticks},
        BoardCase{"TargetUprightRefused", 1, {2000, 1000, 2000, 1500, true, true}, {},
                  kSelectedThird + " Target: upright from column 5, row 3 to column 5, row 4, where the stick cannot go.",
                  kSelectedThird + " Target: upright from column 5, row 3 to column 5, row 4, where the stick cannot go." +
                      kOtherSticks},
        BoardCase{"ComputersMove", kNoStick, {}, {GhostKind::ComputerMove, {0, 0, 0, 500}, 3}, "No stick is selected.",
                  "No stick is selected. Stick 1: lying from column 2, row 4 to column 3, row 4. "
                  "Stick 2: lying from column 3, row 4 to column 4, row 4. "
                  "Stick 3: lying from column 4, row 4 to column 5, row 4. "
                  "Stick 4: upright from column 5, row 4 to column 5, row 5. "
                  "Stick 5, moved by the computer: upright from column 5, row 5 to column 5, row 6; before, it was "
                  "upright from column 1, row 1 to column 1, row 2."},
        BoardCase{"Hint", kNoStick, {}, {GhostKind::Hint, {500, 1000, 0, 0}, 4}, "No stick is selected.",
                  "No stick is selected. Stick 1, marked by the hint: lying from column 2, row 4 to column 3, row 4; "
                  "the hint would put it lying from column 2, row 1 to column 3, row 1. "
                  "Stick 2: lying from column 3, row 4 to column 4, row 4. "
                  "Stick 3: lying from column 4, row 4 to column 5, row 4. "
                  "Stick 4: upright from column 5, row 4 to column 5, row 5. "
                  "Stick 5: upright from column 5, row 5 to column 5, row 6."}),
    [](const auto& test) { return CaseName(test.index, test.param.name); });

// The marked stick's sentence is the one that the board's words carry for the same ghost in the
// ComputersMove case, so a change of wording has to be made in both places.
TEST(MarkWords, SayTheMarkedStickAlone) {
    Screen screen = ScreenOf(kFigure);
    EXPECT_EQ(text::MarkWords(screen, kNoStick), "");
    screen.ghost = {GhostKind::ComputerMove, {0, 0, 0, 500}, 3};
    EXPECT_EQ(text::MarkWords(screen, kNoStick),
              "Stick 5, moved by the computer: upright from column 5, row 5 to column 5, row 6; before, it was "
              "upright from column 1, row 1 to column 1, row 2.");
    EXPECT_EQ(text::MarkWords(screen, 3), "");  // the selection says it
}

TEST(BoardWords, SayWhenNothingShows) {
    Screen paused = ScreenOf(kFigure);
    paused.playHidden = true;
    // Index 1 is passed on purpose: the pause comes before the selection, so that the words give
    // away nothing of a figure the player cannot see.
    EXPECT_EQ(text::BoardWords(paused, 1), "The game is paused: the figure is hidden.");
    EXPECT_EQ(text::SelectionWords(paused, 1), "");
    Screen empty = ScreenOf(kFigure);
    // Only the flags are cleared and the coordinates stay, so the words have to go by visibility
    // and not by where a stick lies.
    for (StickView& stick : empty.sticks) stick.visible = false;
    EXPECT_EQ(text::BoardWords(empty, kNoStick), "The board is empty.");
    EXPECT_EQ(text::SelectionWords(empty, kNoStick), "");
    // Either ticker alone is enough. Each pass builds a fresh screen so that the first ticker is
    // not still running when the second is tested, and the sticks stay visible to show that the
    // parade comes before them.
    for (Ticker Screen::*ticks : {&Screen::paradeTicks, &Screen::bannerTicks}) {
        Screen parade = ScreenOf(kFigure);
        (parade.*ticks).running = true;
        EXPECT_EQ(text::BoardWords(parade, kNoStick), "The shapes parade across the board until the next deal.");
        EXPECT_EQ(text::SelectionWords(parade, kNoStick), "");
    }
}

// Draws the figure at the default size of a CardPicture, so the card holds scaled coordinates
// instead of steps of 500. The visible flag is left as it is by default.
CardPicture CardOf(const Figure& figure) {
    CardPicture picture;
    const ScaledFigure scaled = ScaleFigure(figure, picture.width, picture.height);
    picture.content = CardContent::Drawing;
    picture.figure = scaled.figure;
    return picture;
}

// A card counts from the shape's own top left corner, not the board's: the stick spoken on the
// board from column 2, row 4 starts here at column 1, row 1. The order of the sticks is the same
// as on the board.
TEST(CardWords, SayTheShapeOnItsOwnGrid) {
    EXPECT_EQ(text::CardWords(CardOf(kFigure)),
              "Stick 1: lying from column 1, row 1 to column 2, row 1. Stick 2: lying from column 2, row 1 to column 3, "
              "row 1. Stick 3: lying from column 3, row 1 to column 4, row 1. Stick 4: upright from column 4, row 1 "
              "to column 4, row 2. Stick 5: upright from column 4, row 2 to column 4, row 3.");
}

// Every shipped shape reads on its card as its figure reads on the board's grid from the top left.
TEST(CardWords, OfEveryShippedShapeAreThoseOfItsUnscaledFigure) {
    const ShapeTable shapes = LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI));
    // Without this an empty table would pass, since the loop would compare nothing.
    ASSERT_GT(shapes.NumShapes, 0);
    for (int i = 0; i < shapes.NumShapes; ++i) {
        Figure normal = shapes.Shapes[static_cast<std::size_t>(i)];
        NormalizeFigure(normal);
        // This card holds the normalized figure in board units. Equal words for both cards show
        // that the grid is found again from the scaled coordinates, whatever rounding the scaling
        // brings.
        CardPicture unscaled;
        unscaled.content = CardContent::Drawing;
        unscaled.figure = normal;
        EXPECT_EQ(text::CardWords(CardOf(shapes.Shapes[static_cast<std::size_t>(i)])), text::CardWords(unscaled))
            << "shape " << i + 1;
    }
}

TEST(CardWords, SayABackAndALetter) {
    CardPicture back;
    back.content = CardContent::CardBack;
    EXPECT_EQ(text::CardWords(back), "Face down.");
    CardPicture letter;
    letter.content = CardContent::Letter;
    letter.letter = 'W';
    EXPECT_EQ(text::CardWords(letter), "W");
    // A card with no content set has nothing to say, which keeps it apart from a card lying face
    // down.
    EXPECT_EQ(text::CardWords(CardPicture{}), "");
}

TEST(ReorientedWords, SayWhatTheTurnOrTheMirrorImageDid) {
    using Kind = Reoriented::Kind;
    const std::pair<Kind, const char*> cases[] = {{Kind::None, ""},
                                                  {Kind::QuarterTurn, "Turned a quarter clockwise."},
                                                  {Kind::MirrorLeftRight, "Mirrored left to right."},
                                                  {Kind::MirrorTopBottom, "Mirrored top to bottom."}};
    // The empty text for None means that nothing is announced when the figure was not turned or
    // mirrored.
    for (const auto& [kind, words] : cases) EXPECT_EQ(text::ReorientedWords({kind, 3}), words);
}

// The card face up among the computer's backs, by its place among the cards shown and its shape.
TEST(ComputerPlaysWords, NameTheCardAndItsShape) {
    Screen screen = ScreenOf(kFigure);
    // No card is marked as played yet, so there is nothing to say.
    EXPECT_EQ(text::ComputerPlaysWords(screen), "");
    for (std::size_t i = 0; i < 3; ++i) {
        screen.cardRow[i].visible = true;
        screen.cardRow[i].content = CardContent::CardBack;
    }
    // This replaces the whole slot, along with the visible flag set in the loop, so the flag has
    // to be set again for the card to count among the three. Index 1 is then spoken as card 2 of
    // 3.
    screen.cardRow[1] = CardOf(kFigure);
    screen.cardRow[1].visible = true;
    screen.computerPlays = 1;
    EXPECT_EQ(text::ComputerPlaysWords(screen), "I play my card 2 of 3: " + text::CardWords(screen.cardRow[1]));
}

// The place is passed counting from zero and spoken counting from one, so 2 of 5 becomes card 3 of
// 5. The flag tells the player's cards from the computer's, which speaks of its own as \"My\".
TEST(CardName, SaysWhoseAndThePlaceInTheRow) {
    EXPECT_EQ(text::CardName(2, 5, true), "Your card 3 of 5");
    EXPECT_EQ(text::CardName(0, 4, false), "My card 1 of 4");
}

TEST(CounterWords, AreOneLabelWithItsValue) {
    // The count can come with a leading blank, as it does here; the words still have a single
    // blank after the colon.
    EXPECT_EQ(text::CounterWords(text::kInDeckCount, " 45"), "In deck: 45");
    EXPECT_EQ(text::CounterWords(text::kYourHandCount, "5"), "Your hand: 5");
    EXPECT_EQ(text::CounterWords(text::kDiscardsCount, "0"), "Discards: 0");
}

}  // namespace
}  // namespace zendrix
