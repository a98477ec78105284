// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/system_facts.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <charconv>
#include <sstream>

#include "core/guarded_file.h"
#include "game/present/texts.h"

namespace zendrix {

namespace {

// Reads the leading digits of text, advancing it; 0 when there are none.
int TakeNumber(std::string_view& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text is left unadvanced here, both when no digit leads and when the number is too big for an
    // int.
    if (error != std::errc()) return 0;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return value;
}

}  // namespace

int VersionNumberFromRelease(std::string_view release) {
    int major = TakeNumber(release);
    int minor = 0;
    // A release without a dot keeps minor 0. "5.15.0" leaves ".15.0" after the major, the dot is
    // dropped and 15 is read, giving 515.
    if (!release.empty() && release.front() == '.') {
        release.remove_prefix(1);
        minor = TakeNumber(release);
    }
    // Two decimal places hold the minor version, as on the platform this layout comes from.
    if (minor > 99) minor = 99;
    // With both caps the result stays at or below 999999, and a minor of 120 cannot spill into the
    // major's digits: "4.120" gives 499, not 520.
    if (major > 9999) major = 9999;
    return major * 100 + minor;
}

int WindowsVersionNumber() {
    utsname name{};
    if (uname(&name) != 0) return 0;
    return VersionNumberFromRelease(name.release);
}

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // The search from the end must find something, since a non-blank was found from the front.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The lines of a text, each handed to `take` until it answers true.
template <class Take>
void EachLine(std::string_view text, Take take) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a newline, end is npos and substr hands over the whole rest, so an unterminated
        // last line is still seen. A final newline adds no empty line after it.
        if (take(text.substr(0, end))) return;
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// An os-release value: the text after "KEY=", without the quotes around it.
std::string OsReleaseValue(std::string_view osRelease, std::string_view key) {
    std::string value;
    EachLine(osRelease, [&](std::string_view line) {
        // The prefix test comes first: it ensures the line is at least as long as the key, without
        // which substr could throw. Asking for "=" right after the key keeps VERSION from matching
        // "VERSION_ID=12".
        if (line.substr(0, key.size()) != key || line.substr(key.size(), 1) != "=") return false;
        std::string_view shown = Trimmed(line.substr(key.size() + 1));
        // Only a matching pair is removed; the length test keeps a lone quote, which is its own
        // front and back, as it is.
        if (shown.size() >= 2 && (shown.front() == '"' || shown.front() == '\'') && shown.back() == shown.front())
            shown = shown.substr(1, shown.size() - 2);
        value = std::string(shown);
        return true;
    });
    return value;
}

// A system file read with the guards of every file the game reads; empty when it cannot serve.
std::string FileText(const char* path) {
    constexpr std::uintmax_t kLimit = std::uintmax_t{1} << 20;  // /proc/cpuinfo of many cores
    FileRefusal refusal;
    // The reason for a refusal is dropped: callers see an empty text, find nothing in it and go on
    // to their fallback.
    return ReadGuarded(path, kLimit, refusal).value_or(std::string());
}

}  // namespace

uint64_t FreeMemoryBytes() {
    uint64_t available = 0;
    EachLine(FileText("/proc/meminfo"), [&](std::string_view line) {
        std::istringstream fields{std::string(line)};
        std::string key;
        uint64_t kilobytes = 0;
        // Extraction splits at blanks, so the key keeps its colon and the unit after the number is
        // never read.
        if (!(fields >> key >> kilobytes) || key != "MemAvailable:") return false;
        available = kilobytes * 1024;
        return true;
    });
    // Zero stands for a missing line as well as for a reported zero; both go on to sysinfo.
    if (available > 0) return available;
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    // freeram counts units of mem_unit bytes; widening it first keeps the product from overflowing
    // where long has 32 bits.
    return static_cast<uint64_t>(info.freeram) * info.mem_unit;
}

std::string OperatingSystemFromOsRelease(std::string_view osRelease) {
    if (std::string pretty = OsReleaseValue(osRelease, "PRETTY_NAME"); !pretty.empty()) return pretty;
    std::string name = OsReleaseValue(osRelease, "NAME");
    const std::string version = OsReleaseValue(osRelease, "VERSION");
    // NAME alone is returned as it is, while VERSION alone yields an empty text.
    if (!name.empty() && !version.empty()) name += ' ' + version;
    return name;
}

std::string OperatingSystemName() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        // A file that is unreadable or names no system gives an empty name, so the next path is
        // tried, then the kernel's own name.
        if (std::string name = OperatingSystemFromOsRelease(FileText(path)); !name.empty()) return name;
    }
    utsname system{};
    if (uname(&system) != 0) return {};
    return std::string(system.sysname) + ' ' + system.release;
}

std::string WindowSystemName(std::string_view platformName) {
    if (platformName == "xcb") return "X11";
    // Comparing only the first seven characters also takes in variants such as "wayland-egl".
    if (platformName.substr(0, 7) == "wayland") return "Wayland";
    return std::string(platformName);
}

std::string ProcessorFromCpuinfo(std::string_view cpuinfo) {
    std::string model;
    EachLine(cpuinfo, [&](std::string_view line) {
        const auto colon = line.find(':');
        // The key is trimmed before comparing because tabs may stand between it and the colon.
        if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "model name") return false;
        model = std::string(Trimmed(line.substr(colon + 1)));
        return true;
    });
    return model;
}

std::string ProcessorName() {
    if (std::string model = ProcessorFromCpuinfo(FileText("/proc/cpuinfo")); !model.empty()) return model;
    utsname system{};
    if (uname(&system) != 0) return {};
    return system.machine;
}

std::string FormatFreeMemory(uint64_t bytes) {
    std::string digits = bytes / 1024 == 0 ? "" : std::to_string(bytes / 1024);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when a multiple of three digits remains: "1234567" becomes
        // "1,234,567". Without the i > 0 test, "123456" would start with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return text::Kilobytes(text::ShownNumber(grouped));
}

}  // namespace zendrix
