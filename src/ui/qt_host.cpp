// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QMessageBox>
#include <QProxyStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/game_dialog.h"
#include "ui/help_window.h"
#include "ui/look3d.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/sounds.h"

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

// The system's look with the message box's icon larger by the window's scale: the box keeps its
// kind of icon and draws it as large as the style does at the layout's size, times the scale.
class ScaledIconStyle : public QProxyStyle {
public:
    explicit ScaledIconStyle(double scale) : scale_(scale) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_MessageBoxIconSize ? static_cast<int>(std::lround(LayoutIconSide(widget) * scale_)) : base;
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        const QIcon base = QProxyStyle::standardIcon(icon, option, widget);
        if (icon < SP_MessageBoxInformation || icon > SP_MessageBoxQuestion) return base;
        const int side = pixelMetric(PM_MessageBoxIconSize, option, widget);
        // The largest picture the style has, enlarged where it has none that large.
        return QIcon(base.pixmap(QSize(side, side)).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

private:
    // What the box shows at the layout's size: the style's size, or its largest picture below it.
    int LayoutIconSide(const QWidget* widget) const {
        const int metric = QProxyStyle::pixelMetric(PM_MessageBoxIconSize, nullptr, widget);
        const QIcon icon = QProxyStyle::standardIcon(SP_MessageBoxInformation, nullptr, widget);
        return icon.isNull() ? metric : icon.actualSize(QSize(metric, metric)).width();
    }

    double scale_;
};

// A box beside a zoomed window is read at the window's size: its text and its icon.
void TakeScale(QMessageBox& box, double scale) {
    QFont font = box.font();
    font.setPointSizeF(QApplication::font().pointSizeF() * scale);
    box.setFont(font);
    auto* style = new ScaledIconStyle(scale);
    style->setParent(&box);
    box.setStyle(style);
    box.setIcon(box.icon());  // drawn again through the box's style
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

// The window's sound for the beep; a beep before the window or after the end sounds nothing.
void QtHost::Beep(BeepFor reason) {
    if (window_ && !ended_) window_->Sounds().Play(SoundFor(reason));
}

void QtHost::Sync() {
    if (window_ && !ended_) window_->SyncFromGame();
}

void QtHost::ReplyThenSync(const Reply& reply, Answer answer) {
    if (ended_) return;
    reply(answer);
    Sync();
}

void QtHost::Repaint() {
    if (window_ && !ended_) window_->RepaintNow();
}

void QtHost::Wait(double until, Reply reply) {
    if (ended_) return;
    Sync();
    // A minute at most per round, so that no wait overflows the timer's milliseconds.
    const double left = std::clamp(std::ceil((until - Now()) * 1000.0), 0.0, 60000.0);
    QTimer::singleShot(static_cast<int>(left), Qt::PreciseTimer, &waits_, [this, until, reply = std::move(reply)] {
        if (Now() < until) return Wait(until, reply);
        ReplyThenSync(reply, Answer::Ok);
    });
}

// Over the window the player is looking at: a dialog's own refusal goes over the dialog.
QWidget* QtHost::ActiveWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return window_ && window_->isVisible() ? window_ : nullptr;
}

void QtHost::Ask(const MessageBox& request, Reply reply) {
    if (ended_) return;
    Sync();
    if (messageHandler_) return ReplyThenSync(reply, messageHandler_(request));
    const bool yesNo = request.buttons == Buttons::YesNo;
    auto* box = new QMessageBox(ToMessageBoxIcon(request.icon), ToQString(request.title), ToQString(request.text),
                                yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, ActiveWindow());
    // The text may quote a file or the command line: shown as it is, never taken for markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (window_) TakeScale(*box, window_->twips().Scale());
    QObject::connect(box, &QMessageBox::finished, box, [this, yesNo, reply = std::move(reply)](int result) {
        const Answer answer = !yesNo ? Answer::Ok : result == QMessageBox::Yes ? Answer::Yes : Answer::No;
        ReplyThenSync(reply, answer);
    });
    box->open();
}

void QtHost::Open(Dialog dialog, Reply reply) {
    auto factory = dialogs_.find(dialog);
    if (ended_) return;
    Sync();
    QDialog* window = factory == dialogs_.end() ? nullptr : factory->second(window_).release();
    if (!window) return ReplyThenSync(reply, Answer::Ok);
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &QDialog::finished, window, [this, reply = std::move(reply)](int result) {
        ReplyThenSync(reply, result == kDialogGoesOn ? Answer::Yes : Answer::Ok);
    });
    window->open();
}

HelpResult QtHost::ShowHelp(HelpCommand command) {
    switch (command) {
    case HelpCommand::Contents: return OpenHelp();
    case HelpCommand::Quit: CloseHelp(); return {};
    }
    return {};
}

HelpResult QtHost::OpenHelp() {
    if (!help_) {
        help_ = new HelpWindow(window_);
        if (window_ && window_->isVisible()) help_->PlaceBeside(window_, window_->twips().Scale());
    }
    HelpResult loaded = help_->Load(helpFile_);
    if (!loaded) {
        CloseHelp();
        return loaded;
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
    return {};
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
