// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Game / Hint: the computer's own search for the player's hand, shown as a ghost and a comment
// without changing the game; the first hint of a game warns once, and a game won after a hint
// enters no top ten.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analyze_input.h"
#include "game_driver.h"
#include "search_positions.h"

namespace zendrix::game_test {
namespace {

using testing::Centred;
using testing::LShape;
using testing::Orientation;
using testing::PlusWithTail;
using testing::PositionMaker;
using testing::ShiftedCells;
using testing::StraightRow;
using testing::StraightRowFirstMove;
using testing::UnreachableHand;

// The question as a game against the Standard computer asks it, compared as a whole text, line
// breaks included. At another level the wording is shorter, so a test that uses this constant has
// to play at the Standard level.
constexpr char kAskBeforeHint[] =
    "A game you win after taking a hint does not enter the top ten list.\r\n\r\nDo you want to see the hint?";
constexpr char kSelectOrMatch[] = "Select a stick to move or match a shape.";

// A row holds X1, X2, Y1, Y2 in that order, so this is a standing stick at x 1000 that runs from y
// 1500 to y 2000.
constexpr FigureRow kFirstMovePlace{1000, 1000, 1500, 2000};  // of StraightRowFirstMove's stick 0

// The hook after its bar's right stick went under the leg: an L of two and three sticks.
Figure MovedHook() {
    // Row 4 is the stick that the clicks of MoveTheHooksBarEnd pick up. The rows keep their order,
    // which lets the result be compared directly with the sticks on the board after those clicks.
    Figure moved = kHook;
    moved[4] = {1000, 1000, 1500, 2000};
    return moved;
}

// What the save keeps, to compare.
auto Kept(const SavedGame& p) {
    // The tuple holds copies, so it stays valid when Position() is asked again. HintTaken is left
    // out on purpose: taking a hint sets it, and comparisons of the game before and after a hint
    // would fail on it.
    return std::tuple(p.PlayerHand, p.PlayerCardCount, p.ComputerHand, p.ComputerCardCount, p.BoardFigure, p.ShapeUsed,
                      p.DeckCount, p.DiscardCount);
}

// A game with this board and player's hand, restored as a load restores it so that the card row
// shows it.
void Load(GameDriver& d, const Figure& board, const std::vector<Figure>& hand) {
    // Starting from the current position keeps the computer's hand, the deck and the discards as
    // they were dealt, so a deal has to come before Load. The player's hand is cleared first, or a
    // shorter hand would leave earlier cards behind it. std::copy checks no bound: the hand has to
    // fit in PlayerHand.
    SavedGame position = d.game.Position();
    position.BoardFigure = board;
    position.PlayerHand = {};
    std::copy(hand.begin(), hand.end(), position.PlayerHand.begin());
    position.PlayerCardCount = static_cast<int16_t>(hand.size());
    d.game.ContinueFrom(position);
    // A failed ASSERT in a helper returns from the helper alone, and the test that called it goes
    // on. Later failures in the same test may therefore only follow from this one.
    ASSERT_FALSE(d.game.Waiting());
    ASSERT_EQ(d.game.board().Sticks(), board);
}

// The hook's stick move, as two clicks.
void MoveTheHooksBarEnd(GameDriver& d) {
    // The first click falls on the middle of the bar's right stick. The second is 100 to the right
    // of the line x = 1000 and between y 1500 and 2000, near enough for the standing place that
    // MovedHook gives the stick.
    d.Click(2750, 1000);
    d.Click(1100, 1900);
    ASSERT_EQ(d.game.board().Sticks(), MovedHook());
}

// Counts only boxes whose whole text is equal, so that other messages shown between two hints do
// not disturb the count.
int MessagesSaying(const GameDriver& d, const std::string& text) {
    return static_cast<int>(std::count_if(d.host.messages.begin(), d.host.messages.end(),
                                          [&](const MessageBox& box) { return box.text == text; }));
}

// ---- The hint against the analysis tool ---------------------------------------------------------

struct Analysis {
    bool matched = false;
    // Counted from 0, in the order the CARD lines were written, so it also serves as the index for
    // kOrdinals and PlayCard. It stays -1 without a match.
    int card = -1;
    // Filled with or without a match. A match that needs no stick moved is told by kNoStick here,
    // not by matched.
    int stick = -1;
    // The figure as the analysis leaves it, in its final orientation and centred. That is why
    // OrderGiving centres its own figures before it compares them.
    Figure figure{};
};

// zendrix-analyze's answer for the player's hand: "MATCH card=K stick=S figure=R" or
// "NOMATCH stick=S figure=R".
Analysis Analyze(const Figure& board, const std::vector<Figure>& hand) {
    // The cards go in hand order because the answer names a card by its position among these
    // lines.
    std::string input = "BOARD " + WriteFigureRecord(board) + "\n";
    for (const Figure& card : hand) input += "CARD " + WriteFigureRecord(card) + "\n";
    std::istringstream in(input + "END\n");
    std::ostringstream out;
    analyze::Analyze(in, out);
    std::istringstream answer(out.str());
    std::string verdict, card, stick, figure;
    answer >> verdict;
    Analysis analysis;
    analysis.matched = verdict == "MATCH";
    // A NOMATCH line has no card field. Reading one regardless would take the stick field for the
    // card and shift the figure out of reach.
    if (analysis.matched) answer >> card;
    answer >> stick >> figure;
    if (analysis.matched) analysis.card = std::stoi(card.substr(card.find('=') + 1));
    // Takes what follows the equals sign: "stick=3" gives 3. If the field is missing the string is
    // empty, and std::stoi throws, which GoogleTest reports as a failure of the test, so a broken
    // answer is not taken for stick 0.
    analysis.stick = std::stoi(stick.substr(stick.find('=') + 1));
    analysis.figure = ReadFigureRecord(figure.substr(figure.find('=') + 1));
    return analysis;
}

// The twelve orientations in search order, as the comment line names them.
constexpr std::array<const char*, 12> kSteps{
    "",
    "turn the figure a quarter clockwise",
    "turn the figure half round",
    "turn the figure three quarters clockwise",
    "mirror the figure top to bottom",
    "mirror the figure top to bottom, then turn it a quarter clockwise",
    "mirror the figure top to bottom, then turn it half round",
    "mirror the figure top to bottom, then turn it three quarters clockwise",
    "mirror the figure left to right",
    "mirror the figure left to right, then turn it a quarter clockwise",
    "mirror the figure left to right, then turn it half round",
    "mirror the figure left to right, then turn it three quarters clockwise",
};
// Indexed by the card's place counted from 0, so card 1 is "second". Ten names cover the ten cards
// that can be played; a larger index would read past the array.
constexpr std::array<const char*, 10> kOrdinals{"first", "second", "third",   "fourth", "fifth",
                                                "sixth", "seventh", "eighth", "ninth",  "tenth"};

// Builds the hint line independently of the game from what the analysis found. Order runs from 1
// to 12 and card from 0 to 9. With a stick move, order 2 and card 1 it gives "Move the marked
// stick, then turn the figure a quarter clockwise: it shows your second card."
std::string ExpectedHint(bool stickMoves, int order, int card) {
    // A copy of the table's text, because the last form changes its first letter. Order 1 is the
    // empty text: the figure already stands as the card shows it.
    std::string steps = kSteps[static_cast<std::size_t>(order - 1)];
    const std::string yourCard = std::string("your ") + kOrdinals[static_cast<std::size_t>(card)] + " card";
    if (stickMoves && steps.empty()) return "Move the marked stick: the figure then shows " + yourCard + ".";
    if (stickMoves) return "Move the marked stick, then " + steps + ": it shows " + yourCard + ".";
    if (steps.empty()) return "No stick needs to move. The figure shows " + yourCard + " as it stands.";
    // The steps open a sentence here, hence the capital. They cannot be empty at this point, as
    // the line above has returned for that case. The cast to unsigned char is there because
    // std::toupper is undefined for negative values.
    steps[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(steps[0])));
    return "No stick needs to move. " + steps + ": it shows " + yourCard + ".";
}

// The first orientation, 1 to 12, that turns the figure into the analysis's answer.
std::optional<int> OrderGiving(const Figure& moved, const Figure& answer) {
    // Several orders can give the same figure: a mirror left to right equals a mirror top to
    // bottom followed by a half turn, so what order 9 gives is already found at order 7. The
    // lowest order has to win, as the hint's text names the first one in search order.
    for (int order = 1; order <= 12; ++order) {
        if (Centred(Orientation(moved, order)) == answer) return order;
    }
    // No orientation fits when the hinted place differs from the move the analysis made. The
    // caller asserts on this, which is how a wrong place is noticed.
    return std::nullopt;
}

// For a stick at x 1000 from y 1500 to 2000 the click falls on (1000, 1750). The cast comes before
// the division, so an odd sum keeps its half.
void ClickMiddleOf(GameDriver& d, const FigureRow& stick) {
    d.Click(static_cast<float>(stick[X1] + stick[X2]) / 2, static_cast<float>(stick[Y1] + stick[Y2]) / 2);
}

// A click that puts the selected stick on this place: along it, just off its line.
void ClickPlace(GameDriver& d, const FigureRow& place) {
    // A lying stick has equal y values. The click goes 250 along the place, half of a stick of
    // 500, and 10 off its line: {1000, 1000, 1500, 2000} is clicked at (1010, 1750), and {4000,
    // 4500, 500, 500} at (4250, 510).
    const bool lying = place[Y1] == place[Y2];
    d.Click(static_cast<float>(place[X1] + (lying ? 250 : 10)), static_cast<float>(place[Y1] + (lying ? 10 : 250)));
}

// What the hint says, done with the board's clicks and the buttons: the card then matches.
void FollowHint(GameDriver& d, int order, int card) {
    // A copy, since the clicks below change the screen and the ghost is gone once the stick is
    // placed.
    const Ghost ghost = d.game.screen().ghost;
    if (ghost.kind == GhostKind::Hint) {
        ClickMiddleOf(d, d.game.board().Sticks()[static_cast<std::size_t>(ghost.stick)]);
        ClickPlace(d, ghost.place);
        // The move is spent only if the game accepted the place, so this fails when the hint marks
        // a place the player cannot choose.
        ASSERT_FALSE(d.game.MayMoveStick());
    }
    // The twelve orders are three groups of four: as it is, mirrored top to bottom, mirrored left
    // to right, each with 0 to 3 quarter turns. Order 8 gives 7 / 4 = 1 and 7 % 4 = 3, a mirror
    // top to bottom and three turns. The mirror has to come first, because turning before
    // mirroring ends in another orientation.
    const int mirror = (order - 1) / 4;
    if (mirror == 1) d.game.MirrorTopBottom();
    if (mirror == 2) d.game.MirrorLeftRight();
    for (int turn = 0; turn < (order - 1) % 4; ++turn) d.game.Rotate();
    d.game.PlayCard(card);
    // The rules of the game have the last word: the card has to count as matched, whatever the
    // texts said.
    EXPECT_EQ(d.game.ShapesMatched(), 1);
}

// Random boards with hands close to them (some of their own orientations, some one move away,
// some damaged, some unrelated), one to ten cards.
TEST(HintAnalysis, NamesTheCardStickAndOrientationTheAnalysisFindsForThePlayersHand) {
    // Tallies of the three kinds of answer. Without the minimums at the end, a change in the
    // generated positions could leave one branch untried while the test still passed.
    int withMove = 0, withoutMove = 0, none = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PositionMaker maker(seed);
        // Centred, because near an edge the hint may ask for Rotate first, and ExpectedHint has no
        // wording for that.
        const Figure board = Centred(maker.ConnectedFigure());
        std::vector<Figure> hand = maker.HandFor(board, 1 + maker.Below(10));
        // The cards lie elsewhere than the centred board, so a match has to depend on the shape
        // and not on where it lies.
        for (Figure& card : hand) card = ShiftedCells(testing::Normalized(card), 1, 1);
        const Analysis analysis = Analyze(board, hand);

        GameDriver d(Options() + ShapesSection(DistinctShapes()));
        d.Start();
        // The deal supplies the rest of the position, which Load then keeps while it puts in this
        // board and hand.
        d.Deal();
        Load(d, board, hand);
        const SavedGame before = d.game.Position();
        d.game.Hint();
        const Screen& screen = d.game.screen();
        // Compared before FollowHint acts on the game, so that a difference can only come from the
        // hint itself.
        EXPECT_EQ(Kept(d.game.Position()), Kept(before));
        if (!analysis.matched) {
            ++none;
            EXPECT_EQ(screen.hintLine.text,
                      "No one-stick move makes the figure show any of your cards. PASS after a move draws a card.");
            EXPECT_EQ(screen.ghost.kind, GhostKind::None);
            continue;
        }
        const bool stickMoves = analysis.stick != kNoStick;
        // The conditional yields the counter itself, not its value, so the increment reaches
        // whichever of the two was chosen.
        ++(stickMoves ? withMove : withoutMove);
        ASSERT_EQ(screen.ghost.kind, stickMoves ? GhostKind::Hint : GhostKind::None);
        Figure moved = board;
        if (stickMoves) {
            // The analysis gives the stick but no separate place. The hinted place is put into the
            // figure below and proved by way of the orientation: were it wrong, no order would
            // lead to the analysis's figure.
            ASSERT_EQ(screen.ghost.stick, analysis.stick);
            moved[static_cast<std::size_t>(analysis.stick)] = screen.ghost.place;
        }
        const std::optional<int> order = OrderGiving(moved, analysis.figure);
        ASSERT_TRUE(order.has_value());
        // Checked before FollowHint, whose moves change the hint line.
        EXPECT_EQ(screen.hintLine.text, ExpectedHint(stickMoves, *order, analysis.card));
        FollowHint(d, *order, analysis.card);
    }
    // Each answer is well represented.
    EXPECT_GT(withMove, 50);
    EXPECT_GT(withoutMove, 50);
    EXPECT_GE(none, 10);
}

