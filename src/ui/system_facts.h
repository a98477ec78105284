// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts about the running system that the About box reports, read from this system in plain
// C++: the operating system and its version, the window system's name, the free memory and the
// processor. The readers of the system's own files take their text, so that tests can give them any.

#include <cstdint>
#include <string>
#include <string_view>

namespace zendrix {

// Major version x 100 + minor version, from a release text such as "6.1.0-18-amd64" (gives 601).
int VersionNumberFromRelease(std::string_view release);
int WindowsVersionNumber();  // of the running system's kernel, for the 3D look's library

// The PRETTY_NAME of an os-release text ("Debian GNU/Linux 12 (bookworm)"), its quotes taken
// off; else NAME with VERSION; empty when it names neither.
std::string OperatingSystemFromOsRelease(std::string_view osRelease);
// The system's name and version: /etc/os-release, else the kernel's name and release.
std::string OperatingSystemName();

// The window system a Qt platform plugin draws on: "xcb" is X11, "wayland" Wayland.
std::string WindowSystemName(std::string_view platformName);

// The first "model name" of a /proc/cpuinfo text, its blanks trimmed; empty without one.
std::string ProcessorFromCpuinfo(std::string_view cpuinfo);
// The processor's model, else the machine's architecture ("x86_64").
std::string ProcessorName();

// MemAvailable of /proc/meminfo, or the free memory of sysinfo when that is missing.
uint64_t FreeMemoryBytes();

// bytes / 1024, fraction dropped, with the pattern "###,###" and " KB": no digits for zero.
std::string FormatFreeMemory(uint64_t bytes);

}  // namespace zendrix
