#include "ui/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/help_window.h"
#include "ui/look3d.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace zendrix::ui {

namespace {

QMessageBox::Icon ToMessageBoxIcon(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Stop: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

Answer ShowMessageBox(QWidget* parent, std::string_view text, Icon icon, Buttons buttons, std::string_view title) {
    QMessageBox box(ToMessageBoxIcon(icon), ToQString(title), ToQString(text),
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    int result = box.exec();
    if (buttons == Buttons::Ok) return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

}  // namespace

QtHost::QtHost()
    : quit_([] { QCoreApplication::exit(0); }),
      generator_(static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch())) {
    clock_.start();
    clockStart_ = static_cast<double>(clock_.msecsSinceReference()) / 1000.0;
}

QtHost::~QtHost() { delete help_; }

double QtHost::Now() { return clockStart_ + static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

double QtHost::Random() {
    // 53 random bits scaled below 1: uniform on [0, 1), never 1 itself.
    return static_cast<double>(generator_() >> 11) * 0x1.0p-53;
}

LocalTime QtHost::Today() {
    QDateTime now = QDateTime::currentDateTime();
    QDate d = now.date();
    QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

void QtHost::Beep() { QApplication::beep(); }

Answer QtHost::Message(std::string_view text, Icon icon, Buttons buttons, std::string_view title) {
    if (ended_) return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    Sync();
    Answer answer = messageHandler_ ? messageHandler_(text, icon, buttons, title)
                                    : ShowMessageBox(window_ && window_->isVisible() ? window_ : nullptr, text,
                                                     icon, buttons, title);
    Sync();
    return answer;
}

void QtHost::Sync() {
    if (window_ && !ended_) window_->SyncFromGame();
}

void QtHost::Repaint() {
    if (window_ && !ended_) window_->RepaintNow();
}

void QtHost::LetEventsRun() {
    if (ended_) return;
    Sync();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtHost::WaitUntil(double when) {
    Sync();
    while (!ended_ && Now() < when) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // A minute at most per round, so that no wait overflows the timer's milliseconds.
        timer.start(static_cast<int>(std::min(std::ceil((when - Now()) * 1000.0), 60000.0)));
        loop.exec();
        if (timer.isActive()) break;  // the application is ending: stop waiting
    }
    Sync();
}

void QtHost::ShowDialog(Dialog dialog) {
    auto factory = dialogs_.find(dialog);
    if (ended_ || factory == dialogs_.end()) return;
    Sync();
    std::unique_ptr<QDialog> window = factory->second(window_);
    if (window) window->exec();
    Sync();
}

bool QtHost::ShowHelp(int command, long /*data*/) {
    switch (command) {
    case HELP_CONTENTS: return OpenHelp();
    case HELP_QUIT: CloseHelp(); return true;
    default: return true;
    }
}

bool QtHost::OpenHelp() {
    if (!help_) {
        help_ = new HelpWindow(window_);
        if (window_ && window_->isVisible()) help_->PlaceBeside(window_);
    }
    if (!help_->Load(helpFile_)) {
        CloseHelp();
        return false;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
    return true;
}

void QtHost::CloseHelp() { delete help_; }

void QtHost::EndProgram() {
    if (ended_) return;
    Ctl3D_Stop();
    CloseHelp();
    ended_ = true;
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    quit_();
}

}  // namespace zendrix::ui
