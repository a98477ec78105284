// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small files that would make a reader or writer that compares every section with every other, or
// removes blocks one at a time (each followed by a blank line that stays), hang: each step takes
// time in proportion to the file's size.

#include <string>

#include <gtest/gtest.h>

#include "storage/profile.h"
#include "storage/saved_game.h"
#include "storage/scores.h"
#include "storage/scratch_dir.h"
#include "storage/statistics.h"

namespace zendrix {
namespace {

constexpr int kSections = 100000;
constexpr int kRepeats = 300000;
constexpr unsigned kHangSeconds = 10;  // a linear build needs a tenth of a second, under two sanitized

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    repeated.reserve(text.size() * static_cast<std::size_t>(times));
    for (int n = 0; n < times; ++n) repeated += text;
    return repeated;
}

std::string ManySections() {
    std::string text = "[Zendrix]\nTimer=0\n";
    for (int n = 0; n < kSections; ++n) text += "[Section" + std::to_string(n) + "]\nk=1\n";
    return text;
}

struct HangCase {
    std::string name;
    std::string text;
    // Reads and writes as the game does; true when every write succeeded and reads back.
    bool (*play)(Profile& profile);
};

bool WriteOptions(Profile& profile) {
    profile.Snapshot();
    return profile.Write("Zendrix", "Timer", "30") && profile.Write("Zendrix", "Watch", "Yes") &&
           profile.Read("Zendrix", "Timer", 20) == "30";
}

bool SaveAGame(Profile& profile) {
    profile.Snapshot();
    SavedGame game;
    game.PlayerCardCount = 1;
    game.DateText = "03-07-1996";
    game.TimeText = "14:05:33";
    return WriteSavedGame(profile, game) && WriteSavedGame(profile, game) && HasSavedGame(profile);
}

bool RecordAScore(Profile& profile) {
    profile.Snapshot();
    const ScoreRecording recording = RecordScore(profile, 254, 12, LocalTime{1996, 3, 7, 14, 5, 33}, "JD");
    return recording.result == RecordResult::Recorded && LoadScoreList(profile.Snapshot()).size() == 1;
}

bool CountAndResetStatistics(Profile& profile) {
    profile.Snapshot();
    GameRecord game;
    game.outcome = GameOutcome::Won;
    return RecordGame(profile, "Level1", game).write && ResetStatistics(profile) &&
           LoadStatistics(profile.Snapshot(), "Level1").played == 0;
}

class ProfileHangTest : public ::testing::TestWithParam<HangCase> {};

TEST_P(ProfileHangTest, ReadsAndWritesTakeTimeInProportionToTheFile) {
    ScratchDir dir;
    dir.Put("z.INI", GetParam().text);
    const int status = ExitStatusWithin(kHangSeconds, [&] {
        Profile profile(dir.File("z.INI"));
        return GetParam().play(profile) ? 0 : 1;
    });
    ASSERT_NE(status, kHung) << "it took longer than " << kHangSeconds << " seconds";
    EXPECT_EQ(status, 0) << "a write failed or did not read back";
}

INSTANTIATE_TEST_SUITE_P(Files, ProfileHangTest, ::testing::Values(
    HangCase{"HundredThousandSections", ManySections(), WriteOptions},
    HangCase{"OptionsHeaderRepeated", Repeated("[Zendrix]\n", kRepeats), WriteOptions},
    HangCase{"SavedGameHeaderRepeated", Repeated("[Saved Game]\n\n", kRepeats), SaveAGame},
    HangCase{"ScoresHeaderRepeated", Repeated("[Scores]\n\n", kRepeats), RecordAScore},
    HangCase{"StatisticsHeaderRepeated", Repeated("[Statistics]\nLevel1=x\n\n", kRepeats), CountAndResetStatistics}),
    [](const ::testing::TestParamInfo<HangCase>& c) { return c.param.name; });

}  // namespace
}  // namespace zendrix
