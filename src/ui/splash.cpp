// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/splash.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "storage/settings.h"
#include "game/texts.h"
#include "ui/artwork.h"
#include "ui/qt_text.h"
#include "ui/style.h"
#include "ui/look3d.h"
#include "ui/main_window.h"
#include "ui/version.h"

namespace zendrix::ui {

namespace {

// Shows a frameless splash with the logo and the version, then hands over to the main window. Load
// has the game defer its start-up, gets the main window from the callback, shows the splash and
// starts the timer. Being shown triggers the placing of the logo and frame, and the timer ends in
// SplashDone, which arms the start-up and closes the splash. mainWindow_ is set in Load alone, so
// SplashDone depends on Load having run.
constexpr int kWidth = 7512;
constexpr int kHeight = 5148;
constexpr int kFrameWidth = 3024;
constexpr int kFrameHeight = 948;
constexpr int kSplashMilliseconds = 1500;
constexpr int kStartupMilliseconds = 100;

// The rectangle is in twips and relative to the parent, here the frame, so the label moves along
// with it.
QLabel* VersionLabel(QWidget* parent, const char* name, QRect twipsRect, const Twips& twips) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips.ToPixels(twipsRect));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    TagNo3D(label);
    return label;
}

}  // namespace

FormLogo::FormLogo(Game& game, LoadMainWindow loadMainWindow, const Twips& twips)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      game_(game),
      loadMainWindow_(std::move(loadMainWindow)),
      twips_(twips),
      imgLogo_(new ArtworkView(Artwork::Logo(), this)),
      frame1_(new QFrame(this)),
      labVersion_(nullptr) {
    setObjectName(QStringLiteral("FormLogo"));
    setFont(LayoutFont());
    setWindowTitle(ToQString(text::kAppTitle));
    // Closing only hides the window; the object stays alive for its owner.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFixedSize(twips_.ToPixels(kWidth), twips_.ToPixels(kHeight));
    setPalette(BoardPalette(palette()));
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    // The logo has no proper place yet; ResizeLogo shows it once it has one.
    imgLogo_->hide();
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameShape(QFrame::NoFrame);
    frame1_->resize(twips_.ToPixels(kFrameWidth), twips_.ToPixels(kFrameHeight));
    TagNo3D(frame1_);
    QLabel* versionText = VersionLabel(frame1_, "Label2", {96, 192, 696, 228}, twips_);
    versionText->setText(ToQString(text::kSplashVersion));
    labVersion_ = VersionLabel(frame1_, "labVersion", {792, 180, 420, 228}, twips_);
    timer1_.setSingleShot(true);
    timer1_.setInterval(kSplashMilliseconds);
    connect(&timer1_, &QTimer::timeout, this, &FormLogo::SplashDone);
}

void FormLogo::Load() {
    // When the game does not defer its start-up, no main window is made here and no splash
    // appears.
    if (!game_.DeferStartup()) return;
    // Only the address is kept, so the main window must live at least until the timer has fired.
    mainWindow_ = &loadMainWindow_();
    Ctl3D_Start();
    labVersion_->setText(ToQString(ProgramVersion));
    show();
    timer1_.start();
}

void FormLogo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ResizeLogo();
}

void FormLogo::ResizeLogo() {
    if (const QScreen* screen = this->screen()) {
        QRect area = screen->geometry();
        // Adding the screen's origin matters with several screens: at x 1920, width 1920 and a
        // window 500 wide, the left edge is 1920 + 710 = 2630.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    int logoHeight = static_cast<int>(0.4 * height()), logoWidth = static_cast<int>(0.8 * width());
    imgLogo_->setGeometry((width() - logoWidth) / 2, (height() - logoHeight) / 2, logoWidth, logoHeight);
    QRect logo = imgLogo_->geometry();
    int logoBottom = logo.y() + logo.height();
    // The frame ends flush with the logo's right edge and is centred in the strip below it. In a
    // window 343 high the logo is 137 high and ends at 240, so a frame 63 high goes to 240 + 20 =
    // 260.
    frame1_->move(logo.x() + logo.width() - frame1_->width(), logoBottom + (height() - logoBottom - frame1_->height()) / 2);
    Draw3DLook(this, 1, 2);
    imgLogo_->show();
}

void FormLogo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is filled first, since it would wipe out the edges painted after it.
    painter.fillRect(rect(), ToQColor(kLightGrey));
    Paint3DLook(painter, this);
}

// The splash has been on screen for its time: the main window's start-up tick comes next.
void FormLogo::SplashDone() {
    timer1_.stop();
    // The start-up is armed before the main window syncs, so that the sync already sees it.
    game_.ArmStartup(kStartupMilliseconds);
    mainWindow_->SyncFromGame();
    close();
}

}  // namespace zendrix::ui
