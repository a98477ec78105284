// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/saved_game.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "core/local_time.h"
#include "core/number.h"
#include "storage/settings.h"
#include "storage/storage_texts.h"

namespace zendrix {

namespace {

// Turns a finished or running game into one section of the settings file and back again. A save
// checks its four counters, builds the complete list of keys and passes it on as a single section
// replacement. A load is one chain of reads joined by && over a single snapshot: the counters come
// first because they decide which card records are read, and the first refusal stops the chain and
// becomes the result. A refused load leaves the game partly filled, so the result must be checked
// before the game is used.
constexpr int16_t kLargestCount = kHandCapacity;
constexpr int kLargestShapeIndex = kShapeTableRows - 1;
constexpr int kBoardWidth = 5000;
constexpr int kBoardHeight = 5000;
constexpr std::size_t kHintCapacity = 20;
constexpr int kDealDigits = 8;  // every deal number fits

// The width is a minimum: 7 in width 3 gives "007", while 123 in width 2 stays "123". Readers that
// cut fixed pairs therefore rely on values below 100.
std::string Digits(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// Card keys count from 1, so the first player card is "U001".
std::string CardKey(char side, int number) { return side + Digits(number, 3); }

bool IsCount(int value) { return value >= 0 && value <= kLargestCount; }

// Indexes are written in ascending order, two digits each with no separator: shapes 0, 3 and 12
// give "000312", which UsedShapes takes apart in pairs.
std::string UsedShapesText(const std::array<bool, kShapeTableRows>& used) {
    std::string text;
    for (int i = 0; i < kShapeTableRows; ++i) {
        if (used[i]) text += Digits(i, 2);
    }
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A counter's first two characters, or its only one, are digits: "abc" is no count, not 0.
bool BeginsWithDigits(std::string_view text) {
    const std::string_view head = text.substr(0, 2);
    // all_of is true for an empty range, so empty text needs its own test. "7" and "07" pass, "7x"
    // does not.
    return !head.empty() && std::all_of(head.begin(), head.end(), IsDigit);
}

// What a key of the saved game holds, as a reason names it.
text::Message PartOf(std::string_view key) {
    // The fixed names and the CNT ending must be tested before the first letter: "USED" and "UCNT"
    // also begin with U and would otherwise be reported as a card. The key must not be empty.
    if (key == "CSHP") return text::kPartBoardFigure;
    if (key == "USED") return text::kPartDealtShapes;
    if (key == "SDAT" || key == "STIM") return text::kPartSaveTime;
    if (key.ends_with("CNT")) return text::kPartCardCount;
    return key.front() == 'U' ? text::kPartYourCard : text::kPartComputersCard;
}

// The number written with `count` digits at `at`, or -1 when they are not all digits.
int DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
    // Checking the length first keeps substr in range and makes text that is too short fail like
    // text with a wrong character.
    if (text.size() < at + count) return -1;
    int value = 0;
    for (const char c : text.substr(at, count)) {
        if (!IsDigit(c)) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "mm-dd-yyyy", a day of the calendar, at the start of the text.
bool BeginsWithDate(std::string_view text) {
    const int month = DigitsAt(text, 0, 2);
    const int day = DigitsAt(text, 3, 2);
    const int year = DigitsAt(text, 6, 4);
    // The size test stands before the subscripts, which would otherwise reach past a short text.
    // Anything after the tenth character is accepted here and cut off by Moment.
    return text.size() >= 10 && text[2] == '-' && text[5] == '-' && year >= 1 && IsCalendarDate(year, month, day);
}

// "hh:mm", a time of day, at the start of the text, with ":ss" after it where the save wrote its
// seconds: the load shows hours and minutes, so a time written without seconds still serves.
bool BeginsWithTime(std::string_view text) {
    const int hour = DigitsAt(text, 0, 2);
    const int minute = DigitsAt(text, 3, 2);
    if (text.size() < 5 || text[2] != ':' || hour < 0 || hour > 23 || minute < 0 || minute > 59) return false;
    // Only a colon after the minutes demands seconds: "14:05 x" passes, "14:05:" and "14:05:7"
    // fail.
    if (text.size() == 5 || text[5] != ':') return true;
    const int second = DigitsAt(text, 6, 2);
    return second >= 0 && second <= 59;
}

// The reads of a load: every key must be there with a value. The first read that fails notes
// why, and every read after it fails at once.
class SavedGameReader {
public:
    // The snapshot is held by reference and must outlive the reader. The section is set once; each
    // read then changes only the key.
    explicit SavedGameReader(const ProfileSnapshot& profile) : profile_(profile) {
        request_.IniSection = std::string(kSavedGameSection);
    }

    // Returns false in every case, so a check can end in "|| Refuse(...)" within a chain. The
    // stored reason is also the mark that stops later reads, so `why` must not be empty.
    bool Refuse(std::string why, std::string detail) {
        if (refusal_.empty()) {
            refusal_ = std::move(why);
            detail_ = std::move(detail);
        }
        return false;
    }

    // Both texts are empty when nothing was refused.
    SavedGameRead Result() const { return {refusal_, detail_}; }

    bool Value(std::string_view key, std::string& value) {
        if (!refusal_.empty()) return false;
        request_.IniKey = std::string(key);
        request_.ReadIniValue(profile_);
        value = request_.IniValue;
        return request_.IniFound || Refuse(text::Format(text::kPartMissing, {PartOf(key)}),
                                           std::string(key) + " is missing or empty");
    }

    // Flags are only set, not cleared, so the array must arrive all false. A repeated index does
    // no harm.
    bool UsedShapes(std::array<bool, kShapeTableRows>& used) {
        std::string text;
        if (!Value("USED", text)) return false;
        for (std::size_t at = 0; at < text.size(); at += 2) {
            const int16_t index = ReadInt16(std::string_view(text).substr(at, 2));
            if (index < 0 || index > kLargestShapeIndex) {
                return Refuse(std::string(text::kUnknownShapeDealt),
                              "USED lists a shape index outside 0 to " + std::to_string(kLargestShapeIndex));
            }
            used[index] = true;
        }
        return true;
    }

    bool Count(std::string_view key, int16_t& count) {
        std::string text;
        if (!Value(key, text)) return false;
        // Only the first two characters count, so "12 cards" is read as 12. On a refusal `count`
        // keeps its old value.
        const int16_t read = ReadInt16(std::string_view(text).substr(0, 2));
        if (!BeginsWithDigits(text) || !IsCount(read)) {
            return Refuse(text::Format(text::kCardCountOutside, {std::to_string(kLargestCount)}),
                          std::string(key) + " is not a count from 0 to " + std::to_string(kLargestCount));
        }
        count = read;
        return true;
    }

    bool Record(std::string_view key, Figure& figure) {
        std::string text;
        if (!Value(key, text)) return false;
        if (text.size() < kRecordLength) {
            return Refuse(text::Format(text::kPartIncomplete, {PartOf(key)}), std::string(key) + " is cut short");
        }
        figure = ReadFigureRecord(text);
        return true;
    }

    // The count must already have passed Count, which keeps the index below kHandCapacity. A count
    // of 3 reads keys 001 to 003 into hand[0] to hand[2]; a count of 0 reads nothing and succeeds.
    bool Cards(char side, int16_t count, Hand& hand) {
        for (int i = 1; i <= count; ++i) {
            if (!Record(CardKey(side, i), hand[i - 1])) return false;
        }
        return true;
    }

    // The date or the time of the save, which the restore message shows: the first `length`
    // characters of a value that begins with one.
    bool Moment(std::string_view key, bool (*isMoment)(std::string_view), text::Message refusal,
                std::string_view form, std::size_t length, std::string& text) {
        if (!Value(key, text)) return false;
        if (!isMoment(text)) return Refuse(std::string(refusal), std::string(key) + " is not " + std::string(form));
        // `length` must not exceed what isMoment has proved to be there, or resize would pad with
        // null characters. With 5, "14:05:33" becomes "14:05".
        text.resize(length);
        return true;
    }

private:
    const ProfileSnapshot& profile_;
    IniRequest request_;
    std::string refusal_;
    std::string detail_;
};

}  // namespace

// Gives the form BeginsWithDate accepts: 7 March 1996 becomes "03-07-1996".
std::string SaveDateText(const LocalTime& when) {
    return Digits(when.month, 2) + "-" + Digits(when.day, 2) + "-" + Digits(when.year, 4);
}

std::string SaveTimeText(const LocalTime& when) {
    return Digits(when.hour, 2) + ":" + Digits(when.minute, 2) + ":" + Digits(when.second, 2);
}

WriteResult WriteSavedGame(Profile& profile, const SavedGame& game) {
    // Checked before the loops below use the counters as bounds for the hands; a failure here
    // leaves the file untouched.
    if (!IsCount(game.PlayerCardCount) || !IsCount(game.ComputerCardCount) || !IsCount(game.DiscardCount) ||
        !IsCount(game.DeckCount)) {
        return WriteResult::Failed(profile.File(), text::Format(text::kCounterOutside, {std::to_string(kLargestCount)}));
    }
    ProfileKeys keys{{"SDAT", game.DateText}, {"STIM", game.TimeText}};
    // Only the cards in play are written. Records of a larger hand from an earlier save vanish
    // because the whole section is replaced.
    for (int i = 1; i <= game.PlayerCardCount; ++i) {
        keys.emplace_back(CardKey('U', i), WriteFigureRecord(game.PlayerHand[i - 1]));
    }
    for (int i = 1; i <= game.ComputerCardCount; ++i) {
        keys.emplace_back(CardKey('C', i), WriteFigureRecord(game.ComputerHand[i - 1]));
    }
    keys.emplace_back("CSHP", WriteFigureRecord(game.BoardFigure));
    keys.emplace_back("USED", UsedShapesText(game.ShapeUsed));
    keys.emplace_back("DCNT", Digits(game.DiscardCount, 2));
    keys.emplace_back("ACNT", Digits(game.DeckCount, 2));
    keys.emplace_back("UCNT", Digits(game.PlayerCardCount, 2));
    keys.emplace_back("CCNT", Digits(game.ComputerCardCount, 2));
    // The optional keys are left out rather than written as a no, and the load takes their absence
    // as no hint and no deal number.
    if (game.HintTaken) keys.emplace_back("HINT", "YES");
    if (game.DealNumber != 0) {
        keys.emplace_back("DEAL", Digits(static_cast<int>(game.DealNumber), kDealDigits));
        if (game.TodaysDeal) keys.emplace_back("TODAY", "YES");
    }
    // One replacement of the file: the old section goes only when the new one is in place.
    return profile.ReplaceSection(kSavedGameSection, keys);
}

SavedGameRead ReadSavedGame(const ProfileSnapshot& snapshot, SavedGame& game) {
    game = SavedGame{};
    SavedGameReader read(snapshot);
    // The computer's hand may be empty, but a player count of 0 is refused.
    const bool counted = read.UsedShapes(game.ShapeUsed) && read.Count("DCNT", game.DiscardCount) &&
                         read.Count("ACNT", game.DeckCount) && read.Count("UCNT", game.PlayerCardCount) &&
                         (game.PlayerCardCount > 0 || read.Refuse(std::string(text::kPlayerHandEmpty), "UCNT is 00")) &&
                         read.Count("CCNT", game.ComputerCardCount);
    const bool whole = counted && read.Cards('U', game.PlayerCardCount, game.PlayerHand) &&
                       read.Cards('C', game.ComputerCardCount, game.ComputerHand) &&
                       read.Record("CSHP", game.BoardFigure) &&
                       (IsBoardFigure(game.BoardFigure, kBoardWidth, kBoardHeight) ||
                        read.Refuse(std::string(text::kBoardNoFigure),
                                    "CSHP is no figure of five connected sticks on the board")) &&
                       read.Moment("SDAT", BeginsWithDate, text::kSaveDateNotADate,
                                   "a date written as 03-07-1996 (month, day, year)", 10, game.DateText) &&
                       read.Moment("STIM", BeginsWithTime, text::kSaveTimeNotATime,
                                   "a time written as 14:05 or 14:05:33 (hours, minutes, seconds)", 5, game.TimeText);
    if (whole) {
        // These reads bypass the reader, so a missing or unusable optional value cannot refuse a
        // load. Without a usable DEAL the number is 0, and TODAY is then ignored.
        game.HintTaken = IsYes(snapshot.Read(kSavedGameSection, "HINT", kHintCapacity));
        game.DealNumber = static_cast<uint32_t>(
            ReadDigits(snapshot.Read(kSavedGameSection, "DEAL", kHintCapacity), kDealDigits).value_or(0));
        game.TodaysDeal = game.DealNumber != 0 && IsYes(snapshot.Read(kSavedGameSection, "TODAY", kHintCapacity));
    }
    return read.Result();
}

SavedGameRead ReadSavedGame(const Profile& profile, SavedGame& game) {
    return ReadSavedGame(profile.Snapshot(), game);
}

// Looks only for a board figure, which every save writes. The section may still be refused by
// ReadSavedGame.
bool HasSavedGame(const ProfileSnapshot& snapshot) { return !snapshot.Read(kSavedGameSection, "CSHP", 120).empty(); }

bool HasSavedGame(const Profile& profile) { return HasSavedGame(profile.Snapshot()); }

}  // namespace zendrix
