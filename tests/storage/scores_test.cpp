// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/scores.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "game/present/texts.h"
#include "storage/scratch_dir.h"

namespace zendrix {
namespace {

// These tests cover the best-score list, from one record's text to the ranked file that several
// profiles may share. A record holds six digits of seconds, five of shapes, a yymmdd date and the
// initials; the list form replaces shapes with 9999 minus shapes, so plain text order puts fewer
// seconds first and then more shapes. Tests put records into a scratch INI file, load them as a
// list, ask whether a score qualifies, record it, and compare the list and the file's text. The
// two dates here lie on either side of the century.
const LocalTime kMarch7th1996{1996, 3, 7, 14, 5, 33};
const LocalTime kJune1st2001{2001, 6, 1, 9, 0, 0};

// Builds a file with records numbered from Score01 in the order given, which need not be rank
// order. An empty vector still leaves a bare [Scores] header.
std::string ScoresFile(const std::vector<std::string>& records) {
    std::string text = "[Zendrix]\nTimer=0\n[Scores]\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        text += ScoreKey(static_cast<int>(i) + 1) + "=" + records[i] + "\n";
    }
    return text;
}

TEST(ScoreForms, ShapesFieldIsTurnedAroundBothWays) {
    // 12 shapes turn into 9999 - 12 = 9987, stored as 09987, and the same step turns 9987 back
    // into 12. Seconds, date and initials are left alone.
    EXPECT_EQ(ScoreListForm("00025400012960307JD"), "00025409987960307JD");
    EXPECT_EQ(ScoreRecordForm("00025409987960307JD"), "00025400012960307JD");
    EXPECT_EQ(ScoreEntry(254, 12, kMarch7th1996, "JD"), "00025409987960307JD");
    EXPECT_EQ(ScoreKey(1), "Score01");
    EXPECT_EQ(ScoreKey(10), "Score10");
}

TEST(ScoreForms, ValuesBeyondTheFieldsAreHeldAtTheirEnds) {
    // Seconds stop at 999999 and shapes at 9999, which keeps every field at its width. 12345
    // shapes count as 9999 and give 00000; negative values count as 0, so -4 shapes give 09999.
    EXPECT_EQ(ScoreEntry(1234567, 12, kMarch7th1996, "A"), "99999909987960307A");
    EXPECT_EQ(ScoreEntry(10, 12345, kMarch7th1996, "A"), "00001000000960307A");
    EXPECT_EQ(ScoreEntry(-3, -4, kMarch7th1996, "A"), "00000009999960307A");
    EXPECT_EQ(ScoreListForm("00001099999960307A"), "00001000000960307A");
}

TEST(ScoreForms, DamagedRecordsGiveOddValuesNeverAFailure) {
    // The samples cover empty, too short, too long and non-numeric text. The checks ask only for
    // printable fields, not for particular values.
    const std::vector<std::string> damagedRecords{"", "1", "12345", "0000100", "abcdefghijklmnopqrst",
                                                  "999999-9999960307A", std::string(59, '9'), "000010000009603"};
    for (const std::string& damaged : damagedRecords) {
        const std::string list = ScoreListForm(damaged);
        const ScoreRow row = ScoreRowOf(list);
        EXPECT_FALSE(row.Seconds.empty()) << damaged;
        EXPECT_FALSE(row.Shapes.empty()) << damaged;
        EXPECT_FALSE(row.Date.empty()) << damaged;
        EXPECT_LE(row.Initials.size(), 3u) << damaged;
    }
}

// An empty or missing key strands no entry after it.
TEST(ScoreList, LoadsEveryKeyPastAGapInRankOrder) {
    ScratchDir dir;
    // Score04 is empty and Score05 is absent, yet Score06 must still load. The two entries of 0
    // seconds lead, 5 shapes before 1, and among those of 30 seconds 25 shapes come before 20.
    dir.Put("z.INI", "[Scores]\nScore01=00003000020960101AB\nScore02=00000000005960101CD\n"
                     "Score03=00003000025960101EF\nScore04=\nScore06=00000000001960101GH\n");
    EXPECT_EQ(LoadScoreList(Profile(dir.File("z.INI"))),
              (std::vector<std::string>{"00000009994960101CD", "00000009998960101GH", "00003009974960101EF",
                                        "00003009979960101AB"}));
}

// A record that must be refused; the name becomes part of the test's name.
struct BadRecord {
    std::string name;
    std::string record;
};

class ScoreRecordTest : public ::testing::TestWithParam<BadRecord> {};

// A record that is none takes no place in the ranking, and is counted as ignored.
TEST_P(ScoreRecordTest, TakesNoPlaceInTheRanking) {
    ScratchDir dir;
    // The bad record sits between two good ones, so the test would notice a load that stopped
    // there. The good ones are given in reverse rank order.
    dir.Put("z.INI", ScoresFile({"00003000020960101AB", GetParam().record, "00000000005960101CD"}));
    EXPECT_FALSE(IsScoreRecord(GetParam().record));
    const ScoreListRead read = ReadScoreList(Profile(dir.File("z.INI")).Snapshot());
    EXPECT_EQ(read.list, (std::vector<std::string>{"00000009994960101CD", "00003009979960101AB"}));
    EXPECT_EQ(read.ignored, 1);
}

// Each case breaks one or more rules of the format: a fixed width of digits, at most 9999 shapes,
// a real calendar date, and one to three bytes of initials in valid UTF-8. The year 97 has no 29
// February, and bytes such as 0xFF never occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(Records, ScoreRecordTest, ::testing::Values(
    BadRecord{"NegativeSeconds", "-0000100010960307NEG"},
    BadRecord{"NoInitials", "00003000020960101"},
    BadRecord{"FourInitials", "00003000020960101ABCD"},
    BadRecord{"LetterInTheSeconds", "0000x000020960101AB"},
    BadRecord{"BlankInTheDate", "00003000020 60101AB"},
    BadRecord{"ShapesBeyond9999", "00003010000960101AB"},
    BadRecord{"Short", "12345"},
    BadRecord{"Letters", "abcdefghijklmnopqrst"},
    BadRecord{"NoDate", "00003000020000000AB"},
    BadRecord{"Month13Day99", "00003000020991399AB"},
    BadRecord{"February30", "00003000020960230AB"},
    BadRecord{"February29NotLeap", "00003000020970229AB"},
    BadRecord{"Day0", "00003000020960100AB"},
    BadRecord{"HalfACharacter", "00003000020960101A\xc3"},
    BadRecord{"LoneContinuationByte", "00003000020960101\x80AB"},
    BadRecord{"OverlongSlash", "00003000020960101\xc0\xaf"},
    BadRecord{"Surrogate", "00003000020960101\xed\xa0\x80"},
    BadRecord{"ByteFF", "00003000020960101\xff"}),
    [](const ::testing::TestParamInfo<BadRecord>& param) { return param.param.name; });

