// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diagnostics for a bug report: what the game chose and why (the settings file, the shape table,
// a read-only start, the waits for the settings file's lock). The layers below the window know no
// logging library; the program points this hook at its own. Without a hook nothing is said.

#include <string_view>

namespace zendrix::log {

enum class Area { Settings, Game, Ui };

using Sink = void (*)(Area area, std::string_view message);

// The sink every Write goes to from now on; nullptr for none.
void SetSink(Sink sink);

void Write(Area area, std::string_view message);

}  // namespace zendrix::log
