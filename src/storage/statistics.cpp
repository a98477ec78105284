// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/statistics.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

namespace zendrix {

namespace {

constexpr std::size_t kStatisticsCapacity = 400;

using Field = int32_t LevelStatistics::*;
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
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Figures that no sequence of games can give: the file was damaged or written by hand.
bool CouldBe(const LevelStatistics& s) {
    const int64_t ended = int64_t{s.won} + s.lost + s.givenUp;
    return ended <= s.played && s.lostAfterTimeOut <= s.lost && s.streak <= s.bestStreak && s.bestStreak <= s.won &&
           s.wonAfterHint <= s.won;
}

int32_t AddOne(int32_t count) { return count < std::numeric_limits<int32_t>::max() ? count + 1 : count; }

}  // namespace

int LevelStatistics::WinPercent() const {
    if (played <= 0) return 0;
    return static_cast<int>((static_cast<int64_t>(won) * 100 + played / 2) / played);
}

LevelStatistics Counted(LevelStatistics s, const GameRecord& game) {
    s.played = AddOne(s.played);
    switch (game.outcome) {
        case GameOutcome::Won:
            s.won = AddOne(s.won);
            s.streak = AddOne(s.streak);
            s.bestStreak = std::max(s.bestStreak, s.streak);
            if (game.timedSeconds > 0 && (s.fastestTimedWin == 0 || game.timedSeconds < s.fastestTimedWin))
                s.fastestTimedWin = game.timedSeconds;
            if (game.hintTaken) s.wonAfterHint = AddOne(s.wonAfterHint);
            break;
        case GameOutcome::LostAfterTimeOut:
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

std::string StatisticsText(const LevelStatistics& statistics) {
    std::string text;
    for (const auto& [name, field] : kFields) {
        if (!text.empty()) text += ' ';
        text += std::string(name) + "=" + std::to_string(statistics.*field);
    }
    return text;
}

LevelStatistics ParseStatistics(std::string_view text) {
    LevelStatistics statistics;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view item = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view{} : text.substr(blank + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        for (const auto& [name, field] : kFields)
            if (item.substr(0, equals) == name) statistics.*field = Count(item.substr(equals + 1)).value_or(0);
    }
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
    if (!recording.write) recording.statistics = Counted(LoadStatistics(profile.Snapshot(), level), game);
    return recording;
}

WriteResult ResetStatistics(Profile& profile) { return profile.DeleteSection(kStatisticsSection); }

}  // namespace zendrix
