// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's outside world on Qt: a monotonic clock, a seeded generator, the beeps as the window's
// sounds, and the requests that do not block: a wait is a single-shot timer, a message box and a
// dialog are opened with open() and reply when they finish. Every reply brings the main window in
// line afterwards.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "game/flows/host.h"
#include "ui/help_window.h"

class QDialog;
class QWidget;

namespace zendrix::ui {

class MainWindow;

class QtHost : public Host {
public:
    // Answers a message instead of a box: tests, and a start-up that only prints.
    using MessageHandler = std::function<Answer(const MessageBox& box)>;
    using DialogFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

    QtHost();
    ~QtHost() override;

    void SetWindow(MainWindow* window) { window_ = window; }
    void SetHelpFile(std::filesystem::path file) { helpFile_ = std::move(file); }
    // Dialogs of kinds without a factory show nothing.
    void RegisterDialog(Dialog dialog, DialogFactory factory) { dialogs_[dialog] = std::move(factory); }
    // Tests answer messages without modal boxes and keep the test process alive at the end.
    void SetMessageHandler(MessageHandler handler) { messageHandler_ = std::move(handler); }
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    // The deals and draws of a run that is to be played again: tests that print their seed.
    void Seed(uint64_t seed) { generator_.seed(seed); }

    bool Ended() const { return ended_; }
    HelpWindow* Help() const { return help_; }

    double Now() override;
    double Random() override;
    LocalTime Today() override;
    void Beep(BeepFor reason) override;
    void Repaint() override;
    void Wait(double until, Reply reply) override;
    void Ask(const MessageBox& box, Reply reply) override;
    void Open(Dialog dialog, Reply reply) override;
    HelpResult ShowHelp(HelpCommand command) override;
    void EndProgram() override;

private:
    void Sync();
    void ReplyThenSync(const Reply& reply, Answer answer);
    QWidget* ActiveWindow() const;
    HelpResult OpenHelp();
    void CloseHelp();

    MainWindow* window_ = nullptr;
    std::filesystem::path helpFile_;
    QPointer<HelpWindow> help_;
    std::map<Dialog, DialogFactory> dialogs_;
    MessageHandler messageHandler_;
    std::function<void()> quit_;
    QElapsedTimer clock_;
    double clockStart_ = 0;  // seconds of the monotonic clock's reference when the host started
    std::mt19937_64 generator_;
    bool ended_ = false;
    QObject waits_;  // the context of the pending waits: a host that goes takes them with it
};

}  // namespace zendrix::ui
