// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/saved_game.h"

#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <array>

#include "game/present/texts.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// These tests save a game to an INI file in a scratch directory and load it back, checking both
// the restored values and the exact text on disk. The fixture starts each test with the two
// sections below, so a save can be seen to leave its neighbours alone. A typical test writes a
// sample game through the shared profile, edits one stored line in the raw file, and then expects
// the load to succeed or fail. That order matters, because an edit needs a key that an earlier
// save has put there.
constexpr std::string_view kOtherSections =
    "[Zendrix]\r\nTimer=90\r\n\r\n[Shapes]\r\n"
    "S001=0000050000000000,0500050000000500,1000100000000500,0500100005000500,0000000000000500\r\n";

// A different, valid-looking figure for every seed.
Figure SampleFigure(int seed) {
    // The result depends only on the seed modulo 9, so seeds nine apart give the same figure,
    // while seeds within one run of nine differ. Seed 1 gives its first stick x from 500 to 1000
    // at y 1500.
    Figure figure{};
    for (int stick = 0; stick < kSticks; ++stick) {
        // The remainder is at most 8, so x is at most 4000 and the right end at most 4500.
        const auto x = static_cast<int16_t>(500 * ((seed + stick) % 9));
        const auto y = static_cast<int16_t>(500 * ((seed * 3 + stick) % 9));
        figure[stick] = {x, static_cast<int16_t>(x + 500), y, y};
    }
    return figure;
}

// A figure the board can hold: the first shape of the shipped table, an L with a stick on top.
constexpr std::string_view kBoardRecord =
    "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025002500";

// The counts drive the loops that fill the hands, so they must fit the arrays. A test that wants
// an impossible count sets it on the finished game instead.
SavedGame SampleGame(int16_t playerCards, int16_t computerCards) {
    SavedGame game;
    for (int i = 0; i < playerCards; ++i) game.PlayerHand[i] = SampleFigure(i + 1);
    for (int i = 0; i < computerCards; ++i) game.ComputerHand[i] = SampleFigure(i + 20);
    game.PlayerCardCount = playerCards;
    game.ComputerCardCount = computerCards;
    game.BoardFigure = ReadFigureRecord(kBoardRecord);
    // The indices include 0 and 55, the two ends of the accepted range, and one-digit values that
    // have to be padded when they are stored.
    for (int index : {0, 3, 7, 55}) game.ShapeUsed[index] = true;
    game.DiscardCount = 4;
    game.DeckCount = 41;
    const LocalTime when{1996, 3, 7, 14, 5, 33};
    // The sample carries the full texts as they are stored, time with seconds; a load hands back
    // the shorter display form, so these two fields do not compare equal after a round trip.
    game.DateText = SaveDateText(when);
    game.TimeText = SaveTimeText(when);
    return game;
}

// The keys of the saved game in file order, read line by line.
std::vector<std::string> SavedKeys(const std::string& text) {
    std::vector<std::string> keys;
    // Keys count only between the [Saved Game] header and the next header, so Timer and S001 from
    // the other sections never reach the result.
    bool inSection = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // The file ends its lines with CR LF and the search stops at LF, so the CR has to go
        // before the header can compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() == '[') inSection = line == "[Saved Game]";
        else if (inSection && line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('=')));
        // Stepping past the line feed also ends the loop after a last line that has none, because
        // the position then exceeds the size.
        at = end + 1;
    }
    return keys;
}

// Every test gets its own directory and file, so tests cannot see each other's saves.
class SavedGameTest : public ::testing::Test {
protected:
    SavedGameTest() { dir.Put("z.INI", kOtherSections); }

    // Rewrites one line of the file: the key's value, or the whole line removed.
    void SetStored(std::string_view key, const std::string* value) {
        std::string text = dir.Get("z.INI");
        const std::string start = std::string(key) + "=";
        // The leading line break pins the match to the start of a line. The ASSERT only leaves
        // this helper, not the calling test, though the test is still marked as failed.
        const std::size_t at = text.find("\r\n" + start);
        ASSERT_NE(at, std::string::npos) << key;
        const std::size_t end = text.find("\r\n", at + 2);
        // The replaced range holds the line break before the key but not the one after it, so
        // removing a line joins its neighbours without leaving a blank line between them.
        text.replace(at, end - at, value ? "\r\n" + start + *value : "");
        dir.Put("z.INI", text);
    }

