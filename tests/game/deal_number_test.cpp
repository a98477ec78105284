// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Numbered deals: the numbers pinned to their deals, the deal-number dialog, today's deal, the
// same deal again from the result, the deal's number in the saved game, and today's deals in
// the statistics.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/present/deal_number_dialog.h"
#include "game/present/game_result.h"
#include "game/present/texts.h"
#include "game/rules/deal_number.h"
#include "game_driver.h"
#include "storage/saved_game.h"
#include "storage/statistics.h"

namespace zendrix::game_test {
namespace {

// ---- The numbers and their deals, for good --------------------------------------------------

TEST(DealGenerator, IsSplitMix64) {
    // The expected values are the well-known first three outputs of SplitMix64 for seed 0. The
    // calls share one generator and each advances its state, so their order matters. A changed
    // constant or shift shows up here on its own, apart from the shuffling that the pinned orders
    // below also depend on.
    DealGenerator generator(0);
    EXPECT_EQ(generator.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(generator.Next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(generator.Next(), 0x06C45D188009454Full);
}

// The size of the order doubles as the table size the deal is made for, so a row needs no separate
// count and must list every shape of its table.
struct PinnedDeal {
    uint32_t number;
    std::vector<int> order;  // of a table of order.size() shapes
};

// A player who wrote a number down deals the same game with it in every later version.
TEST(DealNumbers, DealTheirPinnedOrders) {
    // Number 1 is pinned for twelve shapes and again for fifty-five, and the two orders have
    // nothing in common beyond their first shape. A number names a deal only together with the
    // size of the table.
    const std::vector<PinnedDeal> pinned{
        {1, {4, 6, 7, 9, 11, 3, 10, 1, 2, 0, 8, 5}},
        {4711, {8, 6, 3, 1, 0, 9, 5, 10, 4, 7, 2, 11}},
        {1, {4,  45, 17, 37, 54, 49, 33, 6,  26, 24, 30, 14, 5,  40, 2,  31, 46, 32, 8,  35, 43, 23, 44, 18, 11, 16, 29, 52,
             13, 39, 41, 12, 50, 22, 47, 0,  36, 1,  15, 19, 9,  34, 27, 38, 42, 10, 53, 21, 28, 48, 51, 3,  7,  25, 20}},
        {20270103, {14, 10, 34, 46, 43, 38, 17, 6,  4,  45, 21, 44, 16, 39, 1,  19, 28, 27, 52, 9,  35, 7,  22, 2,  29, 18, 25, 41,
                    15, 26, 48, 31, 3,  49, 47, 5,  53, 20, 24, 12, 40, 51, 11, 36, 37, 13, 8,  54, 32, 42, 50, 30, 33, 0,  23}},
        {99999999, {22, 26, 33, 51, 32, 2,  20, 34, 16, 44, 24, 40, 28, 6,  1,  5,  39, 42, 53, 35, 14, 18, 9,  8,  27, 19, 10, 48,
                    0,  50, 47, 13, 52, 38, 37, 15, 12, 49, 31, 11, 36, 41, 30, 23, 25, 54, 45, 46, 29, 7,  17, 3,  4,  21, 43}},
    };
    for (const PinnedDeal& deal : pinned) {
        // Only the places that belong to the table are compared here; what the rest of the order
        // holds is checked in the next test.
        const DeckOrder order = DeckOrderOf(deal.number, static_cast<int>(deal.order.size()));
        EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(deal.order.size())), deal.order)
            << deal.number;
    }
}

TEST(DealNumbers, EachOrderHoldsEveryShapeOfTheTableOnce) {
    for (int shapes = 1; shapes <= kShapeTableRows; ++shapes) {
        for (const uint32_t number : {kFirstDealNumber, 77u, kLastDealNumber}) {
            // Only the first places, as many as there are shapes, are sorted, but the loop after
            // it checks every row. With 12 shapes, places 0 to 11 must hold 0 to 11 in some order,
            // while place 12 and beyond must already hold their own index unsorted.
            DeckOrder order = DeckOrderOf(number, shapes);
            std::sort(order.begin(), order.begin() + shapes);
            for (int i = 0; i < kShapeTableRows; ++i) ASSERT_EQ(order[static_cast<std::size_t>(i)], i) << shapes << " " << number;
        }
    }
}

TEST(DealNumbers, TheHostsRandomNumberReachesTheFirstAndTheLast) {
    EXPECT_EQ(RandomDealNumber(0.0), kFirstDealNumber);
    // Half of 99999999 numbers is 49999999.5; cut to 49999999 and counted from the first number,
    // 1, that gives 50000000. The same sum for a value just below 1 ends on the last number and
    // not one past it.
    EXPECT_EQ(RandomDealNumber(0.5), 50'000'000u);
    EXPECT_EQ(RandomDealNumber(1.0 - 1e-12), kLastDealNumber);
}

TEST(DealNumbers, TodaysIsTheDateWrittenOut) {
    // Year, month and day become the digits: 2027 * 10000 + 1 * 100 + 3 = 20270103. The last
    // second of one day and the first of another show that the time of day has no part in it.
    EXPECT_EQ(TodaysDealNumber({2027, 1, 3, 23, 59, 59}), 20270103u);
    EXPECT_EQ(TodaysDealNumber({1996, 12, 31, 0, 0, 0}), 19961231u);
}

// An empty number means that the text must be refused.
struct Typed {
    const char* text;
    std::optional<uint32_t> number;
};

TEST(DealNumbers, OnlyAWholeNumberInRangeIsTaken) {
    // Spaces around the digits and leading zeros are accepted, but signs, points and inner spaces
    // are not. 100000000 is one past the last number, and 4294967297 is 2^32 + 1, which would pass
    // as deal 1 if the value were allowed to wrap in 32 bits.
    const std::vector<Typed> cases{
        {"1", 1},         {" 4711 ", 4711},   {"00000042", 42},     {"99999999", kLastDealNumber},
        {"0", {}},        {"100000000", {}},  {"", {}},             {"   ", {}},
        {"abc", {}},      {"12a", {}},        {"-5", {}},           {"+5", {}},
        {"4.5", {}},      {"1 2", {}},        {"4294967297", {}},
    };
    for (const Typed& c : cases) EXPECT_EQ(ParseDealNumber(c.text), c.number) << '"' << c.text << '"';
}

// ---- Numbered deals in a game ---------------------------------------------------------------

std::string Twelve() { return Options() + ShapesSection(DistinctShapes()); }

// The deal on the table is deal `number` of the table.
void ExpectDeal(const Game& g, uint32_t number) {
    const DeckOrder order = DeckOrderOf(number, g.shapes().NumShapes);
    // Goes from a place in the shuffled order to a shape of the loaded table, so the checks below
    // speak of places only.
    const auto shape = [&](std::size_t place) { return g.shapes().Shapes[static_cast<std::size_t>(order[place])]; };
    EXPECT_EQ(g.round().dealNumber, number);
    EXPECT_EQ(g.board().Sticks(), shape(0));
    // Place 0 is the board's figure, then the cards alternate, player first. For deal 4711 of
    // twelve shapes the board takes shape 8, the player 6, 1, 9, 10, 7 and the computer 3, 0, 5,
    // 4, 2.
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(g.cards().HandOf(Side::Player)[i], shape(1 + 2 * i)) << i;
        EXPECT_EQ(g.cards().HandOf(Side::Computer)[i], shape(2 + 2 * i)) << i;
    }
}

// The dialog answered as the player would: what is typed, then OK.
void AnswerDealNumber(GameDriver& d, const std::string& typed, bool* confirmed = nullptr) {
    // The handler runs later, when the dialog opens, so the text is copied while the driver and
    // the flag must outlive it. It stays installed and gives the same answer each time the dialog
    // is opened again.
    d.host.onDialog = [&d, typed, confirmed](Dialog dialog) {
        if (dialog != Dialog::DealNumber) return;
        DealNumberDialog model(d.game);
        model.typed = typed;
        const bool ok = model.Confirm();
        if (confirmed) *confirmed = ok;
        // Yes stands for a confirmed number. A refused one leaves with Ok, the same answer the
        // cancelling test uses to close the dialog without a deal.
        d.host.dialogAnswers.push_back(ok ? Answer::Yes : Answer::Ok);
    };
}

TEST(PlayDealNumber, DealsTheNumberTypedAndShowsIt) {
    GameDriver d(Twelve());
    d.Start();
    EXPECT_FALSE(d.game.screen().dealNumber.visible);
    AnswerDealNumber(d, "4711");
    d.game.Invoke(CommandId::PlayDealNumber);
    EXPECT_EQ(d.host.dialogs, std::vector<Dialog>{Dialog::DealNumber});
    EXPECT_TRUE(d.game.GameInProgress());
    ExpectDeal(d.game, 4711);
    EXPECT_FALSE(d.game.round().todaysDeal);
    EXPECT_EQ(d.game.screen().dealNumber.text, "Deal 4711");
    EXPECT_TRUE(d.game.screen().dealNumber.visible);
}

TEST(PlayDealNumber, RefusesWhatIsNoDealNumberAndDealsNothing) {
    for (const char* typed : {"abc", "0", "123456789", ""}) {
        // A new driver for each text keeps the count of beeps at exactly one per refusal.
        GameDriver d(Twelve());
        d.Start();
        // Starts as true so that the test fails if the dialog never opens and the handler never
        // writes its result.
        bool confirmed = true;
        AnswerDealNumber(d, typed, &confirmed);
        d.game.OpenDealNumber();
        EXPECT_FALSE(confirmed) << typed;
        EXPECT_EQ(d.host.beeps, 1) << typed;
        EXPECT_EQ(d.host.LastMessage(), text::kInvalidDealNumber) << typed;
        EXPECT_FALSE(d.game.GameInProgress()) << typed;
    }
}

TEST(PlayDealNumber, CancelledDealsNothingAndTheGameGoesOn) {
    GameDriver d(Twelve());
    d.Start();
    // A scripted number makes the first deal known, so the check after cancelling can tell that
    // the very same game is still on the table.
    d.ScriptDeal(kFreshDeal);
    d.Deal();
    d.host.dialogAnswers.push_back(Answer::Ok);
    d.game.OpenDealNumber();
    ExpectDeal(d.game, kFreshDeal);
    EXPECT_TRUE(d.game.MayMoveStick());
    EXPECT_TRUE(d.game.screen().playClockTicks.running);
}

// Over a game in progress the deal asks first, as every deal does; No goes on with the game.
TEST(PlayDealNumber, OverAGameInProgressAsksFirst) {
    GameDriver d(Twelve());
    d.Start();
    d.ScriptDeal(kFreshDeal);
    d.Deal();
    AnswerDealNumber(d, "42");
    // No has to come before Yes. Both rounds use one game, and the first expects the fresh deal to
    // be still there; after a Yes it would be deal 42.
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        d.host.answers = {answer};
        d.game.OpenDealNumber();
        EXPECT_EQ(d.host.LastMessage(), text::kEndGame);
        ExpectDeal(d.game, answer == Answer::Yes ? 42 : kFreshDeal);
        EXPECT_TRUE(d.game.screen().playClockTicks.running);
        EXPECT_FALSE(d.game.Waiting());
    }
}