// A control byte spoils its whole line before the record is read: no record, and the rest still rank.
TEST(ScoreList, AControlByteInTheInitialsSpoilsItsLine) {
    EXPECT_FALSE(IsScoreRecord("00003000020960101A\x01"));
    ScratchDir dir;
    dir.Put("z.INI", ScoresFile({"00003000020960101AB", "00003000020960101A\x01", "00000000005960101CD"}));
    EXPECT_EQ(ReadScoreList(Profile(dir.File("z.INI")).Snapshot()).list,
              (std::vector<std::string>{"00000009994960101CD", "00003009979960101AB"}));
}

TEST(ScoreList, TakesEveryWellFormedRecord) {
    // These records sit at the limits: all counters 0, the highest seconds and shapes, a leap day
    // in 96, and initials of two or three bytes that hold an accented letter or a currency sign.
    for (const char* record : {"00000000000000101A", "99999909999991231ABC", "00025400012960307\xc3\x89",
                               "00000100001960229A", "00000100001001231\xe2\x82\xac", "00000100001000101A\xc3\xa9"}) {
        EXPECT_TRUE(IsScoreRecord(record)) << record;
    }
}

// Recording rewrites the section from the valid entries: no gap, no damaged record and no key
// beyond the list is left to come back later.
TEST(ScoreList, RecordingRewritesEveryKeyFromTheValidEntries) {
    ScratchDir dir;
    dir.Put("z.INI", "[Scores]\nScore01=00003000020960101AB\nScore02=\nScore03=-0000100010960307NEG\n"
                     "Score05=00000000005960101CD\nScore09=garbage\n[Zendrix]\nTimer=0\n");
    Profile profile(dir.File("z.INI"));
    // The list starts empty on purpose: the two valid entries can only come from the file, and the
    // call fills the list with all three.
    std::vector<std::string> list;
    ASSERT_EQ(RecordScore(profile, list, 10, 3, kMarch7th1996, "jd"), RecordResult::Recorded);
    // 0, 10 and 30 seconds become Score01 to Score03. The old Score05 and Score09 disappear, while
    // the section after them keeps its text.
    EXPECT_EQ(dir.Get("z.INI"), "[Scores]\nScore01=00000000005960101CD\nScore02=00001000003960307JD\n"
                                "Score03=00003000020960101AB\n[Zendrix]\nTimer=0\n");
    EXPECT_EQ(list.size(), 3u);
}

