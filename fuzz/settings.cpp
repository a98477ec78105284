// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LoadSettings on any settings file, and the option writes on top of it: whatever the file holds,
// the options come out in range, and what the menus write is what the next start reads.

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "input_file.h"
#include "storage/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    bool confirm = input.ConsumeBool();
    bool watch = input.ConsumeBool();
    std::string timer = input.ConsumeRandomLengthString(20);
    zendrix::Profile profile(zendrix::WriteInputFile(input.ConsumeRemainingBytesAsString()));

    zendrix::Options options = zendrix::LoadSettings(profile);
    if (options.TimeLimit() < 0 || options.TimeLimit() > 3600) zendrix::Fail("time limit out of range");

    bool written = zendrix::WriteSwitch(profile, zendrix::option::Confirm, confirm) &&
                   zendrix::WriteSwitch(profile, zendrix::option::Watch, watch);
    zendrix::WriteTimer(profile, timer);
    options = zendrix::LoadSettings(profile);
    if (options.TimeLimit() < 0 || options.TimeLimit() > 3600) zendrix::Fail("written time limit out of range");
    if (written && (options.On(zendrix::option::Confirm) != confirm || options.On(zendrix::option::Watch) != watch)) {
        zendrix::Fail("written option does not read back");
    }
    return 0;
}