// The deck's order follows from the number too: the same passes draw the same cards.
TEST(PlayDealNumber, TheSameNumberDrawsTheSameCards) {
    std::vector<Hand> hands;
    // The drivers get different seeds but the same deal number, so a card drawn from anything but
    // the number's own order could make the hands differ.
    for (const uint32_t seed : {1u, 9u}) {
        GameDriver d(Twelve(), seed);
        d.Start();
        d.ScriptDeal(4711);
        d.Deal();
        d.MoveAStick();
        d.game.Pass();
        hands.push_back(d.game.cards().HandOf(Side::Player));
        // Five cards were dealt and the pass drew one. Without this check, two hands that drew
        // nothing would also compare equal.
        EXPECT_EQ(d.game.cards().CountOf(Side::Player), 6);
    }
    EXPECT_EQ(hands[0], hands[1]);
}

TEST(TodaysDeal, DealsTheDateForEveryone) {
    GameDriver d(Twelve());
    d.host.today = {2027, 1, 3, 9, 30, 0};
    d.Start();
    d.game.Invoke(CommandId::TodaysDeal);
    ExpectDeal(d.game, 20270103);
    EXPECT_TRUE(d.game.round().todaysDeal);
    EXPECT_EQ(d.game.screen().dealNumber.text, "Today's deal 20270103");
}

