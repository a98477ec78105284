// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// zendrix --check-settings FILE: what the start-up and a load would make of a settings file, one
// line per part, without a display. It tells a player or a packager what is wrong with a file.

#include <filesystem>
#include <ostream>

namespace zendrix {

// Prints the shapes, the saved game, the top ten, the options and the statistics as FILE holds them. 0 when the
// game would start on the file, 1 otherwise.
int CheckSettings(const std::filesystem::path& file, std::ostream& out);

}  // namespace zendrix
