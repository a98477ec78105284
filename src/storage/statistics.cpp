// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "core/local_time.h"
#include "core/number.h"

namespace zendrix {

namespace {

// Keeps two records, the games of a level and today's deals, each as a text of named counts under
// a key of the profile. Loading splits the text into fields through a table of names and member
// pointers, and falls back to zeros when the figures contradict each other. Counting takes the old
// figures by value and returns the new ones, without touching the profile. Recording loads, counts
// and sets inside one Update of the profile, so the new figures rest on the snapshot that the edit
// hands over.
constexpr std::size_t kStatisticsCapacity = 400;

using Field = int32_t LevelStatistics::*;
// The names are the stored format: after renaming one, figures already stored under the old name
// read as 0. The order here is the order written.
constexpr std::array<std::pair<std::string_view, Field>, 10> kFields{{
    {"played", &LevelStatistics::played},
    {"won", &LevelStatistics::won},
    {"lost", &LevelStatistics::lost},
    {"lost_after_timeout", &LevelStatistics::lostAfterTimeOut},
    {"given_up", &LevelStatistics::givenUp},
    {"streak", &LevelStatistics::streak},
    {"best_streak", &LevelStatistics::bestStreak},
    {"fastest", &LevelStatistics::fastestTimedWin},
    {"most_shapes", &LevelStatistics::mostShapes},
    {"hint_wins", &LevelStatistics::wonAfterHint},
}};

// Digits only, within the 32-bit range; anything else is no count.
std::optional<int32_t> Count(std::string_view digits) {
    const std::optional<uint64_t> value = ReadDigits(digits, 10);
    if (!value || *value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(*value);
}

// Figures that no sequence of games can give: the file was damaged or written by hand.
bool CouldBe(const LevelStatistics& s) {
    // Summed in 64 bits, since three counts near 2147483647 would overflow 32. With won=5, lost=6
    // and given_up=1 the sum is 12, so played=12 passes and played=11 does not.
    const int64_t ended = int64_t{s.won} + s.lost + s.givenUp;
    return ended <= s.played && s.lostAfterTimeOut <= s.lost && s.streak <= s.bestStreak && s.bestStreak <= s.won &&
           s.wonAfterHint <= s.won;
}

int32_t AddOne(int32_t count) { return count < std::numeric_limits<int32_t>::max() ? count + 1 : count; }

// The same items, "name=count" with blanks between them, for any set of named fields.
template <typename Figures, std::size_t N>
std::string FieldsText(const Figures& figures, const std::array<std::pair<std::string_view, int32_t Figures::*>, N>& fields) {
    std::string text;
    for (const auto& [name, field] : fields) {
        if (!text.empty()) text += ' ';
        text += std::string(name) + "=" + std::to_string(figures.*field);
    }
    return text;
}

// Starts from the struct's zeros, so an absent field stays 0. A doubled blank gives an item
// without '=', which is skipped; a name that occurs twice takes its last value.
template <typename Figures, std::size_t N>
Figures ParseFields(std::string_view text, const std::array<std::pair<std::string_view, int32_t Figures::*>, N>& fields) {
    Figures figures;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view item = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        for (const auto& [name, field] : fields)
            if (item.substr(0, equals) == name) figures.*field = Count(item.substr(equals + 1)).value_or(0);
    }
    return figures;
}

using DailyField = int32_t DailyStatistics::*;
constexpr std::array<std::pair<std::string_view, DailyField>, 6> kDailyFields{{
    {"days_played", &DailyStatistics::daysPlayed},
    {"days_won", &DailyStatistics::daysWon},
    {"run", &DailyStatistics::run},
    {"best_run", &DailyStatistics::bestRun},
    {"last_played", &DailyStatistics::lastPlayed},
    {"last_won", &DailyStatistics::lastWon},
}};

// Days since 1970-01-01 of a day written yyyymmdd (the civil calendar's count, proleptic Gregorian).
int64_t DaysOf(int32_t day) {
    int64_t year = day / 10000;
    const int64_t month = day / 100 % 100;
    const int64_t date = day % 100;
    // January and February count as the end of the year before, which puts the leap day last.
    // 20270103 becomes year 2026 with month index 10: era 5, year of era 26, day of year 306 + 2 =
    // 308, day of era 9490 + 6 - 0 + 308 = 9804, and 730485 + 9804 - 719468 = 20821 days.
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool IsDay(int32_t day) { return day > 0 && IsCalendarDate(day / 10000, day / 100 % 100, day % 100); }

// Both dates are tested first, so the 0 that stands for no day follows nothing. Counting days
// carries over month ends: 20270301 follows 20270228 although the numbers differ by 73.
bool Follows(int32_t day, int32_t before) { return IsDay(day) && IsDay(before) && DaysOf(day) == DaysOf(before) + 1; }

// Figures that no sequence of days can give.
bool CouldBe(const DailyStatistics& s) {
    const bool days = (s.lastPlayed == 0 || IsDay(s.lastPlayed)) && (s.lastWon == 0 || IsDay(s.lastWon));
    // CountedDay sets a count together with its date, so one without the other is refused. A won
    // day leaves a run of at least 1, because a new run starts at 1.
    return days && s.daysWon <= s.daysPlayed && s.run <= s.bestRun && s.bestRun <= s.daysWon &&
           (s.daysPlayed > 0) == (s.lastPlayed != 0) && (s.daysWon > 0) == (s.lastWon != 0) &&
           s.lastWon <= s.lastPlayed && (s.daysWon == 0 || s.run > 0);
}

}  // namespace

int LevelStatistics::WinPercent() const {
    if (played <= 0) return 0;
    // Half the divisor is added to round to the nearest percent: 5 of 12 gives (500 + 6) / 12 =
    // 42. The product needs 64 bits for large counts.
    return static_cast<int>((static_cast<int64_t>(won) * 100 + played / 2) / played);
}

LevelStatistics Counted(LevelStatistics s, const GameRecord& game) {
    s.played = AddOne(s.played);
    switch (game.outcome) {
        case GameOutcome::Won:
            s.won = AddOne(s.won);
            s.streak = AddOne(s.streak);
            s.bestStreak = std::max(s.bestStreak, s.streak);
            // A stored 0 means no timed win yet; compared as a time, it could never be beaten.
            if (game.timedSeconds > 0 && (s.fastestTimedWin == 0 || game.timedSeconds < s.fastestTimedWin))
                s.fastestTimedWin = game.timedSeconds;
            if (game.hintTaken) s.wonAfterHint = AddOne(s.wonAfterHint);
            break;
        case GameOutcome::LostAfterTimeOut:
            // Goes on into Lost, so this loss is in both counts and lostAfterTimeOut stays within
            // lost, as CouldBe demands.
            s.lostAfterTimeOut = AddOne(s.lostAfterTimeOut);
            [[fallthrough]];
        case GameOutcome::Lost:
            s.lost = AddOne(s.lost);
            s.streak = 0;
            break;
        case GameOutcome::GivenUp:
            s.givenUp = AddOne(s.givenUp);
            s.streak = 0;
            break;
    }
    s.mostShapes = std::max(s.mostShapes, game.shapesMatched);
    return s;
}

std::string StatisticsText(const LevelStatistics& statistics) { return FieldsText(statistics, kFields); }

LevelStatistics ParseStatistics(std::string_view text) {
    const LevelStatistics statistics = ParseFields(text, kFields);
    return CouldBe(statistics) ? statistics : LevelStatistics{};
}

LevelStatistics LoadStatistics(const ProfileSnapshot& snapshot, std::string_view level) {
    return ParseStatistics(snapshot.Read(kStatisticsSection, level, kStatisticsCapacity));
}

StatisticsRecording RecordGame(Profile& profile, std::string_view level, const GameRecord& game) {
    StatisticsRecording recording;
    recording.write = profile.Update([&](const ProfileSnapshot& current, ProfileEdit& edit) {
        recording.statistics = Counted(LoadStatistics(current, level), game);
        edit.Set(kStatisticsSection, level, StatisticsText(recording.statistics));
    });
    // After a failed write the figures are counted afresh from the profile's snapshot, replacing
    // what the lambda may have left in the result.
    if (!recording.write) recording.statistics = Counted(LoadStatistics(profile.Snapshot(), level), game);
    return recording;
}

int32_t DailyStatistics::RunOn(int32_t today) const {
    // With lastWon 20270103 and run 2 this gives 2 on 20270103 and on 20270104, but 0 on 20270105.
    return lastWon == today || Follows(today, lastWon) ? run : 0;
}

DailyStatistics CountedDay(DailyStatistics s, int32_t day, bool won) {
    if (!IsDay(day) || day < s.lastPlayed) return s;
    if (day > s.lastPlayed) {
        s.daysPlayed = AddOne(s.daysPlayed);
        s.lastPlayed = day;
    }
    // Judged apart from the played day: a day lost first and won on a second try adds to
    // daysPlayed the first time and to daysWon the second. Winning it once more changes nothing.
    if (won && day > s.lastWon) {
        s.daysWon = AddOne(s.daysWon);
        // Needs the earlier win still in lastWon, which is why that is overwritten last.
        s.run = Follows(day, s.lastWon) ? AddOne(s.run) : 1;
        s.bestRun = std::max(s.bestRun, s.run);
        s.lastWon = day;
    }
    return s;
}

std::string DailyStatisticsText(const DailyStatistics& statistics) { return FieldsText(statistics, kDailyFields); }

DailyStatistics ParseDailyStatistics(std::string_view text) {
    const DailyStatistics statistics = ParseFields(text, kDailyFields);
    return CouldBe(statistics) ? statistics : DailyStatistics{};
}

DailyStatistics LoadDailyStatistics(const ProfileSnapshot& snapshot) {
    return ParseDailyStatistics(snapshot.Read(kStatisticsSection, kTodaysDealKey, kStatisticsCapacity));
}

DailyRecording RecordDailyGame(Profile& profile, int32_t day, bool won) {
    DailyRecording recording;
    recording.write = profile.Update([&](const ProfileSnapshot& current, ProfileEdit& edit) {
        recording.statistics = CountedDay(LoadDailyStatistics(current), day, won);
        edit.Set(kStatisticsSection, kTodaysDealKey, DailyStatisticsText(recording.statistics));
    });
    if (!recording.write) recording.statistics = CountedDay(LoadDailyStatistics(profile.Snapshot()), day, won);
    return recording;
}

WriteResult ResetStatistics(Profile& profile) { return profile.DeleteSection(kStatisticsSection); }

}  // namespace zendrix