// ---- The result's deal, today's deals counted ----------------------------------------------

class DealResult : public ::testing::Test {
protected:
    DealResult() : d(Twelve()) { d.host.today = {2027, 1, 3, 9, 30, 0}; }
    // The player wins the game on the table at once: the last card is the board's figure.
    void Win(bool sameDealAfter) {
        // The position is taken from the running game and put back with one change to the hand, so
        // the deal number and the mark of today's deal stay those of the game under test.
        SavedGame position = d.game.Position();
        position.PlayerHand[0] = position.BoardFigure;
        position.PlayerCardCount = 1;
        d.game.RestorePosition(position);
        d.game.ShowOtherHand();
        d.game.ShowOtherHand();
        // The handler runs inside PlayCard, while the result is being shown. The caller must
        // therefore set the expected text before calling, and the last result must already be
        // there to be read.
        d.host.onDialog = [this, sameDealAfter](Dialog dialog) {
            if (dialog != Dialog::Result) return;
            EXPECT_EQ(ResultDeal(*d.game.LastResult()), expectedDeal);
            if (sameDealAfter) d.game.ChooseSameDeal();
            d.host.dialogAnswers = {sameDealAfter ? Answer::Yes : Answer::Ok};
        };
        d.game.PlayCard(0);
        // Removed so that dialogs opened after the win are not answered by this handler.
        d.host.onDialog = nullptr;
    }
    // Opens the profile anew from its path, so the figures compared are those written to the file
    // and not ones held in memory by the game.
    DailyStatistics Daily() { return LoadDailyStatistics(Profile(d.file.Path()).Snapshot()); }
    GameDriver d;
    std::string expectedDeal;
};