    // The directory must be declared before the profile, since members are initialised in this
    // order and the profile's path comes from it.
    ScratchDir dir;
    Profile profile{dir.File("z.INI")};
};

TEST_F(SavedGameTest, RoundTripRestoresEverythingStored) {
    const SavedGame saved = SampleGame(3, 2);
    ASSERT_TRUE(WriteSavedGame(profile, saved));
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(profile, loaded));
    // Only the stored cards are compared.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(loaded.PlayerHand[i], saved.PlayerHand[i]) << i;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(loaded.ComputerHand[i], saved.ComputerHand[i]) << i;
    EXPECT_EQ(loaded.PlayerCardCount, 3);
    EXPECT_EQ(loaded.ComputerCardCount, 2);
    EXPECT_EQ(loaded.BoardFigure, saved.BoardFigure);
    EXPECT_EQ(loaded.ShapeUsed, saved.ShapeUsed);
    EXPECT_EQ(loaded.DiscardCount, 4);
    EXPECT_EQ(loaded.DeckCount, 41);
    // The date and time come back cut to what is shown: 14:05:33 was saved and 14:05 is loaded.
    EXPECT_EQ(loaded.DateText, "03-07-1996");
    EXPECT_EQ(loaded.TimeText, "14:05");
    EXPECT_EQ(text::GameRestored(loaded.DateText, loaded.TimeText),
              "The game from 03-07-1996 at 14:05\r\nhas been successfully restored.");
}

// Any day of the calendar and any time of day loads, shown as its first ten and five characters.
TEST_F(SavedGameTest, EveryDayAndTimeOfTheCalendarLoads) {
    // Each row holds the stored date, the stored time and the two texts expected after loading.
    // 2000 is a leap year because 400 divides it, and text after the tenth or fifth character does
    // not stop the load.
    const std::vector<std::array<std::string, 4>> cases{
        {"02-29-2000", "23:59:59", "02-29-2000", "23:59"},
        {"12-31-9999", "00:00:00", "12-31-9999", "00:00"},
        {"02-29-1996 and more", "14:05:33.5", "02-29-1996", "14:05"},
        {"03-07-1996", "14:05", "03-07-1996", "14:05"},  // as a load of it writes it back
        {"03-07-1996", "14:05 PM", "03-07-1996", "14:05"}};
    for (const auto& [date, time, shownDate, shownTime] : cases) {
        // A fresh save in each round removes the previous round's edits before the next pair is
        // stored.
        ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 1)));
        SetStored("SDAT", &date);
        SetStored("STIM", &time);
        SavedGame loaded;
        EXPECT_TRUE(ReadSavedGame(profile, loaded)) << date << " " << time;
        EXPECT_EQ(loaded.DateText, shownDate);
        EXPECT_EQ(loaded.TimeText, shownTime);
    }
}

TEST_F(SavedGameTest, WritesTheKeysInOrderAndLeavesTheOtherSections) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 1)));
    const std::string text = dir.Get("z.INI");
    // The older sections must stay at the front of the file byte for byte, with the saved game
    // placed after them.
    EXPECT_EQ(text.substr(0, kOtherSections.size()), kOtherSections);
    EXPECT_EQ(SavedKeys(text), (std::vector<std::string>{"SDAT", "STIM", "U001", "U002", "C001", "CSHP", "USED",
                                                         "DCNT", "ACNT", "UCNT", "CCNT"}));
    EXPECT_EQ(profile.Read("Saved Game", "SDAT", 128), "03-07-1996");
    EXPECT_EQ(profile.Read("Saved Game", "STIM", 128), "14:05:33");
    // Each used index takes two digits with no separator, so 0, 3, 7 and 55 become 00, 03, 07 and
    // 55.
    EXPECT_EQ(profile.Read("Saved Game", "USED", 128), "00030755");
    EXPECT_EQ(profile.Read("Saved Game", "DCNT", 128), "04");
    EXPECT_EQ(profile.Read("Saved Game", "ACNT", 128), "41");
    EXPECT_EQ(profile.Read("Saved Game", "UCNT", 128), "02");
    EXPECT_EQ(profile.Read("Saved Game", "CCNT", 128), "01");
    // A figure record is five groups of 16 characters joined by four commas: 5 * 16 + 4 = 84.
    EXPECT_EQ(profile.Read("Saved Game", "U001", 128).size(), 84u);
}

