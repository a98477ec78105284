// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window: the first window. It makes the main window wait, shows the logo and the version for
// a moment and then hands over to the main window's deferred start-up.

#include <QTimer>
#include <QWidget>
#include <functional>

#include "game/flows/game.h"
#include "ui/twips.h"

class QFrame;
class QLabel;

namespace zendrix::ui {

class ArtworkView;
class MainWindow;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    using LoadMainWindow = std::function<MainWindow&()>;  // creates the main window, hidden

    SplashWindow(Game& game, LoadMainWindow loadMainWindow, const Twips& twips = Twips::Screen());

    void Load();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ResizeLogo();
    void SplashDone();

    Game& game_;
    LoadMainWindow loadMainWindow_;
    const Twips& twips_;
    MainWindow* mainWindow_ = nullptr;
    ArtworkView* logoPicture_;
    QFrame* versionFrame_;
    QLabel* versionLabel_;
    QTimer splashTimer_;
};

}  // namespace zendrix::ui