TEST_F(DealResult, SameDealPlaysTheGamesDealAgain) {
    d.Start();
    d.ScriptDeal(4711);
    d.Deal();
    expectedDeal = "Deal number 4711.";
    Win(true);
    EXPECT_TRUE(d.game.GameInProgress());
    ExpectDeal(d.game, 4711);
    EXPECT_EQ(Daily(), DailyStatistics{});  // no day of today's deals
}

TEST_F(DealResult, AWonTodaysDealCountsItsDayAndTheDayStaysTodays) {
    d.Start();
    d.game.DealToday();
    expectedDeal = "Today's deal, number 20270103.";
    Win(true);
    const DailyStatistics once{.daysPlayed = 1, .daysWon = 1, .run = 1, .bestRun = 1, .lastPlayed = 20270103,
                               .lastWon = 20270103};
    EXPECT_EQ(Daily(), once);
    ASSERT_TRUE(d.game.LastResult()->daily.has_value());
    EXPECT_EQ(*d.game.LastResult()->daily, once);
    EXPECT_EQ(ResultDetails(*d.game.LastResult()).back(), "Won days in a row: 1 (longest 1).");
    // Played again the same day, it is still today's deal, and the day counts once.
    EXPECT_TRUE(d.game.round().todaysDeal);
    // The first win chose the same deal again, so a game is already on the table to be won. The
    // expected text is unchanged, and the days played and won must stay at 1.
    Win(false);
    EXPECT_EQ(Daily(), once);
}

