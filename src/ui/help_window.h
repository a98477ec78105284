// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help file in a window of its own beside the game; the game does not wait for it. Escape
// and Ctrl+W close it. Its pictures lie beside the file and grow and shrink with its text. Ctrl+F
// opens a find bar: Enter finds the next place, Shift+Enter the one before, from the end round to
// the start; Escape closes the bar.

#include <QWidget>
#include <filesystem>

#include "game/flows/host.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace zendrix::ui {

class HelpBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent);
    // Not reached when the file cannot be read, with the file and why; the window then keeps
    // what it showed.
    HelpResult Load(const std::filesystem::path& file);
    // At the window's scale, no taller than the window and inside the screen's available area,
    // beside the window (to its right, else to its left) where the screen has room, over it only
    // where it has not.
    void PlaceBeside(const QWidget* window, double scale);
    // The page loaded last again, its pictures in the board's look shown now, where it stood.
    void ShowPicturesInShownLook();

private:
    void KeepLinksLegible();
    void OpenFind();
    void CloseFindOrWindow();
    void Find(bool backwards);

    HelpBrowser* browser_;
    std::filesystem::path file_;  // loaded last
    QWidget* findBar_;
    QLineEdit* findField_;
    QLabel* notFound_;
};

}  // namespace zendrix::ui
