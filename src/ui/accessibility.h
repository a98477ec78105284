// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window as a screen reader finds it. The board and each card picture are accessible
// objects of their own: the board's name, its words (the selection and the target, then the
// figure) as its description and the selection's words as its value; a card's place in the row
// as its name and its shape as its description, pressed as a click presses it. A widget that is
// hidden, or marked as said by another (a counter's caption, said with its count), is no child
// of the board or of a panel, so the reader never meets it.

#include <QString>
#include <QWidget>

namespace zendrix::ui {

// Speaks what changed, whatever has the focus: a screen reader speaks a notification when it
// shows, so each announcement shows the notification anew with its words as its name. (Readers
// take the changes of names and descriptions only from the focused object, and Qt's AT-SPI bridge
// sends those changes without the new text.) The notification stands in a status bar, the game's
// line of news, so that a reader says its words alone and not "notification" before each, and
// reads the last of them again as the status bar. It draws nothing and takes no input.
class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* parent);
    void Announce(const QString& words);

private:
    QWidget* notification_;
};

// Once, before the first window: the interfaces of the board, the cards and the panels.
void InstallAccessibleViews();

// The widget's name and description, each set (and so announced) only when it changes.
void Say(QWidget* widget, const QString& name, const QString& description);

// The widget is said as part of another one and is left out of the tree.
void SaidElsewhere(QWidget* widget);

// The main window, the counters' panel and the clock's panel list only their shown children, as
// the board does.
void ListShownChildrenOnly(QWidget* container);

}  // namespace zendrix::ui
