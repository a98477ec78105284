// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game keeps its texts as UTF-8 in standard strings; the widgets take QString.

#include <QString>
#include <string_view>

namespace zendrix::ui {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zendrix::ui
