// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_facts.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "game/texts.h"

namespace zendrix {

namespace {

// Reads the leading digits of text, advancing it; 0 when there are none.
int TakeNumber(std::string_view& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for int also gives 0, and the text is then not advanced.
    if (error != std::errc()) return 0;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace

// "5.15.0" gives 515 and a bare "6" gives 600. A minor version of 120 is cut to 99, so that it
// cannot spill into the major version.
int VersionNumberFromRelease(std::string_view release) {
    int major = TakeNumber(release);
    int minor = 0;
    if (!release.empty() && release.front() == '.') {
        release.remove_prefix(1);
        minor = TakeNumber(release);
    }
    // Two decimal places hold the minor version, as on the platform this layout comes from.
    if (minor > 99) minor = 99;
    // The bound keeps the result at 999999 at most, well within an int.
    if (major > 9999) major = 9999;
    return major * 100 + minor;
}

int WindowsVersionNumber() {
    utsname name{};
    // On failure the number is 0, which FormatVersion shows as ".00".
    if (uname(&name) != 0) return 0;
    return VersionNumberFromRelease(name.release);
}

uint32_t GetWinFlags() {
    uint32_t flags = WF_ENHANCED;
#if !defined(__SOFTFP__) && !defined(__riscv_float_abi_soft)
    // The macros describe the target the program is built for; nothing is probed at run time.
    flags |= WF_80x87;
#endif
    return flags;
}

uint64_t FreeMemoryBytes() {
    std::ifstream meminfo("/proc/meminfo");
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string key;
        uint64_t kilobytes = 0;
        // The file gives the amount in units of 1024 bytes. Lines without a number in second place
        // fail to parse and are passed over.
        if (fields >> key >> kilobytes && key == "MemAvailable:") return kilobytes * 1024;
    }
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    // freeram counts blocks of mem_unit bytes; widening it first keeps the product from
    // overflowing where long has 32 bits.
    return static_cast<uint64_t>(info.freeram) * info.mem_unit;
}

// Negative numbers count as 0. The two decimals are written digit by digit to keep a leading zero:
// 601 gives "6.01", not "6.1".
std::string FormatVersion(int versionNumber) {
    if (versionNumber < 0) versionNumber = 0;
    int whole = versionNumber / 100;
    int hundredths = versionNumber % 100;
    std::string text = whole == 0 ? "" : std::to_string(whole);
    text += '.';
    text += static_cast<char>('0' + hundredths / 10);
    text += static_cast<char>('0' + hundredths % 10);
    return text;
}

std::string FormatFreeMemory(uint64_t bytes) {
    std::string digits = bytes / 1024 == 0 ? "" : std::to_string(bytes / 1024);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits left, itself included, are a multiple of
        // three: "1234567" gets one at 6 and one at 3 left, giving "1,234,567". The test on i
        // prevents a comma at the front of "123".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return text::Kilobytes(text::ShownNumber(grouped));
}

}  // namespace zendrix
