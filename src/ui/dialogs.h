// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The modal windows of the main window's commands, registered with the host by kind.

namespace zendrix {
class Game;
}

namespace zendrix::ui {

class QtHost;

void RegisterDialogs(QtHost& host, Game& game);

}  // namespace zendrix::ui