// ---- What the hint says ---------------------------------------------------------------------------

struct HintCase {
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters and
    // digits, as GoogleTest requires.
    const char* name;
    Figure board;
    // May be longer than the ten cards that can be played; one case relies on it.
    std::vector<Figure> hand;
    bool moveTheHooksBarEndFirst;  // the board is then the hook, and the player moves first
    const char* comment;
    // Kind, place and stick are all compared, so an empty initializer asks for a ghost left wholly
    // at its default values and not merely hidden.
    Ghost ghost;
};

class HintTextTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(HintTextTest, SaysWhatToDoWithoutChangingTheGame) {
    const HintCase& c = GetParam();
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Load(d, c.board, c.hand);
    if (c.moveTheHooksBarEndFirst) MoveTheHooksBarEnd(d);
    // Taken after the hook's move, which itself changes the board, the right to move and perhaps
    // the comment line. What follows then measures the hint alone.
    const SavedGame before = d.game.Position();
    const bool mayMoveStick = d.game.MayMoveStick();
    const std::string comment = d.game.screen().commentLine.text;
    d.game.Hint();
    const Screen& screen = d.game.screen();
    EXPECT_EQ(screen.hintLine.text, c.comment);
    EXPECT_TRUE(screen.hintLine.visible);
    EXPECT_EQ(screen.commentLine.text, comment) << "the rules' own comment keeps its place";
    EXPECT_EQ(screen.ghost.kind, c.ghost.kind);
    EXPECT_EQ(screen.ghost.place, c.ghost.place);
    EXPECT_EQ(screen.ghost.stick, c.ghost.stick);
    // Goes through all the sticks, not just the hinted one, so that a second marked stick, or a
    // mark without a ghost, fails too.
    for (int i = 0; i < kSticks; ++i) {
        const bool marked = c.ghost.kind == GhostKind::Hint && i == c.ghost.stick;
        EXPECT_EQ(screen.sticks[static_cast<std::size_t>(i)].colour, marked ? kHintStickColour : kBlack) << i;
    }
    EXPECT_EQ(Kept(d.game.Position()), Kept(before));
    EXPECT_EQ(d.game.MayMoveStick(), mayMoveStick);
}