TEST(ScoreList, AbsentSectionIsAnEmptyList) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=0\n");
    EXPECT_TRUE(LoadScoreList(Profile(dir.File("z.INI"))).empty());
    // A file that does not exist gives an empty list too, just like a missing section.
    EXPECT_TRUE(LoadScoreList(Profile(dir.File("absent.INI"))).empty());
    EXPECT_TRUE(ScoreRows({}).empty());
}

// 0 seconds sorts first as text, so untimed wins lead. Among them 9 shapes give 09990 and 1 shape
// gives 09998, which puts the wins with more shapes ahead.
TEST(ScoreList, UntimedWinsRankAheadOfTimedOnesAndLaterYearsAfterEarlier) {
    std::vector<std::string> list;
    ScratchDir dir;
    Profile profile(dir.File("z.INI"));
    ASSERT_EQ(RecordScore(profile, list, 5, 30, kMarch7th1996, "tim"), RecordResult::Recorded);
    ASSERT_EQ(RecordScore(profile, list, 0, 1, kMarch7th1996, "unt"), RecordResult::Recorded);
    ASSERT_EQ(RecordScore(profile, list, 0, 9, kMarch7th1996, "mor"), RecordResult::Recorded);
    ASSERT_EQ(RecordScore(profile, list, 0, 9, kJune1st2001, "y2k"), RecordResult::Recorded);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(ScoreRowOf(list[0]).Initials, "Y2K");  // year 01 sorts before 96
    EXPECT_EQ(ScoreRowOf(list[1]).Initials, "MOR");
    EXPECT_EQ(ScoreRowOf(list[2]).Initials, "UNT");
    EXPECT_EQ(ScoreRowOf(list[3]).Initials, "TIM");
    // The list updated in memory must match what a new load reads from the file.
    EXPECT_EQ(LoadScoreList(profile), list);
}

TEST(Qualifying, TheFirstWinQualifiesAndIsStoredAsScore01) {
    ScratchDir dir;
    dir.Put("z.INI", "[Zendrix]\nTimer=0\n");
    Profile profile(dir.File("z.INI"));
    std::vector<std::string> list = LoadScoreList(profile);
    EXPECT_TRUE(CheckQualifies(list, 254, 12));
    ASSERT_EQ(RecordScore(profile, list, 254, 12, kMarch7th1996, "jd"), RecordResult::Recorded);
    // The missing section is added after the existing one, and the initials are stored in upper
    // case.
    EXPECT_EQ(dir.Get("z.INI"), "[Zendrix]\nTimer=0\n[Scores]\nScore01=00025400012960307JD\n");
}

// Ten untimed wins of 20 shapes each, entered on 7 March 1996.
std::vector<std::string> TenUntimedWins() {
    std::vector<std::string> records;
    // The initials A to J make the ten records distinct and are already in rank order, as all
    // other fields are equal.
    for (char initial = 'A'; initial < 'A' + 10; ++initial) {
        records.push_back("00000000020960307" + std::string(1, initial));
    }
    return records;
}

