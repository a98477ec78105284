// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's logging categories: zendrix.settings, zendrix.game and zendrix.ui. Silent unless
// QT_LOGGING_RULES turns them on ("zendrix.*.debug=true").

#include <QLoggingCategory>

#include "core/log.h"

Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcGame)
Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace zendrix::ui {

// Sends what the layers below the window say to the categories.
void LogToCategories(log::Area area, std::string_view message);

// Says which language and palette the program took: the system's locale and the language the
// texts are in (empty for English), with whether Qt's own texts are in it too.
void LogLanguageAndPalette(std::string_view language, bool qtTranslated);

}  // namespace zendrix::ui
