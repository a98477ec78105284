// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A calendar date and time of day, as the saved game and the top-ten list record them.

namespace zendrix {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// A day the calendar has (Gregorian); a two-digit year is a year of 2000 to 2099.
constexpr bool IsCalendarDate(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return day <= kDays[month - 1] && (month != 2 || day <= 28 || leap);
}

}  // namespace zendrix
