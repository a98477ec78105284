// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar date and time of day, as the saved game and the top-ten list record them.

namespace zendrix {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

}  // namespace zendrix