// Also the expected answer when a card beyond the tenth would match, since the player could not
// play it.
constexpr char kNoOneStickMove[] =
    "No one-stick move makes the figure show any of your cards. PASS after a move draws a card.";

// The cards are made with Orientation from the moved figure, and the number given there is the
// order the text has to name: 5 is (5 - 1) / 4 = 1 with no turn left over, so just "mirror the
// figure top to bottom". Cards that do not match stand in front in some cases, so that the ordinal
// in the text is tested as well.
INSTANTIATE_TEST_SUITE_P(
    Positions, HintTextTest,
    ::testing::Values(
        HintCase{"MoveThenQuarterTurn", StraightRow(),
                 {PlusWithTail(), ShiftedCells(Orientation(StraightRowFirstMove(), 2), 1, 1)}, false,
                 "Move the marked stick, then turn the figure a quarter clockwise: it shows your second card.",
                 {GhostKind::Hint, kFirstMovePlace, 0}},
        HintCase{"MoveThenMirror", StraightRow(), {ShiftedCells(Orientation(StraightRowFirstMove(), 5), 1, 1)}, false,
                 "Move the marked stick, then mirror the figure top to bottom: it shows your first card.",
                 {GhostKind::Hint, kFirstMovePlace, 0}},
        HintCase{"MoveThenMirrorAndThreeQuarters", StraightRow(),
                 {ShiftedCells(Orientation(StraightRowFirstMove(), 8), 1, 1)}, false,
                 "Move the marked stick, then mirror the figure top to bottom, then turn it three quarters "
                 "clockwise: it shows your first card.",
                 {GhostKind::Hint, kFirstMovePlace, 0}},
        HintCase{"MoveOnly", StraightRow(), {ShiftedCells(StraightRowFirstMove(), 2, 3)}, false,
                 "Move the marked stick: the figure then shows your first card.", {GhostKind::Hint, kFirstMovePlace, 0}},
        HintCase{"HalfTurnWithoutAMove", ShiftedCells(LShape(), 1, 2),
                 {StraightRow(), PlusWithTail(), Orientation(LShape(), 3)}, false,
                 "No stick needs to move. Turn the figure half round: it shows your third card.", {}},
        HintCase{"AsItStands", LShape(), {ShiftedCells(LShape(), 2, 0)}, false,
                 "No stick needs to move. The figure shows your first card as it stands.", {}},
        HintCase{"NothingMatches", StraightRow(), UnreachableHand(5), false, kNoOneStickMove, {}},
        // Only the ten cards of the row can be played.
        HintCase{"OnlyACardBeyondTheRowMatches", StraightRow(),
                 [] {
                     // Ten cards that no single move reaches fill the playable row. The eleventh
                     // equals the board as it stands, so a search that looked past the tenth card
                     // would report a match.
                     std::vector<Figure> hand = UnreachableHand(10);
                     hand.push_back(StraightRow());
                     return hand;
                 }(),
                 false, kNoOneStickMove, {}},
        // Once the stick is moved, only turning and mirroring are left.
        HintCase{"MovedAlreadyAndATurnShowsACard", kHook,
                 {StraightRow(), ShiftedCells(Orientation(MovedHook(), 2), 1, 1)}, true,
                 "Turn the figure a quarter clockwise: it shows your second card.", {}},
        HintCase{"MovedAlreadyAndOnlyAnotherMoveWouldDo", kHook, {ShiftedCells(kHook, 1, 1)}, true,
                 "No turn or mirror image of the figure shows any of your cards. PASS draws a card; UNDO takes your "
                 "move back.",
                 {}}),
    [](const auto& test) { return std::string(test.param.name); });

