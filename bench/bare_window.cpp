// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game window's memory and start-up time: a bare Qt 6 window with a menu
// bar and nothing else.
#include <QApplication>

#include "bare_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    BuildBareWindow(window);
    window.setFixedSize(520, 420);
    window.show();
    return QApplication::exec();
}