TEST(Qualifying, AFullListAdmitsOnlyScoresAtLeastAsGoodInShapes) {
    ScratchDir dir;
    dir.Put("z.INI", ScoresFile(TenUntimedWins()));
    const std::vector<std::string> list = LoadScoreList(Profile(dir.File("z.INI")));
    ASSERT_EQ(list.size(), 10u);
    // Every entry has 0 seconds and 20 shapes. 15 shapes are too few, 20 tie and are enough, and 1
    // second is slower than every entry even with the same shapes.
    EXPECT_FALSE(CheckQualifies(list, 0, 15));
    EXPECT_TRUE(CheckQualifies(list, 0, 20));
    EXPECT_TRUE(CheckQualifies(list, 0, 21));
    EXPECT_FALSE(CheckQualifies(list, 1, 20));
}

TEST(Qualifying, AnEqualLaterScoreEndsEleventhAndIsNotWritten) {
    ScratchDir dir;
    const std::string before = ScoresFile(TenUntimedWins());
    dir.Put("z.INI", before);
    Profile profile(dir.File("z.INI"));
    std::vector<std::string> list = LoadScoreList(profile);
    ASSERT_TRUE(CheckQualifies(list, 0, 20));
    // One day later than the ten entries. With seconds and shapes equal the date decides, so
    // 960308 sorts behind 960307.
    const LocalTime later{1996, 3, 8, 10, 0, 0};
    ASSERT_EQ(RecordScore(profile, list, 0, 20, later, "zz"), RecordResult::Recorded);
    // The list in memory may hold an eleventh entry after recording, but the file and the
    // displayed rows stop at ten. The result is still Recorded, so it does not prove that the
    // entry is in the file.
    ASSERT_EQ(list.size(), 11u);
    EXPECT_EQ(ScoreRowOf(list[10]).Initials, "ZZ");
    EXPECT_EQ(dir.Get("z.INI"), before);
    EXPECT_EQ(ScoreRows(list).size(), 10u);
}

TEST(Qualifying, AFasterScoreWithFewerShapesThanEveryEntryDoesNotQualify) {
    std::vector<std::string> records;
    // The loop makes eleven records, from 10 to 40 seconds in steps of 3. The list takes ten, so
    // the slowest one left has 37 seconds.
    for (int seconds = 10; seconds <= 40; seconds += 3) {
        records.push_back(std::string("0000") + std::to_string(seconds) + "00030960307AB");
    }
    ScratchDir dir;
    dir.Put("z.INI", ScoresFile(records));
    const std::vector<std::string> list = LoadScoreList(Profile(dir.File("z.INI")));
    ASSERT_EQ(list.size(), 10u);
    // 5 seconds beat every entry, but 1 shape is below the 30 that each of them has, so speed
    // alone is not enough. With 30 shapes a score qualifies up to and including 37 seconds.
    EXPECT_FALSE(CheckQualifies(list, 5, 1));
    EXPECT_TRUE(CheckQualifies(list, 5, 30));
    EXPECT_TRUE(CheckQualifies(list, 37, 30));
    EXPECT_FALSE(CheckQualifies(list, 38, 30));
}

// Blanks around the initials are dropped before the cut to three, so they do not use up any of the
// space.
TEST(Recording, InitialsAreUpperCasedAndTrimmed) {
    EXPECT_EQ(ScoreInitials("jd"), "JD");
    EXPECT_EQ(ScoreInitials("  jd "), "JD");
    EXPECT_EQ(ScoreInitials("abcd"), "ABC");
    EXPECT_EQ(ScoreInitials("   "), "");
}

// Three bytes are stored: a letter that needs more is left out whole, never cut in half.
TEST(Recording, InitialsNeverCutALetterInHalf) {
    // Z and o take one byte each and the last letter takes two, four in all, so it is dropped. In
    // the next case a two-byte letter and one plain letter fill the three bytes exactly.
    EXPECT_EQ(ScoreInitials("Zo\xC3\xAB"), "ZO");         // Zoë
    EXPECT_EQ(ScoreInitials("\xC3\x85sa"), "\xC3\x85S");  // Åsa
    EXPECT_EQ(ScoreInitials("a\xE2\x82\xAC"), "A");       // a€
    EXPECT_EQ(ScoreInitials("\xC3\x85\xC3\x85"), "\xC3\x85");  // ÅÅ
}