// ---- The hint on the screen ---------------------------------------------------------------------------

class HintTest : public ::testing::Test {
protected:
    // Declared before the reference below, which binds to its game: members are initialized in the
    // order of declaration.
    GameDriver d{Options() + ShapesSection(DistinctShapes())};
    Game& game = d.game;
    const Screen& screen() const { return game.screen(); }

    // The deal has to be done before a test calls Load, which builds on the dealt position.
    void SetUp() override {
        d.Start();
        d.Deal();
    }

    // The hint moves stick 0 of the straight row and turns the figure.
    void HintAMove() {
        // The first card does not match, so the hint has to name the second. The second is the
        // moved figure after a quarter turn, which gives a hint with both a stick move and a step
        // to follow.
        Load(d, StraightRow(), {PlusWithTail(), ShiftedCells(Orientation(StraightRowFirstMove(), 2), 1, 1)});
        game.Hint();
        ASSERT_EQ(screen().ghost.kind, GhostKind::Hint);
    }
};

// The rules' own comment line keeps its texts; the hint has its own line.
TEST_F(HintTest, ATurnBeforeTheHintedMoveEndsItAndTheCommentLineNeverChanged) {
    ASSERT_EQ(screen().commentLine.text, kSelectOrMatch);
    HintAMove();
    EXPECT_EQ(screen().commentLine.text, kSelectOrMatch);
    EXPECT_TRUE(screen().hintLine.visible);
    // The marked place belongs to the figure as it stood. Turned before the move, the figure no
    // longer has that place, so the hint ends; a turn after the move only renews the steps.
    game.Rotate();
    EXPECT_EQ(screen().ghost.kind, GhostKind::None);
    EXPECT_EQ(screen().sticks[0].colour, kBlack);
    EXPECT_FALSE(screen().hintLine.visible);
    EXPECT_EQ(screen().hintLine.text, "");
    EXPECT_EQ(screen().commentLine.text, kSelectOrMatch);
}

TEST_F(HintTest, AClickOnTheMarkedStickSelectsItAndTheHintStays) {
    HintAMove();
    // A copy, so the comparison after the click is with the text as it was and not with the live
    // line.
    const std::string instruction = screen().hintLine.text;
    ClickMiddleOf(d, game.board().Sticks()[0]);
    ASSERT_EQ(game.SelectedStick(), 0);
    EXPECT_EQ(screen().ghost.kind, GhostKind::Hint);
    EXPECT_EQ(screen().ghost.place, kFirstMovePlace);
    // Selection has precedence over the hint's mark: the stick is red while selected, though the
    // ghost still shows its target.
    EXPECT_EQ(screen().sticks[0].colour, kSelectedStickColour);
    EXPECT_EQ(screen().commentLine.text, "Move the red stick to its new location.");
    EXPECT_EQ(screen().hintLine.text, instruction);
}

// The whole hint for the position the life cases start from; it has to be back word for word when
// the move is undone.
constexpr char kMoveThenTurn[] =
    "Move the marked stick, then turn the figure a quarter clockwise: it shows your second card.";
// The same hint once its stick move is done: the first clause is dropped and the rest starts with
// a capital.
constexpr char kRemainingTurn[] = "Turn the figure a quarter clockwise: it shows your second card.";

