// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game window's memory and start-up time: a bare Qt 6 window with a menu
// bar and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    for (const char* title : {"&Game", "&Options", "&Help"}) window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
    window.setFixedSize(520, 420);
    window.show();
    return QApplication::exec();
}
