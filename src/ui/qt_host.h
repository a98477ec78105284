#pragma once
// The game's outside world on Qt: a monotonic clock, a seeded generator, message boxes, the
// beep, waits on a nested event loop, the modal dialogs, the help window and the program's end.

#include <QElapsedTimer>
#include <QPointer>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>

#include "game/host.h"
#include "ui/help_window.h"

class QDialog;
class QWidget;

namespace zendrix::ui {

class FormMain;

class QtHost : public Host {
public:
    using MessageHandler = std::function<Answer(std::string_view text, Icon icon, Buttons buttons, std::string_view title)>;
    using DialogFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

    QtHost();
    ~QtHost() override;

    void SetWindow(FormMain* window) { window_ = window; }
    void SetHelpFile(std::filesystem::path file) { helpFile_ = std::move(file); }
    // Dialogs of kinds without a factory show nothing.
    void RegisterDialog(Dialog dialog, DialogFactory factory) { dialogs_[dialog] = std::move(factory); }
    // Tests answer messages without modal boxes and keep the test process alive at the end.
    void SetMessageHandler(MessageHandler handler) { messageHandler_ = std::move(handler); }
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    bool Ended() const { return ended_; }
    HelpWindow* Help() const { return help_; }

    double Now() override;
    double Random() override;
    LocalTime Today() override;
    void Beep() override;
    Answer Message(std::string_view text, Icon icon, Buttons buttons, std::string_view title) override;
    void Repaint() override;
    void LetEventsRun() override;
    void WaitUntil(double when) override;
    void ShowDialog(Dialog dialog) override;
    bool ShowHelp(int command, long data) override;
    void EndProgram() override;

private:
    void Sync();
    bool OpenHelp();
    void CloseHelp();

    FormMain* window_ = nullptr;
    std::filesystem::path helpFile_;
    QPointer<HelpWindow> help_;
    std::map<Dialog, DialogFactory> dialogs_;
    MessageHandler messageHandler_;
    std::function<void()> quit_;
    QElapsedTimer clock_;
    double clockStart_ = 0;  // seconds of the monotonic clock's reference when the host started
    std::mt19937_64 generator_;
    bool ended_ = false;
};

}  // namespace zendrix::ui