// A place for stick 0 of the straight row that the player may choose, other than the hint's.
FigureRow AnotherPlaceForStickZero(const Board& board) {
    // Tries lying places, column by column from the left and from the top down in each, and
    // returns the first that the player's rule accepts. In the last column the place would end
    // beyond the right edge; Fits refuses such places, so the loop needs no bound of its own.
    for (int x = 0; x <= kBoardWidth; x += kGridStep) {
        for (int y = 0; y <= kBoardHeight; y += kGridStep) {
            const FigureRow place{ToCoordinate(x), ToCoordinate(x + kGridStep), ToCoordinate(y), ToCoordinate(y)};
            if (place != kFirstMovePlace && PlayerMove::Fits(board, 0, place)) return place;
        }
    }
    // When no place fits, the result is a row of zeros, which is no place for a stick.
    return {};
}

struct LifeCase {
    const char* name;
    // A plain function pointer, so a lambda given here may capture nothing and has to reach the
    // game through its parameter. MakeTheHintedMove can be passed in the same way.
    void (*act)(GameDriver& d);  // after the hint for the straight row
    GhostKind ghost;             // GhostKind::Hint: on kFirstMovePlace, stick 0 orange unless selected
    const char* hintLine;        // empty: the hint has ended
    // The computer's turn followed: the mark of its own move stands where its hand (the deal's)
    // made it move a stick, never the hint's.
    bool computerPlayed = false;
};

class HintLifeTest : public ::testing::TestWithParam<LifeCase> {};

// Each case starts from the same hint, does one thing and then compares the ghost, the hint line
// and the stick colours. An empty expected line means the hint is over, and the line then has to
// be hidden as well as empty.
TEST_P(HintLifeTest, TheHintStaysUntilItsMoveThenItsStepsUntilTheTurnMovesOn) {
    const LifeCase& c = GetParam();
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    Load(d, StraightRow(), {PlusWithTail(), ShiftedCells(Orientation(StraightRowFirstMove(), 2), 1, 1)});
    d.game.Hint();
    ASSERT_EQ(d.game.screen().hintLine.text, kMoveThenTurn);
    c.act(d);
    const Screen& screen = d.game.screen();
    EXPECT_EQ(screen.hintLine.text, c.hintLine);
    EXPECT_EQ(screen.hintLine.visible, std::string(c.hintLine) != "");
    // After the computer's turn the ghost may mark the move it made, which depends on the cards
    // dealt to it. The exact kind cannot be foretold, only that it is no longer the hint's.
    if (c.computerPlayed) {
        EXPECT_NE(screen.ghost.kind, GhostKind::Hint);
    } else {
        EXPECT_EQ(screen.ghost.kind, c.ghost);
    }
    if (c.ghost == GhostKind::Hint) {
        EXPECT_EQ(screen.ghost.place, kFirstMovePlace);
        // Stick 0 is left out of the colour check while it is selected, as it is then red.
        if (d.game.SelectedStick() != 0) EXPECT_EQ(screen.sticks[0].colour, kHintStickColour);
    } else {
        for (const StickView& stick : screen.sticks) EXPECT_NE(stick.colour, kHintStickColour);
    }
}

// Uses the known place and not the ghost's, so the cases also prove that this exact move is the
// one the game takes as the hinted one.
void MakeTheHintedMove(GameDriver& d) {
    ClickMiddleOf(d, d.game.board().Sticks()[0]);
    ClickPlace(d, kFirstMovePlace);
    ASSERT_EQ(d.game.board().Sticks()[0], kFirstMovePlace);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, HintLifeTest,
    ::testing::Values(
        LifeCase{"TabStepsTheSelection", [](GameDriver& d) { d.game.SelectNextStick(); }, GhostKind::Hint, kMoveThenTurn},
        LifeCase{"TheTargetMoves",
                 [](GameDriver& d) {
                     // A stick has to be selected before there is a target to move and turn.
                     // Trying out places is not yet a move, so the hint has to outlast it.
                     d.game.SelectNextStick();
                     d.game.MoveTarget(1, 1);
                     d.game.TurnTarget();
                 },
                 GhostKind::Hint, kMoveThenTurn},
        LifeCase{"TheMarkedStickSelectedAndLetGo",
                 [](GameDriver& d) {
                     // The first click selects the stick, the second on the same spot lets it go.
                     ClickMiddleOf(d, d.game.board().Sticks()[0]);
                     ClickMiddleOf(d, d.game.board().Sticks()[0]);
                     ASSERT_EQ(d.game.SelectedStick(), kNoStick);
                 },
                 GhostKind::Hint, kMoveThenTurn},
        LifeCase{"ARefusedPlacement",
                 [](GameDriver& d) {
                     ClickMiddleOf(d, d.game.board().Sticks()[0]);
                     // Clicks at (4250, 510), a place the rules refuse. The stick stays selected
                     // for another try, and the hint is still of use.
                     ClickPlace(d, {4000, 4500, 500, 500});
                     ASSERT_EQ(d.game.SelectedStick(), 0);
                 },
                 GhostKind::Hint, kMoveThenTurn},
        LifeCase{"TheHintedMove", MakeTheHintedMove, GhostKind::None, kRemainingTurn},
        // Each turn or mirror after the move says what is left from the figure as it then stands.
        LifeCase{"TheHintedMoveThenTheTurnItAsks",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     d.game.Rotate();
                 },
                 GhostKind::None, "The figure shows your second card as it stands."},
        LifeCase{"TheHintedMoveThenTurns",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     d.game.Rotate();
                     // Mirroring left to right once more would undo this and is order 9. The same
                     // figure comes up earlier as order 7, a mirror top to bottom with a half
                     // turn, so that is the text expected.
                     d.game.MirrorLeftRight();
                 },
                 GhostKind::None, "Mirror the figure top to bottom, then turn it half round: it shows your second card."},
        LifeCase{"TheHintedMoveThenTurnsBack",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     // Four quarter turns bring the figure back to how it stood after the move, so
                     // the text has to be the one shown then.
                     d.game.Rotate();
                     d.game.Rotate();
                     d.game.Rotate();
                     d.game.Rotate();
                 },
                 GhostKind::None, kRemainingTurn},
        LifeCase{"TheHintedMoveThenAWrongCard",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     // Card 0 does not match. A refused card does not pass the turn on, so the
                     // remaining step still holds.
                     d.game.PlayCard(0);
                     ASSERT_EQ(d.game.ShapesMatched(), 0);
                 },
                 GhostKind::None, kRemainingTurn},
        LifeCase{"TheHintedMoveTakenBack",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     d.game.Rotate();
                     // One Undo takes back the turn together with the stick move. The board is
                     // again the one the hint was made for, so the ghost and the full text return.
                     d.game.Undo();
                 },
                 GhostKind::Hint, kMoveThenTurn},
        LifeCase{"AnotherMove",
                 [](GameDriver& d) {
                     // A legal move, but not the hinted one: the steps that were to follow would
                     // no longer lead to the card, so the hint ends at once.
                     const FigureRow place = AnotherPlaceForStickZero(d.game.board());
                     ClickMiddleOf(d, d.game.board().Sticks()[0]);
                     ClickPlace(d, place);
                     ASSERT_EQ(d.game.board().Sticks()[0], place);
                 },
                 GhostKind::None, ""},
        LifeCase{"APass",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     // Ends the player's turn with a step still open. The computer plays next, and
                     // nothing of the hint may remain.
                     d.game.Pass();
                 },
                 GhostKind::None, "", true},
        LifeCase{"ThePlayedCard",
                 [](GameDriver& d) {
                     MakeTheHintedMove(d);
                     d.game.Rotate();
                     // The second card, playable only because the turn before it was made.
                     d.game.PlayCard(1);
                     ASSERT_EQ(d.game.ShapesMatched(), 1);
                 },
                 GhostKind::None, "", true},
        LifeCase{"ANewDeal", [](GameDriver& d) { d.game.Deal(); }, GhostKind::None, ""}),
    [](const auto& test) { return std::string(test.param.name); });

