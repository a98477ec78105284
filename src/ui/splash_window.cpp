// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash_window.h"

#include <QFrame>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "game/present/texts.h"
#include "storage/settings.h"
#include "ui/artwork.h"
#include "ui/look3d.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"
#include "ui/style.h"
#include "ui/version.h"

namespace zendrix::ui {

namespace {

// The sizes are in twips; the two times below are in milliseconds.
constexpr int kWidth = 7512;
constexpr int kHeight = 5148;
constexpr int kFrameWidth = 3024;
constexpr int kFrameHeight = 948;
constexpr int kSplashMilliseconds = 1500;
constexpr int kStartupMilliseconds = 100;

// The rectangle is in twips and relative to the parent, here the version frame, so the labels move
// along with it.
QLabel* VersionLabel(QWidget* parent, const char* name, QRect twipsRect, const Twips& twips) {
    auto* label = NewLabel(QString(), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips.ToPixels(twipsRect));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TagNo3D(label);
    return label;
}

}  // namespace

// Builds the window without showing it; Load fills in the version and starts the timer. twips_ is
// kept as a reference, so the object passed in must outlive the window.
SplashWindow::SplashWindow(Game& game, LoadMainWindow loadMainWindow, const Twips& twips)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      game_(game),
      loadMainWindow_(std::move(loadMainWindow)),
      twips_(twips),
      logoPicture_(new ArtworkView(Artwork::Logo(), this)),
      versionFrame_(new QFrame(this)),
      versionLabel_(nullptr) {
    setObjectName(QStringLiteral("splashWindow"));
    setFont(LayoutFont());
    setWindowTitle(ToQString(text::kAppTitle));
    // The object must survive its own close(): SplashDone still calls destroy() on it afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(twips_.ToPixels(kWidth), twips_.ToPixels(kHeight));
    setPalette(BoardPalette(palette()));
    logoPicture_->setObjectName(QStringLiteral("logoPicture"));
    // Hidden until ResizeLogo has given it its place, so that it is not seen at a wrong size
    // first.
    logoPicture_->hide();
    versionFrame_->setObjectName(QStringLiteral("versionFrame"));
    versionFrame_->setFrameShape(QFrame::NoFrame);
    versionFrame_->resize(twips_.ToPixels(kFrameWidth), twips_.ToPixels(kFrameHeight));
    TagNo3D(versionFrame_);
    QLabel* versionCaption = VersionLabel(versionFrame_, "versionCaption", {96, 192, 696, 228}, twips_);
    versionCaption->setText(ToQString(text::kSplashVersion));
    versionLabel_ = VersionLabel(versionFrame_, "versionLabel", {792, 180, 420, 228}, twips_);
    splashTimer_.setSingleShot(true);
    splashTimer_.setInterval(kSplashMilliseconds);
    connect(&splashTimer_, &QTimer::timeout, this, &SplashWindow::SplashDone);
}

// Does nothing when the game does not defer its start-up: no main window is made here and no
// splash appears. Otherwise the main window is made before the timer starts, so mainWindow_ is set
// by the time SplashDone uses it. show() leads to showEvent, which lays out the logo.
void SplashWindow::Load() {
    if (!game_.DeferStartup()) return;
    mainWindow_ = &loadMainWindow_();
    Ctl3D_Start();
    versionLabel_->setText(ToQString(ProgramVersion));
    show();
    splashTimer_.start();
}

void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ResizeLogo();
}

void SplashWindow::ResizeLogo() {
    if (const QScreen* screen = this->screen()) {
        // The whole screen, with any panels, and not the area left for windows. Its x and y count
        // too, as a second screen does not start at 0.
        QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // The logo takes 0.8 of the width and 0.4 of the height, centred. In a window of 500 by 343
    // pixels it is 400 by 137 at (50, 103).
    int logoHeight = static_cast<int>(0.4 * height()), logoWidth = static_cast<int>(0.8 * width());
    logoPicture_->setGeometry((width() - logoWidth) / 2, (height() - logoHeight) / 2, logoWidth, logoHeight);
    QRect logo = logoPicture_->geometry();
    int logoBottom = logo.y() + logo.height();
    // Right edges line up, and the frame is centred in the space under the logo. With that logo,
    // which ends at 240, a frame of 201 by 63 goes to (249, 260): 50 + 400 - 201 across, and 240 +
    // (343 - 240 - 63) / 2 down.
    versionFrame_->move(logo.x() + logo.width() - versionFrame_->width(), logoBottom + (height() - logoBottom - versionFrame_->height()) / 2);
    Draw3DLook(this, 1, 2);
    logoPicture_->show();
}

void SplashWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The background goes first, since it covers the whole window and would wipe out the 3D edges
    // drawn next.
    painter.fillRect(rect(), ToQColor(kLightGrey));
    Paint3DLook(painter, this, event->region());
}

// The splash has been on screen for its time: the main window's start-up tick comes next.
void SplashWindow::SplashDone() {
    splashTimer_.stop();
    // Armed before the main window syncs, so that the sync meets the game with its start-up
    // already under way.
    game_.ArmStartup(kStartupMilliseconds);
    mainWindow_->SyncFromGame();
    close();
    // A closed window keeps its place among the application's windows, where a screen reader
    // would still find it: the splash gives up its window altogether.
    destroy();
}

}  // namespace zendrix::ui