// A game without hints is saved exactly as before; one with a hint says so after the counters.
TEST_F(SavedGameTest, AHintTakenIsKeptAfterTheCountersAndOnlyThen) {
    SavedGame hinted = SampleGame(2, 1);
    hinted.HintTaken = true;
    ASSERT_TRUE(WriteSavedGame(profile, hinted));
    EXPECT_EQ(SavedKeys(dir.Get("z.INI")), (std::vector<std::string>{"SDAT", "STIM", "U001", "U002", "C001", "CSHP",
                                                                      "USED", "DCNT", "ACNT", "UCNT", "CCNT", "HINT"}));
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(profile, loaded));
    EXPECT_TRUE(loaded.HintTaken);

    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 1)));
    EXPECT_EQ(profile.Read("Saved Game", "HINT", 128), "");
    // The same object is loaded again and still holds true from the first load, so this also shows
    // that an absent HINT key resets the field.
    ASSERT_TRUE(ReadSavedGame(profile, loaded));
    EXPECT_FALSE(loaded.HintTaken);
}

TEST_F(SavedGameTest, StaysAPlainIniFileForOtherReaders) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 1)));
    CSimpleIniCaseA ini;
    ASSERT_EQ(ini.LoadFile(dir.File("z.INI").c_str()), SI_OK);
    EXPECT_STREQ(ini.GetValue("Saved Game", "UCNT", ""), "02");
    EXPECT_STREQ(ini.GetValue("Saved Game", "CSHP", ""), std::string(kBoardRecord).c_str());
    EXPECT_STREQ(ini.GetValue("Zendrix", "Timer", ""), "90");
    CSimpleIniCaseA::TNamesDepend keys;
    ini.GetAllKeys("Saved Game", keys);
    // Two hand cards, one computer card and eight single keys make 11; the HINT key is absent
    // because no hint was taken.
    EXPECT_EQ(keys.size(), 11u);
}

// U006 to U008, C002 and C003 from the first save must be gone, so a save replaces the section's
// old keys rather than only overwriting those it needs.
TEST_F(SavedGameTest, ASmallerSaveLeavesNoCardsOfTheLargerOne) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(8, 3)));
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(5, 1)));
    const std::vector<std::string> keys = SavedKeys(dir.Get("z.INI"));
    EXPECT_EQ(keys, (std::vector<std::string>{"SDAT", "STIM", "U001", "U002", "U003", "U004", "U005", "C001", "CSHP",
                                              "USED", "DCNT", "ACNT", "UCNT", "CCNT"}));
}

// Zero cards is valid for the computer only; the damage cases below refuse a player count of 00.
TEST_F(SavedGameTest, AnEmptyComputerHandLoads) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(4, 0)));
    EXPECT_EQ(profile.Read("Saved Game", "CCNT", 128), "00");
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(profile, loaded));
    EXPECT_EQ(loaded.ComputerCardCount, 0);
    EXPECT_EQ(loaded.PlayerCardCount, 4);
}

TEST_F(SavedGameTest, UsedListsExactlyTheStoredIndices) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 2)));
    const std::string used = "000307";
    SetStored("USED", &used);
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(profile, loaded));
    // Row 55 was set in the saved sample but is missing from the edited value, so it must load as
    // unused.
    for (int i = 0; i < kShapeTableRows; ++i) EXPECT_EQ(loaded.ShapeUsed[i], i == 0 || i == 3 || i == 7) << i;
}

// One way to spoil a saved game. The name becomes part of the test's name, so it must be unique
// and made of letters, digits or underscores.
struct DamageCase {
    std::string name;
    std::string key;
    bool removed;       // the key's line is gone; otherwise it holds `value`
    std::string value;
};

