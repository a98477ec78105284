// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/scores.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/number.h"
#include "core/text.h"

namespace zendrix {

namespace {

constexpr std::size_t kRecordCapacity = 60;
constexpr int64_t kMostSeconds = 999999;
constexpr int64_t kMostShapes = 9999;
constexpr std::size_t kInitialsLength = 3;

// Positions counted from 1, as the record's layout is; nothing past the end.
std::string_view Field(std::string_view text, std::size_t position, std::size_t length = std::string_view::npos) {
    if (position > text.size()) return {};
    return text.substr(position - 1, length);
}

// A field cut short by the end of the text is read from what is left, and one wholly past the end
// as empty text. Positions 1, 7 and 12 begin the seconds, shapes and date.
int64_t FieldNumber(std::string_view text, std::size_t position, std::size_t length) {
    return RoundNumber(ReadNumber(Field(text, position, length)), INT32_MIN, INT32_MAX);
}

// The width is a minimum: a longer number is printed whole and would shift every field behind it,
// so callers limit the value first.
std::string Digits(int64_t value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
    return text;
}

// Keeps the last two digits, so 2026 gives "26". Adding 100 before the second remainder brings a
// negative value back into 0 to 99 and keeps a minus sign out of the field.
std::string TwoDigits(int value) { return Digits(((value % 100) + 100) % 100, 2); }

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Without this limit 9999 - shapes could turn negative, and its sign would break the text order.
int64_t HeldShapes(int64_t shapes) { return std::clamp<int64_t>(shapes, 0, kMostShapes); }

std::string SecondsField(int32_t elapsedSeconds) {
    return Digits(std::clamp<int64_t>(elapsedSeconds, 0, kMostSeconds), 6);
}

// Turns more shapes into a smaller text, which sorts first: 12 shapes give "09987" and 20 give
// "09979".
std::string ShapesListField(int64_t shapes) { return Digits(kMostShapes - HeldShapes(shapes), 5); }

// Its own inverse while the shapes lie in 0 to 9999: "00012" becomes "09987" and then "00012"
// again. The seconds before it and the date and initials after it are copied unchanged.
std::string SwapShapesField(std::string_view text) {
    return std::string(Field(text, 1, 6)) + ShapesListField(FieldNumber(text, 7, 5)) + std::string(Field(text, 12));
}

// Digits grouped by thousands with commas, at least one digit.
std::string Grouped(int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: for 123456 at i
        // = 3, giving "123,456". The test on i keeps a comma from leading the text.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return value < 0 ? "-" + text : text;
}

// The format "00-00-00": at least six digits, hyphens before the last four and the last two.
std::string DatePattern(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Reading the date as a number dropped its leading zeros: "030796" arrives as 30796 and is
    // padded back here, to give "03-07-96". The cuts below need at least four digits.
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    const std::size_t n = digits.size();
    const std::string text = digits.substr(0, n - 4) + "-" + digits.substr(n - 4, 2) + "-" + digits.substr(n - 2);
    return value < 0 ? "-" + text : text;
}

}  // namespace

std::string ScoreKey(int rank) { return "Score" + TwoDigits(rank); }

std::string ScoreListForm(std::string_view record) { return SwapShapesField(record); }

std::string ScoreRecordForm(std::string_view listEntry) { return SwapShapesField(listEntry); }

std::vector<std::string> LoadScoreList(const Profile& profile) { return LoadScoreList(profile.Snapshot()); }

bool IsScoreRecord(std::string_view record) {
    constexpr std::size_t kDigits = 17;
    // Leaves 18 to 20 bytes. This and the digit test come first, so the number fields read below
    // are complete and hold digits alone.
    if (record.size() <= kDigits || record.size() > kDigits + kInitialsLength) return false;
    const std::string_view digits = record.substr(0, kDigits);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    const std::string_view initials = record.substr(kDigits);
    // The cast matters where char is signed: the bytes of a letter outside ASCII would be negative
    // there and pass for control characters.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    const auto date = [&](std::size_t position) { return static_cast<int>(FieldNumber(record, position, 2)); };
    // The two-digit year is tested as 2000 to 2099, so 960229 counts as a day of 2096, a leap
    // year, and is accepted.
    return FieldNumber(record, 7, 5) <= kMostShapes && IsCalendarDate(2000 + date(12), date(14), date(16)) &&
           std::none_of(initials.begin(), initials.end(), control) && IsValidUtf8(initials);
}

ScoreListRead ReadScoreList(const ProfileSnapshot& profile) {
    ScoreListRead read;
    for (int rank = 1; rank <= kTopTen; ++rank) {
        const std::string record = profile.Read(kScoresSection, ScoreKey(rank), kRecordCapacity);
        if (record.empty()) continue;
        if (IsScoreRecord(record)) {
            read.list.push_back(ScoreListForm(record));
        } else {
            ++read.ignored;
        }
    }
    // The order comes from the entries themselves, not from their keys, so gaps or records out of
    // rank in the file do no harm. RecordScore relies on this order for its search.
    std::sort(read.list.begin(), read.list.end());
    return read;
}

std::vector<std::string> LoadScoreList(const ProfileSnapshot& profile) { return ReadScoreList(profile).list; }

// Compares in list form, where smaller text is better for both fields. RecordScore does not ask
// this itself; it ranks whatever entry it is given.
bool CheckQualifies(const std::vector<std::string>& list, int32_t elapsedSeconds, int32_t shapesMatched) {
    if (list.size() < static_cast<std::size_t>(kTopTen)) return true;
    const std::string e = SecondsField(elapsedSeconds);
    const std::string s = ShapesListField(shapesMatched);
    return std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
        // Both tests must hold for one and the same entry, and ties pass. Against 254 seconds and
        // 12 shapes ("000254", "09987"), 250 seconds with 12 shapes qualifies, but 250 seconds
        // with 11 ("09988") does not.
        return e <= Field(entry, 1, 6) && s <= Field(entry, 7, 5);
    });
}

