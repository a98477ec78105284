// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform facts the About box reports, read from this system in plain C++.

#include <cstdint>
#include <string>
#include <string_view>

namespace zendrix {

constexpr uint32_t WF_ENHANCED = 0x20;
constexpr uint32_t WF_80x87 = 0x400;

// Major version x 100 + minor version, from a release text such as "6.1.0-18-amd64" (gives 601).
int VersionNumberFromRelease(std::string_view release);
int WindowsVersionNumber();  // of the running system

// Protected-mode 32- or 64-bit systems count as enhanced mode; the coprocessor flag is set when
// the processor does floating point in hardware.
uint32_t GetWinFlags();

// MemAvailable of /proc/meminfo, or the free memory of sysinfo when that is missing.
uint64_t FreeMemoryBytes();

// version / 100 with the pattern "##.00": 310 gives "3.10", 0 gives ".00".
std::string FormatVersion(int versionNumber);
// bytes / 1024, fraction dropped, with the pattern "###,###" and " KB": no digits for zero.
std::string FormatFreeMemory(uint64_t bytes);

}  // namespace zendrix
