// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include "game/flows/game.h"
#include "ui/about_box.h"
#include "ui/deal_number_dialog.h"
#include "ui/game_dialog.h"
#include "ui/last_move_dialog.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/result_dialog.h"
#include "ui/scores_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/timer_dialog.h"

namespace zendrix::ui {

namespace {

// The main window's scale for a dialog opened over it; the layouts' own size over anything else.
const Twips& TwipsOver(const QWidget* parent) {
    if (const auto* window = qobject_cast<const MainWindow*>(parent)) return window->twips();
    return Twips::Screen();
}

}  // namespace

void RegisterDialogs(QtHost& host, Game& game) {
    // Each opens at the scale of the window it opens over.
    host.RegisterDialog(Dialog::About,
                        [](QWidget* parent) { return std::make_unique<AboutBox>(parent, TwipsOver(parent)); });
    host.RegisterDialog(Dialog::Timer, [&game](QWidget* parent) {
        return std::make_unique<TimerDialog>(game, parent, TwipsOver(parent));
    });
    host.RegisterDialog(Dialog::LastMove, [&game](QWidget* parent) {
        return std::make_unique<LastMoveDialog>(game, parent, TwipsOver(parent));
    });
    host.RegisterDialog(Dialog::Scores, [&game](QWidget* parent) {
        return std::make_unique<ScoresDialog>(game, parent, TwipsOver(parent));
    });
    host.RegisterDialog(Dialog::Statistics, [&game](QWidget* parent) {
        return std::make_unique<StatisticsDialog>(game, parent, TwipsOver(parent));
    });
    host.RegisterDialog(Dialog::Result, [&game](QWidget* parent) {
        return std::make_unique<ResultDialog>(game, parent, TwipsOver(parent));
    });
    host.RegisterDialog(Dialog::DealNumber, [&game](QWidget* parent) {
        return std::make_unique<DealNumberDialog>(game, parent, TwipsOver(parent));
    });
}

}  // namespace zendrix::ui