// The record holds three bytes of initials; a letter typed outside ASCII takes more than one, and
// cutting through it would store a broken character, so the cut falls before such a letter.
std::string ScoreInitials(std::string_view typed) {
    std::string initials = UpperCase(Trim(typed));
    if (initials.size() > kInitialsLength) {
        // For "AB" and a two-byte letter, byte 3 is a continuation, so the cut moves back to 2 and
        // "AB" stays. A single four-byte letter is cut to nothing, which RecordScore takes as
        // nothing to record.
        std::size_t cut = kInitialsLength;
        while (cut > 0 && IsUtf8Continuation(initials[cut])) --cut;
        initials.resize(cut);
    }
    // The cut can leave a blank at the end: "JD SMITH" becomes "JD " and then "JD".
    return std::string(Trim(initials));
}

std::string ScoreEntry(int32_t elapsedSeconds, int32_t shapesMatched, const LocalTime& today,
                       std::string_view initials) {
    // 254 seconds, 12 shapes, 7 March 2026 and "JD" give "00025409987260307JD".
    return SecondsField(elapsedSeconds) + ShapesListField(shapesMatched) + TwoDigits(today.year) +
           TwoDigits(today.month) + TwoDigits(today.day) + std::string(initials);
}

ScoreRecording RecordScore(Profile& profile, int32_t elapsedSeconds, int32_t shapesMatched, const LocalTime& today,
                           std::string_view typedInitials) {
    ScoreRecording recording;
    const std::string initials = ScoreInitials(typedInitials);
    if (initials.empty()) {
        recording.list = LoadScoreList(profile);
        return recording;
    }
    const std::string entry = ScoreEntry(elapsedSeconds, shapesMatched, today, initials);
    // The list is read from the snapshot handed to the callback, not from an earlier one, so the
    // entry is ranked among the records this write replaces.
    recording.write = profile.Update([&](const ProfileSnapshot& now, ProfileEdit& edit) {
        std::vector<std::string> list = LoadScoreList(now);
        // The search needs the ascending order ReadScoreList leaves. An entry equal to an older
        // one goes in after it.
        list.insert(std::upper_bound(list.begin(), list.end(), entry), entry);
        ProfileKeys keys;
        const std::size_t written = std::min(list.size(), static_cast<std::size_t>(kTopTen));
        for (std::size_t i = 0; i < written; ++i) {
            keys.emplace_back(ScoreKey(static_cast<int>(i) + 1), ScoreRecordForm(list[i]));
        }
        edit.ReplaceSection(kScoresSection, keys);
        // Moved only now, when the keys hold their own copies of the texts. It passes on the whole
        // list, an eleventh entry included.
        recording.list = std::move(list);
    });
    if (!recording.write) {
        recording.result = RecordResult::WriteFailed;
        // The callback may already have put the new entry into the list, so it is read again to
        // show what the file holds.
        recording.list = LoadScoreList(profile);
    } else {
        recording.result = RecordResult::Recorded;
    }
    return recording;
}

RecordResult RecordScore(Profile& profile, std::vector<std::string>& list, int32_t elapsedSeconds,
                         int32_t shapesMatched, const LocalTime& today, std::string_view typedInitials) {
    ScoreRecording recording = RecordScore(profile, elapsedSeconds, shapesMatched, today, typedInitials);
    // With empty initials the caller's list stays untouched, though a fresh one was read.
    if (recording.result != RecordResult::NothingToRecord) list = std::move(recording.list);
    return recording.result;
}

ScoreRow ScoreRowOf(std::string_view listEntry) {
    // The stored yymmdd is turned into mmddyy, the order DatePattern prints: "960307" becomes
    // "030796".
    const std::string date = std::string(Field(listEntry, 14, 4)) + std::string(Field(listEntry, 12, 2));
    return ScoreRow{
        std::string(Field(listEntry, 18, kInitialsLength)),
        Grouped(FieldNumber(listEntry, 1, 6)),
        Grouped(kMostShapes - FieldNumber(listEntry, 7, 5)),
        DatePattern(RoundNumber(ReadNumber(date), INT32_MIN, INT32_MAX)),
    };
}

std::vector<ScoreRow> ScoreRows(const std::vector<std::string>& list) {
    std::vector<ScoreRow> rows;
    // A list from RecordScore can hold eleven entries, hence the limit.
    for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kTopTen); ++i) {
        rows.push_back(ScoreRowOf(list[i]));
    }
    return rows;
}

}  // namespace zendrix