TEST(Recording, BlankInitialsRecordNothing) {
    ScratchDir dir;
    const std::string before = ScoresFile({"00025400012960307JD"});
    dir.Put("z.INI", before);
    Profile profile(dir.File("z.INI"));
    std::vector<std::string> list = LoadScoreList(profile);
    // Blanks trim to nothing, and then neither the list nor the file may change, although the
    // score itself would rank first.
    EXPECT_EQ(RecordScore(profile, list, 10, 5, kMarch7th1996, "   "), RecordResult::NothingToRecord);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(dir.Get("z.INI"), before);
}

TEST(Recording, OnlyTheRankedKeysAreRewritten) {
    ScratchDir dir;
    dir.Put("z.INI", "[Scores]\nScore01=00050000010960307AB\nScore02=00060000010960307CD\n");
    Profile profile(dir.File("z.INI"));
    std::vector<std::string> list = LoadScoreList(profile);
    ASSERT_EQ(RecordScore(profile, list, 30, 5, kMarch7th1996, "ef"), RecordResult::Recorded);
    // 30 seconds rank ahead of 500 and 600, so both old records move down one key and Score03 is
    // created.
    EXPECT_EQ(dir.Get("z.INI"), "[Scores]\nScore01=00003000005960307EF\nScore02=00050000010960307AB\n"
                                "Score03=00060000010960307CD\n");
}

// The list shown afterwards is the file's: an entry that was not written is not shown as recorded.
TEST(Recording, AFailedWriteIsReportedAndLeavesTheFile) {
    ZENDRIX_SKIP_WITHOUT_ROOT();
    ScratchDir dir;
    const std::string before = ScoresFile({"00025400012960307JD"});
    dir.Put("z.INI", before);
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0555));
    Profile profile(dir.File("z.INI"));
    // The list form of the file's only record: 9999 - 12 = 9987.
    std::vector<std::string> list{"00025409987960307JD"};
    // Declared outside the block so that the result is still there after the AsOrdinaryUser has
    // gone out of scope.
    ScoreRecording recording;
    {
        AsOrdinaryUser user;
        // Both forms of the call are tried: one updates the caller's list and returns only a
        // result, the other returns the result, the list and the details of the write together.
        EXPECT_EQ(RecordScore(profile, list, 10, 5, kMarch7th1996, "ab"), RecordResult::WriteFailed);
        recording = RecordScore(profile, 10, 5, kMarch7th1996, "ab");
    }
    EXPECT_EQ(list, std::vector<std::string>{"00025409987960307JD"});
    EXPECT_EQ(recording.result, RecordResult::WriteFailed);
    // The returned list holds the old record alone, so the refused entry of 10 seconds does not
    // appear in it.
    EXPECT_EQ(recording.list, list);
    EXPECT_EQ(recording.write.file, dir.File("z.INI"));
    EXPECT_EQ(recording.write.reason, "Permission denied");
    EXPECT_EQ(dir.Get("z.INI"), before);
}

// Another instance recorded two wins while this one showed its list: all three stay, ranked.
TEST(Recording, RanksTheEntryIntoTheListAsTheFileHoldsIt) {
    ScratchDir dir;
    dir.Put("z.INI", ScoresFile({"00050000010960307AB"}));
    Profile mine(dir.File("z.INI"));
    // From here on this list is out of date: it knows only the entry of 500 seconds while the file
    // gains two more.
    std::vector<std::string> list = LoadScoreList(mine);
    Profile theirs(dir.File("z.INI"));
    ASSERT_EQ(RecordScore(theirs, 20, 5, kMarch7th1996, "cd").result, RecordResult::Recorded);
    ASSERT_EQ(RecordScore(theirs, 90, 5, kMarch7th1996, "gh").result, RecordResult::Recorded);
    ASSERT_EQ(RecordScore(mine, list, 30, 5, kMarch7th1996, "ef"), RecordResult::Recorded);
    const std::vector<std::string> expected{"00002009994960307CD", "00003009994960307EF", "00009009994960307GH",
                                            "00050009989960307AB"};
    // The call must rank against a new read of the file, or the entries of 20 and 90 seconds would
    // be missing here and lost from the file.
    EXPECT_EQ(list, expected);
    EXPECT_EQ(LoadScoreList(Profile(dir.File("z.INI"))), expected);
}