// The selected stick stays red under the hint and after it.
TEST_F(HintTest, LeavesASelectedStickRed) {
    Load(d, StraightRow(), {ShiftedCells(Orientation(StraightRowFirstMove(), 2), 1, 1)});
    ClickMiddleOf(d, game.board().Sticks()[0]);
    ASSERT_EQ(game.SelectedStick(), 0);
    // Asked for with the stick already selected, so the hint's colour must not paint over the red.
    // Once the stick is placed it goes back to black and not to the hint's colour.
    game.Hint();
    EXPECT_EQ(screen().ghost.stick, 0);
    EXPECT_EQ(screen().sticks[0].colour, kSelectedStickColour);
    ClickPlace(d, screen().ghost.place);
    EXPECT_EQ(game.board().Sticks()[0], kFirstMovePlace);
    EXPECT_EQ(screen().sticks[0].colour, kBlack);
}

// What a hint's steps say, done with the buttons.
void FollowSteps(GameDriver& d, const std::string& steps) {
    // Looks for the steps as they stand at the start of a sentence, with a capital M, which is how
    // they read once no stick is left to move. The mirror is pressed before the turns, in the
    // order the text gives them.
    if (steps.find("Mirror the figure top to bottom") != std::string::npos) d.game.MirrorTopBottom();
    if (steps.find("Mirror the figure left to right") != std::string::npos) d.game.MirrorLeftRight();
    // "three quarters" has to be looked for before "quarter", which it contains; otherwise three
    // turns would be read as one.
    const int turns = steps.find("three quarters") != std::string::npos ? 3
                      : steps.find("half round") != std::string::npos ? 2
                      : steps.find("quarter") != std::string::npos    ? 1
                                                                      : 0;
    for (int turn = 0; turn < turns; ++turn) d.game.Rotate();
}

// A figure against the top edge whose only matching move would put stick 0 above the board: the
// hint asks for Rotate, which centres the figure, then marks the move on the turned figure.
TEST_F(HintTest, AgainstTheEdgeAsksForRotateFirstThenMarksTheMove) {
    const Figure board = ReadFigureRecord("2000200005001000,2500300000000000,2500250005001000,2000250005000500,2500250000000500");
    const Figure card = ReadFigureRecord("2000250025002500,2500250020002500,2500300025002500,3000300025003000,3000350025002500");
    // Load checks that the board keeps exactly these coordinates, so the figure is still against
    // the edge when the hint is asked for.
    Load(d, board, {card});
    game.Hint();
    EXPECT_EQ(screen().hintLine.text,
              "Press Rotate first: the figure comes away from the board's edge, and the hint then marks the stick to move.");
    EXPECT_EQ(screen().ghost.kind, GhostKind::None);
    // Unlike a turn made in place of a hinted move, this one was asked for by the hint, so the
    // hint goes on and marks the stick on the turned figure.
    game.Rotate();
    ASSERT_EQ(screen().ghost.kind, GhostKind::Hint);
    EXPECT_TRUE(screen().hintLine.text.starts_with("Move the marked stick")) << screen().hintLine.text;
    // Copied, because the two clicks that follow need the place while they change the screen.
    const Ghost ghost = screen().ghost;
    ClickMiddleOf(d, game.board().Sticks()[static_cast<std::size_t>(ghost.stick)]);
    ClickPlace(d, ghost.place);
    ASSERT_FALSE(game.MayMoveStick());
    ASSERT_TRUE(screen().hintLine.visible);
    FollowSteps(d, screen().hintLine.text);
    EXPECT_EQ(screen().hintLine.text, "The figure shows your first card as it stands.");
    game.PlayCard(0);
    EXPECT_EQ(game.ShapesMatched(), 1);
}

