// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The computers: what each may see and how each chooses on small positions, the option
// that chooses between them, and the top ten's rule for a win against each.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <vector>

#include "figure_builders.h"
#include "game/computer/computers.h"
#include "game/flows/commands.h"
#include "game/present/game_result.h"
#include "game/present/texts.h"
#include "game/rules/shape_reach.h"
#include "game_driver.h"
#include "search_positions.h"
#include "storage/settings.h"

namespace zendrix::game_test {
namespace {

using testing::LShape;
using testing::ShiftedCells;

// The table is loaded on the first call and then shared, so every ShapeReach and deal built here
// uses the same shape numbers.
const ShapeTable& Shipped() {
    static const ShapeTable table = LoadShapeTable(Profile(ZENDRIX_SHIPPED_INI));
    return table;
}

// Numbered deals of the shipped table, as a game makes them, at several hand sizes.
std::vector<ComputerView> Deals(int count) {
    // Deal i is made from number i + 1, so the same count gives the same views on each run, and a
    // longer list starts with the deals of a shorter one.
    std::vector<ComputerView> views;
    for (int i = 0; i < count; ++i) {
        Cards cards(Shipped());
        const Figure board = cards.NewDeal(DeckOrderOf(static_cast<uint32_t>(i + 1), Shipped().NumShapes));
        // The extra draws vary the hand from the five dealt cards up to sixteen: deal 0 draws
        // none, deal 11 draws eleven, and deal 12 starts again at none. A count of 150 thus covers
        // each hand size at least twelve times.
        for (int draw = 0; draw < i % 12; ++draw) cards.TakeFromDeck(Side::Computer);
        views.push_back(ViewFor(cards, board, Side::Computer));
    }
    return views;
}

// Compares shape numbers in the shipped table, not stick by stick.
bool Shows(const Figure& figure, const Figure& card) {
    return ShapeReach(Shipped()).ShapeOf(figure) == ShapeReach(Shipped()).ShapeOf(card);
}

TEST(ComputerView, HoldsItsOwnHandAndOnlyTheShapesNeitherHandHolds) {
    Cards cards(Shipped());
    const Figure board = cards.NewDeal(DeckOrderOf(3, Shipped().NumShapes));
    // The discard leaves the player four cards against the computer's five, so a view that swapped
    // the two counts would fail. It also puts a second shape out of play beside the starting
    // figure's.
    cards.Discard(Side::Player, 0);
    const ComputerView view = ViewFor(cards, board, Side::Computer);
    EXPECT_EQ(view.count, 5);
    EXPECT_EQ(view.hand, cards.HandOf(Side::Computer));
    EXPECT_EQ(view.opponentCount, 4);
    EXPECT_EQ(view.deckCount, cards.DeckCount());
    const ShapeReach reach(Shipped());
    // The player's cards must be unmarked too. The view gives their number but not their shapes,
    // so to the computer they look the same as cards still in the deck.
    for (const Side side : {Side::Player, Side::Computer}) {
        for (int card = 0; card < cards.CountOf(side); ++card) {
            const int shape = reach.ShapeOf(cards.HandOf(side)[static_cast<std::size_t>(card)]);
            EXPECT_FALSE(view.outOfPlay[static_cast<std::size_t>(shape)]) << "a card in a hand is not out of play";
        }
    }
    // The discarded card and the starting figure's shape.
    EXPECT_EQ(std::count(view.outOfPlay.begin(), view.outOfPlay.end(), true), 2);
}

// The expert plays a card exactly when the standard computer can, and the board then shows it.
TEST(ExpertComputer, MatchesWheneverTheStandardOneDoesAndShowsTheCardItPlays) {
    Computers computers;
    int matched = 0;
    for (const ComputerView& view : Deals(150)) {
        const ComputerMove standard = computers.Decide(ComputerLevel::Standard, view, Shipped(), false);
        const ComputerMove expert = computers.Decide(ComputerLevel::Expert, view, Shipped(), false);
        // Both computers must agree on every deal, including those where neither finds a match.
        // After this check the expert's flag stands for both.
        ASSERT_EQ(expert.matched, standard.matched);
        if (!expert.matched) continue;
        ++matched;
        // These two are assertions because the card number indexes the hand just below; a number
        // out of range has to end the test first.
        ASSERT_GE(expert.card, 0);
        ASSERT_LT(expert.card, view.count);
        EXPECT_TRUE(Shows(expert.after, view.hand[static_cast<std::size_t>(expert.card)]));
        EXPECT_TRUE(CheckCandidateConnected(expert.after));
    }
    // Guards against an empty proof: if neither computer ever matched, the loop would skip every
    // deal and still pass.
    EXPECT_GT(matched, 20);
}

// Over the deals where both play a card, the expert's figures leave the other side fewer of the
// shapes it may hold within one move than the standard computer's first match does.
TEST(ExpertComputer, LeavesTheOtherSideFewerShapesWithinOneMoveThanTheStandardOne) {
    ShapeReach reach(Shipped());
    Computers computers;
    int expertShapes = 0, standardShapes = 0;
    for (const ComputerView& view : Deals(300)) {
        const ComputerMove standard = computers.Decide(ComputerLevel::Standard, view, Shipped(), false);
        const ComputerMove expert = computers.Decide(ComputerLevel::Expert, view, Shipped(), false);
        // The previous test asserts that the expert matches exactly when the standard computer
        // does, so testing one flag is enough for both figures to be ones that were played.
        if (!standard.matched) continue;
        // Collects the shapes the other side may hold: those not out of play, less the computer's
        // own cards. With the 55 shipped shapes, a fresh deal has one out of play and five in the
        // hand, which leaves 49, whether they lie in the player's hand or in the deck.
        ShapeSet unseen = 0;
        for (int shape = 0; shape < reach.NumShapes(); ++shape) {
            if (!view.outOfPlay[static_cast<std::size_t>(shape)]) unseen |= ShapeBit(shape);
        }
        for (int card = 0; card < view.count; ++card) {
            unseen &= ~ShapeBit(reach.ShapeOf(view.hand[static_cast<std::size_t>(card)]));
        }
        // Counts the shapes that are both reachable from the figure and possibly in the player's
        // hand. Reachable shapes the player cannot hold would only blur the comparison.
        expertShapes += std::popcount(reach.Reach(expert.after) & unseen);
        standardShapes += std::popcount(reach.Reach(standard.after) & unseen);
    }
    // Asks for at least a tenth fewer, in whole numbers: against 1000 standard shapes, 899 passes
    // (8990 < 9000) and 900 fails. Two zero sums fail as well, so a run without matches cannot
    // pass.
    EXPECT_LT(expertShapes * 10, standardShapes * 9) << expertShapes << " against " << standardShapes;
}

// The beginner never plays a card the standard computer could not, never tries a mirror image
// and never moves the fifth stick.
TEST(BeginnerComputer, TriesNoMirrorImageAndNeverMovesTheFifthStick) {
    Computers computers;
    int missed = 0;
    for (const ComputerView& view : Deals(150)) {
        const ComputerMove standard = computers.Decide(ComputerLevel::Standard, view, Shipped(), false);
        const ComputerMove beginner = computers.Decide(ComputerLevel::Beginner, view, Shipped(), false);
        if (beginner.matched) {
            // The rule runs one way: a beginner's match implies a standard one, while the reverse
            // may fail and is counted as missed below.
            EXPECT_TRUE(standard.matched);
            EXPECT_FALSE(beginner.orientation.mirror.has_value());
        }
        // Sticks count from zero, so the fifth is kSticks - 1. The check stands outside the
        // matched branch because it must also hold on turns without a match.
        EXPECT_NE(beginner.stick, kSticks - 1);
        missed += standard.matched && !beginner.matched;
    }
    EXPECT_GT(missed, 0) << "the beginner is weaker on some of these deals";
}

// ---- The option -------------------------------------------------------------------------------

struct StoredLevelCase {
    // Becomes the end of the generated test's name, so it has to be unique in its list and made of
    // letters, digits or underscores.
    const char* name;
    const char* stored;  // nullptr: no key
    ComputerLevel level;
};

class StoredLevelTest : public ::testing::TestWithParam<StoredLevelCase> {};

TEST_P(StoredLevelTest, IsReadAtStartUpWithStandardForAnythingElse) {
    const StoredLevelCase& c = GetParam();
    // A null value leaves the key out altogether, while an empty string writes the key with
    // nothing after the equals sign. Both cases must end at Standard.
    const std::string line = c.stored ? std::string("Computer=") + c.stored + "\n" : "";
    // The key goes in before the shapes, so that it falls among the game's options and not in the
    // section that follows.
    GameDriver d(Options() + line + ShapesSection(DistinctShapes()));
    d.Start();
    EXPECT_EQ(d.game.ChosenLevel(), c.level);
    // The order has to be that of kAllLevels, because the loop compares the two lists by index.
    // For a stored Expert the item at index 2 is checked and the other three are not.
    const std::array kLevelItems{LevelCommand(ComputerLevel::Beginner), LevelCommand(ComputerLevel::Standard),
                                 LevelCommand(ComputerLevel::Expert), LevelCommand(ComputerLevel::Master)};
    for (std::size_t i = 0; i < kLevelItems.size(); ++i) {
        const CommandView& item = d.game.screen()[kLevelItems[i]];
        EXPECT_TRUE(item.radio);
        EXPECT_EQ(item.checked, kAllLevels[i] == c.level) << i;
    }
}

// The cases fix how a stored value is read: letter case and surrounding blanks do not matter, but
// the whole word must match, so "Expert2" falls back to Standard instead of being read as Expert.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredLevelTest,
    ::testing::Values(StoredLevelCase{"Beginner", "Beginner", ComputerLevel::Beginner},
                      StoredLevelCase{"ExpertInOtherCaseWithBlanks", " eXpErT ", ComputerLevel::Expert},
                      StoredLevelCase{"Standard", "Standard", ComputerLevel::Standard},
                      StoredLevelCase{"Master", "master", ComputerLevel::Master},
                      StoredLevelCase{"Missing", nullptr, ComputerLevel::Standard},
                      StoredLevelCase{"Empty", "", ComputerLevel::Standard},
                      StoredLevelCase{"Unknown", "Grandmaster", ComputerLevel::Standard},
                      StoredLevelCase{"LevelWithTrailingText", "Expert2", ComputerLevel::Standard}),
    [](const auto& test) { return std::string(test.param.name); });

// The chosen level and the playing level are separate. A choice during a game changes the file and
// the check mark at once, while the computer in play stays until a deal takes the choice over.
TEST(ComputerOption, AChoiceIsStoredAtOnceAndPlaysFromTheNextDeal) {
    GameDriver d(Options("0", "NO") + ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    ASSERT_TRUE(d.game.GameInProgress());
    d.game.ChooseComputer(ComputerLevel::Expert);
    // The settings are read again from the profile, which shows that the choice reached the file
    // and not just the running game.
    EXPECT_EQ(LoadSettings(d.profile).Computer, "Expert");
    EXPECT_EQ(d.game.PlayingLevel(), ComputerLevel::Standard);
    EXPECT_EQ(d.game.screen()[LevelCommand(ComputerLevel::Expert)].caption, "&Expert (from the next deal)");
    EXPECT_TRUE(d.game.screen()[LevelCommand(ComputerLevel::Expert)].checked);
    EXPECT_FALSE(d.game.screen()[LevelCommand(ComputerLevel::Standard)].checked);
    d.Deal();
    EXPECT_EQ(d.game.PlayingLevel(), ComputerLevel::Expert);
    EXPECT_EQ(d.game.screen()[LevelCommand(ComputerLevel::Expert)].caption, "&Expert");
    // The note about the next deal returns, since Expert is now the level in play and Beginner
    // differs from it.
    d.game.ChooseComputer(ComputerLevel::Beginner);
    EXPECT_EQ(LoadSettings(d.profile).Computer, "Beginner");
    EXPECT_EQ(d.game.screen()[LevelCommand(ComputerLevel::Beginner)].caption, "&Beginner (from the next deal)");
}

// Each level is one row and one row of texts: both spellings read back as it, its menu item
// stands under its own name, and every level but Standard says when it was beaten.
TEST(ComputerLevels, EachRowReadsBackAndHasItsItemAndTexts) {
    std::vector<std::string_view> names, statistics, commands;
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ParseLevel(row.name), row.level);
        // Reading back also rules out a word shared by two levels: it could give only one of them,
        // and the other's row would fail here.
        EXPECT_EQ(ParseLevel(row.word), row.level);
        const CommandRow& item = Row(LevelCommand(row.level));
        EXPECT_STREQ(item.name, row.command);
        EXPECT_EQ(item.menu, CommandId::ComputerMenu);
        EXPECT_EQ(std::string_view(item.caption), std::string_view(text::TextsOf(row.level).item));
        const text::LevelTexts& texts = text::TextsOf(row.level);
        for (const text::Message message : {texts.item, texts.itemNextDeal, texts.column, texts.against}) {
            EXPECT_FALSE(std::string_view(message).empty());
        }
        // Standard has no such text because a win against it opens the score entry instead.
        EXPECT_EQ(std::string_view(texts.beaten).empty(), row.level == ComputerLevel::Standard);
        names.push_back(row.name);
        statistics.push_back(row.statistics);
        commands.push_back(row.command);
    }
    // Sorting brings equal strings next to each other, so finding no equal neighbours proves that
    // no two levels share an entry.
    for (std::vector<std::string_view>* list : {&names, &statistics, &commands}) {
        std::sort(list->begin(), list->end());
        EXPECT_EQ(std::adjacent_find(list->begin(), list->end()), list->end());
    }
}