// ---- The saved game keeps the number ------------------------------------------------------

TEST(SavedDeal, ALoadedGameKeepsItsNumberAndDrawsOnInItsOrder) {
    GameDriver d(Twelve());
    d.host.today = {2027, 1, 3, 9, 30, 0};
    d.Start();
    d.game.DealToday();
    // Saved before the move and the pass, so that the second driver can repeat both from the same
    // position and compare the card it draws.
    d.game.SaveGame();
    d.MoveAStick();
    d.game.Pass();
    const Hand afterPass = d.game.cards().HandOf(Side::Player);

    GameDriver e(Twelve());
    // The copy comes before the second driver starts and loads. That driver is given no date, so
    // the number and the mark of today's deal have to come from the file.
    std::filesystem::copy_file(d.file.Path(), e.file.Path(), std::filesystem::copy_options::overwrite_existing);
    e.Start();
    e.game.LoadSavedGame();
    EXPECT_EQ(e.game.round().dealNumber, 20270103u);
    EXPECT_TRUE(e.game.round().todaysDeal);
    EXPECT_EQ(e.game.screen().dealNumber.text, "Today's deal 20270103");
    e.MoveAStick();
    e.game.Pass();
    EXPECT_EQ(e.game.cards().HandOf(Side::Player), afterPass);
}

TEST(SavedDeal, TheKeysAreWrittenOnlyForANumber) {
    GameDriver d(Twelve());
    d.Start();
    d.Deal();
    SavedGame game = d.game.Position();
    game.DateText = "03-07-1996";
    game.TimeText = "14:05:33";
    const auto keys = [&] {
        const ProfileSnapshot snapshot = Profile(d.file.Path()).Snapshot();
        // An absent key reads as empty text, so a game without a number gives just the bar between
        // the two values.
        return snapshot.Read(kSavedGameSection, "DEAL", 20) + "|" + snapshot.Read(kSavedGameSection, "TODAY", 20);
    };
    // Number 0 stands for no number and leaves both keys out. Other numbers are stored with eight
    // digits, 42 as 00000042, and the second key appears only for today's deal.
    for (const auto& [number, today, stored] : std::vector<std::tuple<uint32_t, bool, std::string>>{
             {0, false, "|"}, {42, false, "00000042|"}, {20270103, true, "20270103|YES"}}) {
        game.DealNumber = number;
        game.TodaysDeal = today;
        ASSERT_TRUE(WriteSavedGame(d.profile, game));
        EXPECT_EQ(keys(), stored);
        SavedGame read;
        ASSERT_TRUE(ReadSavedGame(d.profile, read));
        EXPECT_EQ(read.DealNumber, number);
        EXPECT_EQ(read.TodaysDeal, today);
    }
}

// A save from before numbered deals, or a damaged number, loads as a game without one.
TEST(SavedDeal, ASaveWithoutANumberLoadsWithNone) {
    for (const char* deal : {"", "abc", "123456789", "-1"}) {
        GameDriver d(Twelve());
        d.Start();
        d.Deal();
        d.game.SaveGame();
        // A good save is made first and only its number is overwritten, so the rest still loads.
        // The result of the update is asserted, since a failed write would leave the damaged text
        // untested.
        ASSERT_TRUE(d.profile.Update(
            [&](const ProfileSnapshot&, ProfileEdit& edit) { edit.Set(kSavedGameSection, "DEAL", deal); }));
        d.game.LoadSavedGame();
        EXPECT_TRUE(d.game.GameInProgress()) << deal;
        EXPECT_EQ(d.game.round().dealNumber, 0u) << deal;
        EXPECT_FALSE(d.game.screen().dealNumber.visible) << deal;
    }
}

// ---- Today's deals' figures ---------------------------------------------------------------

struct DayCase {
    const char* name;
    std::vector<std::pair<int32_t, bool>> days;  // each deal's day and whether it was won
    // The cases fill this by position: days played, days won, run, best run, last day played, last
    // day won.
    DailyStatistics expected;
    // The day on which the run is asked for, which may be later than the last day played.
    int32_t today;
    int32_t runToday;
};