// A hint asked once the stick is moved has only turns to tell: each turn or mirror tells them anew
// from the figure as it then stands, until the card shows.
TEST_F(HintTest, AskedAfterTheMoveItsTurnsFollowTheFigure) {
    Load(d, kHook, {StraightRow(), ShiftedCells(Orientation(MovedHook(), 2), 1, 1)});
    MoveTheHooksBarEnd(d);
    game.Hint();
    ASSERT_EQ(screen().hintLine.text, "Turn the figure a quarter clockwise: it shows your second card.");
    // Not the step the hint asked for. The remaining steps have to be worked out from the mirrored
    // figure, so the earlier text cannot simply stay.
    game.MirrorTopBottom();
    // A copy, because the presses in FollowSteps rewrite the hint line.
    const std::string afterMirror = screen().hintLine.text;
    EXPECT_NE(afterMirror, "Turn the figure a quarter clockwise: it shows your second card.");
    EXPECT_TRUE(afterMirror.ends_with("it shows your second card.")) << afterMirror;
    FollowSteps(d, afterMirror);
    EXPECT_EQ(screen().hintLine.text, "The figure shows your second card as it stands.");
    game.PlayCard(1);
    EXPECT_EQ(game.ShapesMatched(), 1);
}

class HintQuestionTest : public ::testing::TestWithParam<ComputerLevel> {};

// Only wins against the Standard computer enter the top ten: the question before the first hint
// speaks of it there alone.
TEST_P(HintQuestionTest, SpeaksOfTheTopTenOnlyWhereAWinEntersIt) {
    const ComputerLevel level = GetParam();
    GameDriver d(Options() + ShapesSection(DistinctShapes()));
    d.Start();
    // The level is chosen before the deal, so that the game dealt is played at it; the assertion
    // below confirms this before the wording is judged.
    d.game.ChooseComputer(level);
    d.Deal();
    ASSERT_EQ(d.game.PlayingLevel(), level);
    d.game.Hint();
    // Exactly one box: starting and dealing show none, so the box looked at is the hint's
    // question.
    ASSERT_EQ(d.host.messages.size(), 1U);
    EXPECT_EQ(d.host.messages.back().text,
              level == ComputerLevel::Standard ? std::string(kAskBeforeHint) : "Do you want to see a hint?");
    EXPECT_EQ(d.host.messages.back().buttons, Buttons::YesNo);
    EXPECT_TRUE(d.game.Position().HintTaken);
    EXPECT_TRUE(d.game.screen().hintLine.visible);
}

// The level's name becomes the test's name, so it has to be one that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Levels, HintQuestionTest, ::testing::ValuesIn(kAllLevels),
                         [](const auto& test) { return std::string(LevelName(test.param)); });

TEST_F(HintTest, TheFirstHintOfEachGameAsksFirstWhetherToShowIt) {
    game.Hint();
    ASSERT_EQ(d.host.messages.size(), 1U);
    EXPECT_EQ(d.host.messages.back().text, kAskBeforeHint);
    EXPECT_EQ(d.host.messages.back().buttons, Buttons::YesNo);
    EXPECT_EQ(d.host.messages.back().icon, Icon::Question);
    // The question was answered Yes, as no other answer was set, so the hint follows within the
    // same call.
    EXPECT_NE(screen().hintLine.text, "");
    game.Hint();
    // Still one: the second hint of the same game is shown without asking.
    EXPECT_EQ(MessagesSaying(d, kAskBeforeHint), 1);
    game.Deal();
    ASSERT_TRUE(game.GameInProgress());
    game.Hint();
    EXPECT_EQ(MessagesSaying(d, kAskBeforeHint), 2);
}

// No shows nothing and takes nothing; the next hint asks again.
TEST_F(HintTest, NoToTheQuestionShowsNothingAndTheGameStaysInTheTopTen) {
    HintAMove();  // asked once, answered Yes
    game.Deal();
    Load(d, StraightRow(), {PlusWithTail(), ShiftedCells(Orientation(StraightRowFirstMove(), 2), 1, 1)});
    // Set only now, so that no box shown by the deal or the load can use up the answer. It serves
    // one question; the next hint is answered Yes again.
    d.host.answers = {Answer::No};
    game.Hint();
    EXPECT_EQ(MessagesSaying(d, kAskBeforeHint), 2);
    EXPECT_EQ(screen().ghost.kind, GhostKind::None);
    EXPECT_FALSE(screen().hintLine.visible);
    // Refusing leaves the game unmarked, which is both why the next hint asks again and why a win
    // would still count.
    EXPECT_FALSE(game.Position().HintTaken);
    game.Hint();
    EXPECT_EQ(MessagesSaying(d, kAskBeforeHint), 3);
    EXPECT_EQ(screen().ghost.kind, GhostKind::Hint);
    EXPECT_TRUE(game.Position().HintTaken);
}

// The base fixture is already a GoogleTest fixture, so the parameter comes from WithParamInterface
// and not from TestWithParam.
class TopTenAfterHintTest : public HintTest, public ::testing::WithParamInterface<bool> {};

// The player wins with the last card; the list opened from the menu afterwards takes no entry.
TEST_P(TopTenAfterHintTest, AGameWonAfterAHintOpensNoScoreEntry) {
    const bool hinted = GetParam();
    std::vector<bool> entryPending;  // at each opening of the top-ten window
    // Records the state at the moment the window opens, as the entry may no longer be pending by
    // the time PlayCard returns. The callback refers to a local vector, so no dialog may be opened
    // after the test body has ended.
    d.host.onDialog = [&](Dialog dialog) {
        if (dialog == Dialog::Scores) entryPending.push_back(game.ScoreEntryPending());
    };
    // A single card that the figure shows as it stands, so playing it wins the game at once, with
    // or without a hint.
    Load(d, LShape(), {ShiftedCells(LShape(), 1, 0)});
    if (hinted) game.Hint();
    game.PlayCard(0);
    ASSERT_EQ(game.Winner(), 1);
    // After a hint the window does not open at all on winning; without one it opens once, with an
    // entry waiting.
    EXPECT_EQ(entryPending, hinted ? std::vector<bool>{} : std::vector<bool>{true});
    game.OpenTopTen();
    // The opening from the menu. For the hinted game it is the first one recorded, for the other
    // the second, and in neither is an entry waiting.
    EXPECT_EQ(entryPending.back(), false);
}