// The file keeps the best ten of every instance's entries.
TEST(Recording, AFullListOnDiskKeepsTheBestTenOfAllInstances) {
    ScratchDir dir;
    dir.Put("z.INI", ScoresFile({}));
    Profile mine(dir.File("z.INI"));
    std::vector<std::string> list = LoadScoreList(mine);  // empty: this entry qualifies
    for (int seconds = 1; seconds <= 10; ++seconds) {
        // These calls leave the list above untouched, so it stays empty while the file fills with
        // ten entries of 1 to 10 seconds.
        ASSERT_TRUE(RecordScore(mine, seconds, 5, kMarch7th1996, "zz").write);
    }
    ASSERT_EQ(RecordScore(mine, list, 5, 9, kMarch7th1996, "me"), RecordResult::Recorded);
    const std::vector<std::string> file = LoadScoreList(Profile(dir.File("z.INI")));
    ASSERT_EQ(file.size(), 10u);
    // ME has 5 seconds and 9 shapes, which sorts ahead of the ZZ entry with 5 seconds and 5
    // shapes, so it lands at index 4. Everything behind it moves down and the entry of 10 seconds
    // drops out of the file.
    EXPECT_EQ(ScoreRowOf(file[4]).Initials, "ME");
    EXPECT_EQ(ScoreRowOf(file[9]).Seconds, "9");
    // The caller's list keeps all eleven, including the one that the file no longer holds.
    EXPECT_EQ(list.size(), 11u);
}

// Zero takes the plural, like every other count checked here except 1.
TEST(ScoreDoesNotQualify, SingularOnlyForExactlyOneMatch) {
    EXPECT_EQ(text::ScoreDoesNotQualify(254, 12),
              "Sorry.  Your score of 254 seconds and 12 matches doesn't qualify for entry into the sacred list.");
    EXPECT_EQ(text::ScoreDoesNotQualify(0, 1),
              "Sorry.  Your score of 0 seconds and 1 match doesn't qualify for entry into the sacred list.");
    EXPECT_EQ(text::ScoreDoesNotQualify(0, 0),
              "Sorry.  Your score of 0 seconds and 0 matches doesn't qualify for entry into the sacred list.");
}

// A stored record and the four texts its row should show.
struct RowCase {
    std::string record;
    ScoreRow expected;
};

class ScoreRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(ScoreRowTest, PrintsTheStoredFields) {
    // The record goes through the list form first, because rows are made from that form; the
    // shapes are turned around twice and come out as stored.
    const ScoreRow row = ScoreRowOf(ScoreListForm(GetParam().record));
    EXPECT_EQ(row.Initials, GetParam().expected.Initials);
    EXPECT_EQ(row.Seconds, GetParam().expected.Seconds);
    EXPECT_EQ(row.Shapes, GetParam().expected.Shapes);
    EXPECT_EQ(row.Date, GetParam().expected.Date);
}

// Rows drop leading zeros, group thousands with a comma and reorder yymmdd into mm-dd-yy, so
// 960307 shows as 03-07-96. The last record ends after its seconds: its missing numbers show as
// zeros and its initials stay empty.
INSTANTIATE_TEST_SUITE_P(Records, ScoreRowTest, ::testing::Values(
    RowCase{"00025400012960307JD", {"JD", "254", "12", "03-07-96"}},
    RowCase{"00123400001960307A", {"A", "1,234", "1", "03-07-96"}},
    RowCase{"99999909999001231XYZ", {"XYZ", "999,999", "9,999", "12-31-00"}},
    RowCase{"00000000000010101AB", {"AB", "0", "0", "01-01-01"}},
    RowCase{"000012", {"", "12", "0", "00-00-00"}}),
    [](const auto& test) { return CaseName(test.index, test.param.record); });

}  // namespace
}  // namespace zendrix
