// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace zendrix::ui {

inline constexpr std::string_view ProgramVersion = "2.0a";

}  // namespace zendrix::ui
