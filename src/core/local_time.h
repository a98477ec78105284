#pragma once
// A calendar date and time of day, as the saved game and the top-ten list record them.

namespace zendrix {

struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

}  // namespace zendrix
