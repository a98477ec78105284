// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-ten list of the player's wins, kept in the section "Scores" as Score01 to Score10.
//
// A stored record is the elapsed seconds (six digits), the shapes matched (five digits), the
// date entered (yymmdd) and one to three initials: 00025400012960307JD. The ranking list holds
// the same texts with the shapes field replaced by 9999 - shapes, so that plain ascending text
// order ranks fewer seconds first, then more shapes, then the earlier date, then the initials.
//
// Seconds beyond six digits are held at 999999 and shapes beyond 9999 at 9999 (negative values
// of either at 0), so every field keeps its width and the text order still ranks the list.
// Damaged records are read as far as their digits go: odd values, never a failure.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/local_time.h"
#include "storage/profile.h"

namespace zendrix {

inline constexpr std::string_view kScoresSection = "Scores";
inline constexpr int kTopTen = 10;

std::string ScoreKey(int rank);  // "Score01" for rank 1

// The one conversion between the two forms, used both ways.
std::string ScoreListForm(std::string_view record);
std::string ScoreRecordForm(std::string_view listEntry);

// A stored record the list takes: seventeen digits (seconds, shapes up to 9999, a yymmdd the
// calendar has) and one to three bytes of initials in UTF-8, none of them a control character.
bool IsScoreRecord(std::string_view record);

struct ScoreListRead {
    std::vector<std::string> list;  // in list form and ascending text order
    int ignored = 0;                // keys whose value is no score record
};

// Score01 to Score10, each read with capacity 60; absent and empty keys are skipped, and a
// value that is no score record takes no place in the list.
ScoreListRead ReadScoreList(const ProfileSnapshot& snapshot);
std::vector<std::string> LoadScoreList(const ProfileSnapshot& snapshot);  // the list of ReadScoreList
std::vector<std::string> LoadScoreList(const Profile& profile);  // from one snapshot

// Fewer than ten entries always qualify; a full list only when some entry has at least as many
// seconds and at most as many shapes.
bool CheckQualifies(const std::vector<std::string>& list, int32_t elapsedSeconds, int32_t shapesMatched);

// The typed initials upper-cased, blanks trimmed, at most three characters (the box's limit).
std::string ScoreInitials(std::string_view typed);

// A new list entry: seconds, 9999 - shapes, today as yymmdd, the initials as given.
std::string ScoreEntry(int32_t elapsedSeconds, int32_t shapesMatched, const LocalTime& today,
                       std::string_view initials);

enum class RecordResult {
    NothingToRecord,  // the initials were empty after trimming: file untouched
    Recorded,
    WriteFailed,      // the file was left as it was
};

struct ScoreRecording {
    RecordResult result = RecordResult::NothingToRecord;
    // The list as the file now holds it, in list form; after Recorded an entry that ranked
    // eleventh is still its last, as it was typed, though the file keeps only ten.
    std::vector<std::string> list;
    WriteResult write;              // why the file was not written, for WriteFailed
};

// Reads the list again under the file's lock, ranks the entry for the typed initials into it and
// rewrites the whole section in the same locked write: the first ten as Score01.. and no other
// key, so that entries another instance recorded since the list was shown stay, an eleventh
// entry drops out, and neither a gap nor a damaged record is left behind.
ScoreRecording RecordScore(Profile& profile, int32_t elapsedSeconds, int32_t shapesMatched, const LocalTime& today,
                           std::string_view typedInitials);

// The same, with `list` set to the list as the file now holds it (after a failure: as the file
// holds it without the entry).
RecordResult RecordScore(Profile& profile, std::vector<std::string>& list, int32_t elapsedSeconds,
                         int32_t shapesMatched, const LocalTime& today, std::string_view typedInitials);

// One printed row of the table.
struct ScoreRow {
    std::string Initials;  // positions 18 to 20
    std::string Seconds;   // "###,##0"
    std::string Shapes;    // "##,##0", 9999 minus the list's shapes field
    std::string Date;      // mm-dd-yy
};

ScoreRow ScoreRowOf(std::string_view listEntry);
std::vector<ScoreRow> ScoreRows(const std::vector<std::string>& list);  // the first ten

}  // namespace zendrix
