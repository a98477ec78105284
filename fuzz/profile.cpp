// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file parser and writer on any file content: reads, a write, a section replaced
// and a section deleted, with names and values of the kinds the game uses. A value written reads
// back as written, and a deleted section reads as empty.

#include <fuzzer/FuzzedDataProvider.h>

#include <cctype>
#include <string>

#include "input_file.h"
#include "storage/profile.h"
#include "core/text.h"

namespace {

// Section and key names of the game: letters, digits and inner blanks.
std::string ConsumeName(FuzzedDataProvider& input) {
    std::string name = input.ConsumeRandomLengthString(12);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = ' ';
    }
    return name;
}

// Values of the game: printable text on one line.
std::string ConsumeValue(FuzzedDataProvider& input) {
    std::string value = input.ConsumeRandomLengthString(100);
    for (char& c : value) {
        if (c < ' ' || c > '~') c = '.';
    }
    return value;
}

bool Trimmed(const std::string& text) {
    return text.empty() || (text.front() != ' ' && text.back() != ' ');
}

void Fail(const char* what, const std::string& section, const std::string& key) {
    zendrix::Fail((std::string(what) + ": [" + section + "] " + key).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    std::string section = ConsumeName(input);
    std::string key = ConsumeName(input);
    std::string value = ConsumeValue(input);
    std::string otherKey = ConsumeName(input);
    std::string otherValue = ConsumeValue(input);
    std::size_t capacity = input.ConsumeIntegralInRange<std::size_t>(1, 130);
    zendrix::Profile profile(zendrix::WriteInputFile(input.ConsumeRemainingBytesAsString()));

    std::string before = profile.Read(section, key, capacity);
    if (before.size() >= capacity) Fail("read longer than its capacity", section, key);
    zendrix::IniRequest request{section, key, {}, false};
    request.ReadIniValue(profile);

    bool plain = !section.empty() && !key.empty() && Trimmed(section) && Trimmed(key) && Trimmed(value);
    if (profile.Write(section, key, value) && plain &&
        profile.Read(section, key, value.size() + 1) != value) {
        Fail("written value does not read back", section, key);
    }
    bool otherPlain = plain && !otherKey.empty() && Trimmed(otherKey) && Trimmed(otherValue) &&
                      zendrix::UpperCase(otherKey) != zendrix::UpperCase(key);
    if (profile.ReplaceSection(section, {{key, value}, {otherKey, otherValue}}) && otherPlain &&
        (profile.Read(section, key, value.size() + 1) != value ||
         profile.Read(section, otherKey, otherValue.size() + 1) != otherValue)) {
        Fail("replaced section does not read back", section, otherKey);
    }
    if (profile.DeleteSection(section) && plain && !profile.Read(section, key, 130).empty()) {
        Fail("deleted section still reads", section, key);
    }
    return 0;
}
