// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The icon and the logo as the windows draw them: from the PNGs the build renders, pixel for pixel
// at the screen's pixel ratio (ctest runs this at ratios 1, 2 and 3), without starting a thread;
// the SVG is rendered only for a size beyond every PNG.
#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "ui/about_box.h"
#include "ui/artwork.h"
#include "ui/splash_window.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// The layout at 96 dots per inch, whatever the screen's scale: the pixel ratio alone grows.
const Twips kLayout(96.0);

constexpr QImage::Format kAlpha = QImage::Format_ARGB32_Premultiplied;

qsizetype Threads() {
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

// The pixels alone, whatever the format and the pixel ratio the image was made for.
QImage Pixels(const QImage& image, QImage::Format format = QImage::Format_RGB32) {
    QImage pixels = image.convertToFormat(format);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QImage Rendering(const QString& picture, QSize size) {
    return QImage(QStringLiteral(":/zendrix/%1/%2x%3.png").arg(picture).arg(size.width()).arg(size.height()));
}

QSize DeviceSize(const QWidget* widget) { return widget->size() * widget->devicePixelRatio(); }

QImage SvgAt(const QString& picture, QSize size) {
    QImage image(size, kAlpha);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/zendrix/%1.svg").arg(picture)).render(&painter);
    return image;
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void theSplashDrawsTheLogoFromItsRenderingWithoutAThread() {
        UiFixture ui;
        const qsizetype threads = Threads();
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return ui.LoadMainWindow(); }, kLayout);
        splash.show();
        auto* logo = splash.findChild<ArtworkView*>(QStringLiteral("logoPicture"));
        QCOMPARE(logo->size(), QSize(400, 137));
        const QImage drawn = logo->grab().toImage();
        // Counted before the comparison: converting a large image takes Qt's threads.
        QCOMPARE(Threads(), threads);
        const QImage rendering = Rendering(QStringLiteral("logo"), DeviceSize(logo));
        QVERIFY2(!rendering.isNull(), "no rendering of the logo at the splash's size");
        QCOMPARE(Pixels(drawn), Pixels(rendering));
    }

    void theAboutBoxDrawsTheLogoFromItsRenderingWithoutAThread() {
        const qsizetype threads = Threads();
        AboutBox about(nullptr, kLayout);
        about.show();
        auto* logo = about.findChild<ArtworkView*>(QStringLiteral("logoPicture"));
        QCOMPARE(logo->size(), QSize(234, 80));
        const QImage drawn = logo->grab().toImage();
        auto* icon = about.findChild<ArtworkView*>(QStringLiteral("iconPicture"));
        QCOMPARE(icon->grab().size(), DeviceSize(icon));
        QCOMPARE(Threads(), threads);
        const QImage rendering = Rendering(QStringLiteral("logo"), DeviceSize(logo));
        QVERIFY2(!rendering.isNull(), "no rendering of the logo at the About box's size");
        QCOMPARE(Pixels(drawn), Pixels(rendering));
    }

    void theWindowIconHoldsEachRenderingAndStaysSharpAtRatioTwo() {
        const QIcon icon = Artwork::ProgramIcon().Icon();
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        QCOMPARE(Pixels(icon.pixmap(QSize(32, 32), 2.0).toImage(), kAlpha),
                 Pixels(Rendering(QStringLiteral("zendrix"), {64, 64}), kAlpha));
    }

    void aSizeBetweenRenderingsIsTheNextLargerScaledDown() {
        const QImage expected = Rendering(QStringLiteral("logo"), {400, 137})
                                    .scaled(300, 103, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(Pixels(Artwork::Logo().Pixmap({300, 103}).toImage()), Pixels(expected));
    }

    void aSizeBeyondEveryRenderingComesFromTheSvg() {
        const QSize size(1800, 616);
        QCOMPARE(Pixels(Artwork::Logo().Pixmap(size).toImage()), Pixels(SvgAt(QStringLiteral("logo"), size)));
        QCOMPARE(Pixels(Artwork::ProgramIcon().Pixmap({300, 300}).toImage(), kAlpha),
                 SvgAt(QStringLiteral("zendrix"), {300, 300}));
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
