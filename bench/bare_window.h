// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The yardstick of the game's window: a bare Qt 6 window with a menu bar and nothing else.
#include <QMainWindow>
#include <QMenuBar>

inline void BuildBareWindow(QMainWindow& window) {
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"&Game", "&Options", "&Help"}) window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
}
