#pragma once

#include <string_view>

namespace zendrix::ui {

inline constexpr std::string_view ProgramVersion = "2.0a";

}  // namespace zendrix::ui
