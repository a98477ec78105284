// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The top-ten list read from any settings file: ranking, qualifying, the printed rows and a new
// entry recorded on top of it. The list in the file never grows beyond ten and stays ranked.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string>

#include "game/present/texts.h"
#include "input_file.h"
#include "storage/scores.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    int32_t seconds = input.ConsumeIntegral<int32_t>();
    int32_t shapes = input.ConsumeIntegral<int32_t>();
    zendrix::LocalTime today{input.ConsumeIntegralInRange(1900, 2200), input.ConsumeIntegralInRange(1, 12),
                             input.ConsumeIntegralInRange(1, 31), 12, 0, 0};
    std::string initials = input.ConsumeRandomLengthString(6);
    zendrix::Profile profile(zendrix::WriteInputFile(input.ConsumeRemainingBytesAsString()));

    std::vector<std::string> list = zendrix::LoadScoreList(profile);
    if (list.size() > zendrix::kTopTen) zendrix::Fail("more than ten scores read");
    if (!std::is_sorted(list.begin(), list.end())) zendrix::Fail("scores read out of rank order");
    zendrix::ScoreRows(list);
    zendrix::text::ScoreDoesNotQualify(seconds, shapes);
    zendrix::CheckQualifies(list, seconds, shapes);
    if (zendrix::RecordScore(profile, list, seconds, shapes, today, initials) != zendrix::RecordResult::Recorded) {
        return 0;
    }
    if (!std::is_sorted(list.begin(), list.end())) zendrix::Fail("recorded list out of rank order");
    std::vector<std::string> reread = zendrix::LoadScoreList(profile);
    if (reread.size() > zendrix::kTopTen) zendrix::Fail("more than ten scores after recording");
    zendrix::ScoreRows(reread);
    return 0;
}