class SavedGameDamageTest : public SavedGameTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SavedGameDamageTest, LoadFails) {
    // Five and two cards make sure that keys such as U005 and C002 exist, since editing an absent
    // key fails the test.
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(5, 2)));
    const DamageCase& c = GetParam();
    SetStored(c.key, c.removed ? nullptr : &c.value);
    SavedGame loaded;
    EXPECT_FALSE(ReadSavedGame(profile, loaded));
}

// One character less than the 84 of a complete record.
const std::string kShortRecord = std::string(83, '0');

// Most board cases keep four sticks of the valid figure and alter the fifth. A stick is stored as
// x1, x2, y1, y2 with four characters each, so 2500350025002500 runs from x 2500 to 3500, twice
// the valid length of 500. The year 2100 is no leap year, as 100 divides it and 400 does not.
INSTANTIATE_TEST_SUITE_P(Keys, SavedGameDamageTest, ::testing::Values(
    DamageCase{"MissingU003", "U003", true, ""}, DamageCase{"EmptyU005", "U005", false, ""},
    DamageCase{"MissingC002", "C002", true, ""}, DamageCase{"MissingCSHP", "CSHP", true, ""},
    DamageCase{"EmptyUsed", "USED", false, ""}, DamageCase{"MissingDCNT", "DCNT", true, ""},
    DamageCase{"MissingACNT", "ACNT", true, ""}, DamageCase{"MissingUCNT", "UCNT", true, ""},
    DamageCase{"EmptyCCNT", "CCNT", false, ""}, DamageCase{"MissingSDAT", "SDAT", true, ""},
    DamageCase{"EmptySTIM", "STIM", false, ""},
    DamageCase{"MarkupDate", "SDAT", false, "<b>03-07-1996</b>"}, DamageCase{"DateOf31April", "SDAT", false, "04-31-1996"},
    DamageCase{"LeapDayOfACommonYear", "SDAT", false, "02-29-2100"}, DamageCase{"DateYear0", "SDAT", false, "03-07-0000"},
    DamageCase{"PictureTime", "STIM", false, "<img src=a>"}, DamageCase{"TimeOfHour24", "STIM", false, "24:00:00"},
    DamageCase{"PlayerCountAbove56", "UCNT", false, "57"}, DamageCase{"NegativeComputerCount", "CCNT", false, "-1"},
    DamageCase{"DeckCountAbove56", "ACNT", false, "99"}, DamageCase{"DiscardCountNegative", "DCNT", false, "-5"},
    DamageCase{"UsedIndexAbove55", "USED", false, "0056"}, DamageCase{"UsedIndexNegative", "USED", false, "00-1"},
    DamageCase{"ShortCard", "U002", false, kShortRecord}, DamageCase{"ShortBoard", "CSHP", false, kShortRecord},
    // A game that could never end.
    DamageCase{"EmptyPlayersHand", "UCNT", false, "00"},
    // Board figures where nothing could be moved or matched.
    DamageCase{"BoardStickOffTheGrid",   "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025012501"},
    DamageCase{"BoardStickTooLong",      "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500350025002500"},
    DamageCase{"BoardStickAPoint",       "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500250025002500"},
    DamageCase{"BoardStickDiagonal",     "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500300025003000"},
    DamageCase{"BoardStickReversed",     "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,3000250025002500"},
    DamageCase{"BoardStickTwice",        "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,2500250025003000"},
    DamageCase{"BoardFallenApart",       "CSHP", false, "2000200025003000,2000250025002500,2000250030003000,2500250025003000,4000450040004000"},
    DamageCase{"BoardBelowTheBoard",     "CSHP", false, "2000200050005500,2000250050005000,2000250055005500,2500250050005500,2500300050005000"},
    DamageCase{"BoardBeyondTheRightEdge","CSHP", false, "4500450005001000,4500500005000500,4500500010001000,5000500005001000,5000550005000500"},
    DamageCase{"BoardNegative",          "CSHP", false, "-500-50005001000,-500000005000500,0000000005001000,0000050005000500,0000050010001000"},
    DamageCase{"BoardAllZero",           "CSHP", false, std::string(16, '0') + "," + std::string(16, '0') + "," + std::string(16, '0') + "," + std::string(16, '0') + "," + std::string(16, '0')}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

// The board's edges are part of the board; odd cards and counters still load as before.
TEST_F(SavedGameTest, OddValuesOtherThanTheBoardAndThePlayersHandStillLoad) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 1)));
    const std::string atTheCorner = "4500450045005000,4500500045004500,4500500050005000,5000500045005000,0000000000000000";
    const std::string edges = "0000000000000500,0000050000000000,0000050005000500,0500050000000500,0500100000000000";
    // The right length with no commas and no real coordinates: such a card loads, while the one of
    // 83 characters above is refused.
    const std::string oddCard = std::string(84, '9');
    for (const std::string* board : {&edges}) {
        SetStored("CSHP", board);
        SetStored("U001", &oddCard);
        SavedGame loaded;
        EXPECT_TRUE(ReadSavedGame(profile, loaded)) << *board;
        // Writing the loaded figure back must give the same text, so the coordinates at 0 survive
        // unchanged.
        EXPECT_EQ(WriteFigureRecord(loaded.BoardFigure), *board);
    }
    SetStored("CSHP", &atTheCorner);  // one stick far from the others
    SavedGame loaded;
    EXPECT_FALSE(ReadSavedGame(profile, loaded));
}