// ---- The top ten --------------------------------------------------------------------------------

struct WinCase {
    const char* name;
    ComputerLevel level;
    const char* told;  // in the result; nullptr: the score entry opens
};

class WinAgainstLevelTest : public ::testing::TestWithParam<WinCase> {};

TEST_P(WinAgainstLevelTest, OnlyAWinAgainstTheStandardComputerEntersTheTopTen) {
    const WinCase& c = GetParam();
    GameDriver d(Options("0", "NO") + "Computer=" + std::string(LevelName(c.level)) + "\n" +
                 ShapesSection(DistinctShapes()));
    d.Start();
    d.Deal();
    ASSERT_EQ(d.game.PlayingLevel(), c.level);
    std::vector<bool> entryPending;
    // The pending entry is noted at the moment the score window opens, so this must be set before
    // the winning card is played. An empty list afterwards means the window never opened; a false
    // would mean it opened without an entry to make.
    d.host.onDialog = [&](Dialog dialog) {
        if (dialog == Dialog::Scores) entryPending.push_back(d.game.ScoreEntryPending());
    };
    SavedGame position = d.game.Position();
    // The position is a copy, and the game changes only when it is restored. The player's single
    // card is the board's L shifted by one cell, so playing it matches without a move, empties the
    // hand and wins.
    position.BoardFigure = LShape();
    position.PlayerHand = {};
    position.PlayerHand[0] = ShiftedCells(LShape(), 1, 0);
    position.PlayerCardCount = 1;
    d.game.RestorePosition(position);
    d.game.PlayCard(0);
    // The player is winner 1 and the computer winner 2.
    ASSERT_EQ(d.game.Winner(), 1);
    // Another computer's win says so in the one window that follows, the result.
    if (c.told) {
        EXPECT_EQ(entryPending, std::vector<bool>{});
        EXPECT_EQ(d.host.dialogs, std::vector<Dialog>{Dialog::Result});
        EXPECT_TRUE(d.host.messages.empty());
        // An assertion, because the next line dereferences the optional result.
        ASSERT_TRUE(d.game.LastResult().has_value());
        EXPECT_EQ(ResultDetails(*d.game.LastResult()).front(), c.told);
    } else {
        EXPECT_EQ(entryPending, std::vector<bool>{true});
        // The score window must come before the result. The extra parentheses keep the macro from
        // splitting its argument at the comma inside the braces.
        EXPECT_EQ(d.host.dialogs, (std::vector<Dialog>{Dialog::Scores, Dialog::Result}));
        EXPECT_EQ(ResultDetails(*d.game.LastResult()).front(), "Against the Standard computer.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WinAgainstLevelTest,
    ::testing::Values(
        WinCase{"Standard", ComputerLevel::Standard, nullptr},
        WinCase{"Beginner", ComputerLevel::Beginner,
                "You beat the Beginner computer! Only wins against the Standard computer enter the top ten list."},
        WinCase{"Expert", ComputerLevel::Expert,
                "You beat the Expert computer! Only wins against the Standard computer enter the top ten list."},
        WinCase{"Master", ComputerLevel::Master,
                "You beat the Master computer! Only wins against the Standard computer enter the top ten list."}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zendrix::game_test