// A save keeps the hint: the game loaded again and won opens no score entry either.
TEST_F(HintTest, AGameSavedAfterAHintStaysOutOfTheTopTenWhenLoaded) {
    std::vector<bool> entryPending;
    d.host.onDialog = [&](Dialog dialog) {
        if (dialog == Dialog::Scores) entryPending.push_back(game.ScoreEntryPending());
    };
    // The dealt cards, down to the player's first, whose figure is on the board: a game a load takes.
    SavedGame position = game.Position();
    // The board shows the card that is kept, so playing card 0 after the load wins without a stick
    // move.
    position.BoardFigure = position.PlayerHand[0];
    // The cards taken from the hand go to the discards, so the total stays the same: a hand of ten
    // would add nine. This has to be worked out before the hand's count is set to 1 on the next
    // line.
    position.DiscardCount = static_cast<int16_t>(position.DiscardCount + position.PlayerCardCount - 1);
    position.PlayerCardCount = 1;
    game.ContinueFrom(position);
    // Taken before the save, so that the mark is part of what is saved.
    game.Hint();
    game.SaveGame();
    ASSERT_EQ(d.host.LastMessage(), "The current game has been saved.");
    game.Deal();  // a new game, without hints
    EXPECT_FALSE(game.Position().HintTaken);
    // Counted here so that only the boxes from the load onwards matter. A repeated question from
    // the hint would make it three and not two.
    const std::size_t messages = d.host.messages.size();
    game.LoadSavedGame();
    EXPECT_TRUE(game.Position().HintTaken);
    game.Hint();
    EXPECT_EQ(d.host.messages.size(), messages + 2) << "the end question and the restore; the hint was told already";
    game.PlayCard(0);
    ASSERT_EQ(game.Winner(), 1);
    EXPECT_EQ(entryPending, std::vector<bool>{});
}

INSTANTIATE_TEST_SUITE_P(Games, TopTenAfterHintTest, ::testing::Values(false, true),
                         [](const auto& test) { return std::string(test.param ? "Hinted" : "NoHint"); });

struct MomentCase {
    const char* name;
    // Handed to Options as text. The cases use "0" for a game without a time limit and "60" for a
    // timed one, which the pause case needs.
    const char* timer;
    void (*arrange)(GameDriver& d);  // after the start-up
    bool hintAllowed;
};

class HintMomentTest : public ::testing::TestWithParam<MomentCase> {};

// The menu item follows at once, for its shortcut; a refused hint changes nothing.
TEST_P(HintMomentTest, IsOnlyForThePlayersTurn) {
    const MomentCase& c = GetParam();
    GameDriver d(Options(c.timer) + ShapesSection(DistinctShapes()));
    d.Start();
    c.arrange(d);
    const Screen& screen = d.game.screen();
    EXPECT_EQ(screen[CommandId::Hint].caption, "&Hint");
    // Read before Hint is called: the menu item has to be right as soon as the moment is reached,
    // and not only after an attempt.
    EXPECT_EQ(screen[CommandId::Hint].enabled, c.hintAllowed);
    const std::string comment = screen.commentLine.text;
    const std::size_t messages = d.host.messages.size();
    d.game.Hint();
    // When allowed, the one new box is the question before a game's first hint. When refused, not
    // even the question may appear.
    EXPECT_EQ(d.host.messages.size(), messages + (c.hintAllowed ? 1 : 0));
    EXPECT_EQ(screen.commentLine.text, comment);
    EXPECT_EQ(screen.hintLine.visible, c.hintAllowed);
    // Lets a case that holds the host's replies run to its end, so that no computer's turn is left
    // half done. For the other cases it changes nothing that is still checked.
    d.host.hold = false;
    d.host.ReplyAll();
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HintMomentTest,
    ::testing::Values(MomentCase{"PlayersTurn", "0", [](GameDriver& d) { d.Deal(); }, true},
                      MomentCase{"TimedPlayersTurn", "60", [](GameDriver& d) { d.Deal(); }, true},
                      MomentCase{"BeforeTheFirstDeal", "0", [](GameDriver&) {}, false},
                      MomentCase{"Paused", "60",
                                 [](GameDriver& d) {
                                     d.Deal();
                                     d.game.TogglePause();
                                 },
                                 false},
                      MomentCase{"WhileTheComputerThinks", "0",
                                 [](GameDriver& d) {
                                     d.Deal();
                                     // Two cards, so that playing the first does not win the game
                                     // and the computer's turn follows.
                                     Load(d, LShape(), {LShape(), StraightRow()});
                                     // Set after Load, which requires that the game is not
                                     // waiting, and before the card is played, so that the
                                     // computer's turn stops where the test can look at it.
                                     d.host.hold = true;
                                     d.game.PlayCard(0);
                                     ASSERT_TRUE(d.ReplyUntil(
                                         [&] { return d.game.screen().commentLine.text == "Hmmm... I'm thinking."; }));
                                     ASSERT_TRUE(d.game.Waiting());
                                 },
                                 false},
                      MomentCase{"AfterTheGame", "0",
                                 [](GameDriver& d) {
                                     d.Deal();
                                     // One card that matches as the figure stands: playing it ends
                                     // the game, and with it the player's turns.
                                     Load(d, LShape(), {LShape()});
                                     d.game.PlayCard(0);
                                     ASSERT_EQ(d.game.Winner(), 1);
                                 },
                                 false}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zendrix::game_test