// The load takes all its keys from one read of the file, and from the snapshot given.
TEST_F(SavedGameTest, ALoadReadsOneSnapshot) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 1)));
    const ProfileSnapshot snapshot = profile.Snapshot();
    // The file now holds seven and three cards, so loading two and one proves that the snapshot
    // kept its own content.
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(7, 3)));
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(snapshot, loaded));
    EXPECT_EQ(loaded.PlayerCardCount, 2);
    EXPECT_EQ(loaded.ComputerCardCount, 1);
    EXPECT_TRUE(HasSavedGame(snapshot));
    EXPECT_FALSE(HasSavedGame(ProfileSnapshot()));
}

TEST_F(SavedGameTest, RefusesCountsTheHandsCannotHold) {
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(3, 3)));
    const std::string before = dir.Get("z.INI");
    SavedGame tooMany = SampleGame(3, 3);
    // 57 is one more than the highest count allowed. It is set after the sample is built, because
    // building with it would write past the hand.
    tooMany.PlayerCardCount = 57;
    EXPECT_FALSE(WriteSavedGame(profile, tooMany));
    SavedGame negative = SampleGame(3, 3);
    negative.ComputerCardCount = -1;
    EXPECT_FALSE(WriteSavedGame(profile, negative));
    // A refused save must not touch the file at all, so the whole text is compared and not just
    // the counters.
    EXPECT_EQ(dir.Get("z.INI"), before);
}

TEST_F(SavedGameTest, AFailedSaveLeavesThePreviousOne) {
    ZENDRIX_SKIP_WITHOUT_ROOT();
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(3, 3)));
    const std::string before = dir.Get("z.INI");
    // Mode 0555 takes away write permission on the directory. Root is not bound by such bits, so
    // the save runs in a scope of its own with an AsOrdinaryUser.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0555));
    {
        AsOrdinaryUser user;
        EXPECT_FALSE(WriteSavedGame(profile, SampleGame(6, 1)));
    }
    EXPECT_EQ(dir.Get("z.INI"), before);
    SavedGame loaded;
    ASSERT_TRUE(ReadSavedGame(profile, loaded));
    EXPECT_EQ(loaded.PlayerCardCount, 3);
}

TEST_F(SavedGameTest, ASavedGameExistsWhenTheBoardFigureIsStored) {
    EXPECT_FALSE(HasSavedGame(profile));
    ASSERT_TRUE(WriteSavedGame(profile, SampleGame(2, 2)));
    EXPECT_TRUE(HasSavedGame(profile));
    // Only the board line goes and all the other keys stay, which shows that CSHP alone decides
    // whether a saved game exists.
    SetStored("CSHP", nullptr);
    EXPECT_FALSE(HasSavedGame(profile));
}

// Single-digit parts are padded to two digits, which keeps the date at ten characters and the time
// at eight.
TEST(SavedGameTexts, DateAndTimeOfTheSave) {
    const LocalTime when{2003, 11, 4, 9, 7, 2};
    EXPECT_EQ(SaveDateText(when), "11-04-2003");
    EXPECT_EQ(SaveTimeText(when), "09:07:02");
}

}  // namespace
}  // namespace zendrix