class DailyCounting : public ::testing::TestWithParam<DayCase> {};

TEST_P(DailyCounting, CountsEachDayOnceAndTheRunsOfWonDays) {
    const DayCase& c = GetParam();
    DailyStatistics s;
    // Each result feeds the next call, so the order of the days is part of the case. A run goes 1,
    // 0, 1 for won, lost, won, while the days played reach 3.
    for (const auto& [day, won] : c.days) s = CountedDay(s, day, won);
    EXPECT_EQ(s, c.expected);
    // The stored run and the run on a given day can differ. After wins on 20270102 and the day
    // before, the stored run is 2, yet on 20270104 it reads 0, because a whole day passed without
    // a win. On the day right after a win it still stands.
    EXPECT_EQ(s.RunOn(c.today), c.runToday);
    EXPECT_EQ(ParseDailyStatistics(DailyStatisticsText(s)), s);
}

// Neighbouring days are found by the calendar, not by adding 1 to the number: 20261231 is followed
// by 20270101, and 20280229 by 20280301. A win after a loss on the same day still counts the day
// as won, a day older than the last one played changes nothing, and the thirtieth of February is
// not counted at all.
INSTANTIATE_TEST_SUITE_P(
    Days, DailyCounting,
    ::testing::Values(
        DayCase{"OneWonDay", {{20270103, true}}, {1, 1, 1, 1, 20270103, 20270103}, 20270103, 1},
        DayCase{"LostThenWonTheSameDay", {{20270103, false}, {20270103, true}}, {1, 1, 1, 1, 20270103, 20270103},
                20270104, 1},
        DayCase{"AcrossTheYearsEnd", {{20261231, true}, {20270101, true}}, {2, 2, 2, 2, 20270101, 20270101}, 20270102, 2},
        DayCase{"AcrossALeapDay", {{20280228, true}, {20280229, true}, {20280301, true}}, {3, 3, 3, 3, 20280301, 20280301},
                20280301, 3},
        DayCase{"ALostDayEndsTheRun", {{20270101, true}, {20270102, false}, {20270103, true}},
                {3, 2, 1, 1, 20270103, 20270103}, 20270103, 1},
        DayCase{"AMissedDayEndsTheRun", {{20270101, true}, {20270102, true}, {20270104, true}},
                {3, 3, 1, 2, 20270104, 20270104}, 20270104, 1},
        DayCase{"AnOlderDayCountsNoMore", {{20270105, false}, {20270103, true}}, {1, 0, 0, 0, 20270105, 0}, 20270105, 0},
        DayCase{"TheRunIsOverAfterADayWithoutAWin", {{20270101, true}, {20270102, true}}, {2, 2, 2, 2, 20270102, 20270102},
                20270104, 0},
        DayCase{"NoDayIsNoDate", {{20270230, true}}, {}, 20270230, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DailyStatisticsFile, FiguresNoDaysCouldGiveReadAsNone) {
    // Each text breaks a rule that real days keep: more days won than played, a run longer than
    // the best run, a date with month 13, a win later than the last day played, and a day played
    // without a date. One such contradiction discards all the figures, not just the wrong one.
    for (const char* text : {"days_played=1 days_won=2 run=1 best_run=1 last_played=20270103 last_won=20270103",
                             "days_played=2 days_won=1 run=2 best_run=1 last_played=20270103 last_won=20270103",
                             "days_played=1 days_won=1 run=1 best_run=1 last_played=20271340 last_won=20271340",
                             "days_played=1 days_won=1 run=1 best_run=1 last_played=20270102 last_won=20270103",
                             "days_played=1 days_won=0 run=0 best_run=0 last_played=0 last_won=0"})
        EXPECT_EQ(ParseDailyStatistics(text), DailyStatistics{}) << text;
}

}  // namespace
}  // namespace zendrix::game_test
