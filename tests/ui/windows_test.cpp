// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The splash hand-over, the About box, the 3D look and the painting of cards and the board.
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QTest>

#include "ui/about_box.h"
#include "ui/artwork.h"
#include "ui/look3d.h"
#include "ui/splash_window.h"
#include "ui/style.h"
#include "ui/system_facts.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// Rendering goes through grab(), which also works for a widget that was never shown, so the tests
// of single widgets need no visible window. RGB32 has no transparency, so a pixel can be compared
// with an opaque colour exactly.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The window's 3D frames alone, painted on a light grey surface of its size.
QImage PaintedLook(QWidget& window) {
    // The surface has the window's size, so a pixel of the image has the same coordinates as in
    // the window. Light grey stays wherever the look paints nothing, which is how a test sees that
    // a control got no frame. The painter must end before the image is returned, as it may not
    // outlive the surface it paints on.
    QImage surface(window.size(), QImage::Format_RGB32);
    surface.fill(Qt::lightGray);
    QPainter painter(&surface);
    Paint3DLook(painter, &window, window.rect());
    painter.end();
    return surface;
}

}  // namespace

// The splash and About box tests run a UiFixture with its own game and settings copy; the others
// build bare widgets, hand them a state and probe single pixels or callbacks. No state is shared
// between the tests, so their order does not matter. Twips(96) stands for 96 dots per inch, where
// a pixel is 15 twips.
class WindowsTest : public QObject {
    Q_OBJECT
private slots:
    void theSplashHandsOverToTheMainWindow() {
        // The splash gets the main window through a callback. LoadMainWindow() defers the start-up
        // before it creates the window, which is why the checks after Load() find a window that
        // exists but is hidden, with its timer idle.
        UiFixture ui;
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return ui.LoadMainWindow(); });
        splash.Load();
        QVERIFY(splash.isVisible());
        // The start-up waits for the splash: nothing shown, no start-up tick armed yet.
        QVERIFY(!ui.game->screen().windowShown);
        QVERIFY(!ui.game->screen().startupTick.running);
        QVERIFY(ui.window && !ui.window->isVisible());
        QVERIFY(!ui.window->timer(MainWindow::Tick::Startup).isActive());
        QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("versionLabel"))->text(), QStringLiteral("2.0a"));

        // The wait keeps the event loop running, without which the splash's timers would never
        // fire. Five seconds leave ample room for the splash's own delay.
        QTRY_VERIFY_WITH_TIMEOUT(ui.window->isVisible(), 5000);
        QVERIFY(!splash.isVisible());
        QVERIFY(ui.game->screen().windowShown);
        QVERIFY(!ui.game->screen().startupTick.running);
        QCOMPARE(ui.Text("commentLine"), QStringLiteral("Deal the cards when ready."));
    }

    void theSplashLaysOutItsLogo() {
        UiFixture ui;
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return ui.LoadMainWindow(); });
        // A child counts as visible only when its window is shown too, so show() has to come
        // before the checks on the logo.
        splash.show();
        auto* logo = splash.findChild<ArtworkView*>(QStringLiteral("logoPicture"));
        auto* frame = splash.findChild<QFrame*>(QStringLiteral("versionFrame"));
        QVERIFY(logo->isVisible());
        // Both products are cut down to whole pixels, not rounded: a splash 301 pixels high
        // expects a logo of 120, from 120.4.
        QCOMPARE(logo->height(), static_cast<int>(0.4 * splash.height()));
        QCOMPARE(logo->width(), static_cast<int>(0.8 * splash.width()));
        // An odd spare pixel goes to the right: a splash 401 wide has a logo of 320, and the 81
        // left over put it at x = 40.
        QCOMPARE(logo->x(), (splash.width() - logo->width()) / 2);
        QCOMPARE(frame->geometry().right(), logo->geometry().right());
        QVERIFY(frame->y() > logo->geometry().bottom());
    }

    void theAboutBoxNamesTheProgramAndTheSystem() {
        UiFixture ui;
        ui.StartUp();
        ui.Choose("helpMenu", "about");
        auto* about = UiFixture::WaitForModal<AboutBox>();
        QVERIFY(about);
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("programNameLabel"))->text(), QStringLiteral("Zendrix -- Version 2.0a"));
        // A window of its own with a title bar.
        QCOMPARE(about->windowTitle(), QStringLiteral("About Zendrix"));
        QVERIFY(!(about->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(about->windowFlags() & Qt::WindowTitleHint);
        // This system's facts under captions that fit it.
        const auto shown = [about](const char* name) { return about->findChild<QLabel*>(QString::fromLatin1(name))->text(); };
        QCOMPARE(shown("systemCaption"), QStringLiteral("Operating system . . ."));
        // The expected text comes from the same function at run time, so the test holds on
        // whatever system runs it. It checks that the box shows the fact, not that the fact is
        // right.
        QCOMPARE(shown("systemLabel"), QString::fromStdString(OperatingSystemName()));
        QCOMPARE(shown("windowSystemCaption"), QStringLiteral("Window system . . ."));
        QCOMPARE(shown("windowSystemLabel"), QStringLiteral("%1, Qt %2").arg(QGuiApplication::platformName(), qVersion()));
        QCOMPARE(shown("memoryCaption"), QStringLiteral("Free memory . . ."));
        // Free memory changes from one reading to the next, so just the unit is compared.
        QVERIFY(shown("memoryLabel").endsWith(QStringLiteral(" KB")));
        QCOMPARE(shown("processorCaption"), QStringLiteral("Processor . . ."));
        QCOMPARE(shown("processorLabel"), QString::fromStdString(ProcessorName()));
        QVERIFY(!shown("processorLabel").isEmpty());
        // No empty middle: the system's frame follows the program's at the gap of the box's edge.
        const QRect program = about->findChild<QWidget*>(QStringLiteral("programFrame"))->geometry();
        const QRect system = about->findChild<QWidget*>(QStringLiteral("systemFrame"))->geometry();
        // QRect::bottom() is the last row inside the rectangle, so this difference is the gap plus
        // one. With a program frame from 10 to 109 and a system frame from 120, 120 - 109 = 11, a
        // gap of 10 that equals the top margin. The check below allows one pixel more.
        QVERIFY(system.top() - program.bottom() <= program.top() + 1);
        QVERIFY(about->height() - system.bottom() <= program.top() + 2);
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        // The click ends the dialog, but the flow that opened it resumes in the event loop; Idle()
        // waits for that before the modal window is checked.
        QVERIFY(ui.Idle());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void framesAreDrawnAroundUntaggedControlsOnly() {
        QWidget window;
        window.resize(200, 100);
        auto* framed = new QWidget(&window);
        framed->setGeometry(20, 20, 40, 30);
        auto* plain = new QWidget(&window);
        plain->setGeometry(120, 20, 40, 30);
        plain->setProperty(kTagProperty, QStringLiteral("no3d"));
        window.setPalette(BoardPalette(window.palette()));  // the edges are the palette's light and dark
        // The control covers x = 20 to 59, so a 3-pixel edge takes 17 to 19 on its left, the
        // outline falls on 16, and the right edge starts at 60.
        Draw3DLook(&window, 1, 5);  // held to 3 pixels

        const QImage surface = PaintedLook(window);
        QCOMPARE(surface.pixelColor(19, 30), QColor(Qt::white));        // raised: light left edge
        QCOMPARE(surface.pixelColor(17, 30), QColor(Qt::white));
        QCOMPARE(surface.pixelColor(16, 30), QColor(Qt::black));        // the outline one pixel further out
        QCOMPARE(surface.pixelColor(60, 30), QColor(0x80, 0x80, 0x80));  // dark right edge
        // This is the pixel just left of the tagged control, where a frame would begin; it still
        // has the surface's grey.
        QCOMPARE(surface.pixelColor(119, 30), QColor(Qt::lightGray));   // the tagged control has none
        QCOMPARE(surface.pixelColor(0, 50), QColor(Qt::black));         // the client area's outline
        QCOMPARE(surface.pixelColor(1, 50), QColor(Qt::white));
    }

    void theSunkenLookSwapsTheEdges() {
        QWidget window;
        window.resize(100, 100);
        auto* framed = new QWidget(&window);
        framed->setGeometry(20, 20, 40, 30);
        window.setPalette(BoardPalette(window.palette()));
        // With an edge of one pixel, 19 is the edge and 18 already the outline. The dark colour is
        // now on the left and the light one on the right.
        Draw3DLook(&window, 0, 0);  // held to 1 pixel
        const QImage surface = PaintedLook(window);
        QCOMPARE(surface.pixelColor(19, 30), QColor(0x80, 0x80, 0x80));
        QCOMPARE(surface.pixelColor(18, 30), QColor(Qt::black));
        QCOMPARE(surface.pixelColor(60, 30), QColor(Qt::white));
    }

    void registeringTheLookIsNeededOnlyBeforeVersion390() {
        QWidget window;
        window.show();
        Ctl3D_Start();
        // The comparison covers both cases: below 390 the start must register, from 390 on it must
        // not.
        QCOMPARE(Ctl3DRegistered(), WindowsVersionNumber() < 390);
        Ctl3D_Start();  // a second start changes nothing
        QCOMPARE(Ctl3DRegistered(), WindowsVersionNumber() < 390);
        // One stop undoes two starts, so starts are not counted.
        Ctl3D_Stop();
        QVERIFY(!Ctl3DRegistered());
    }

    void aCardShowsItsFigureOnItsBackground() {
        Twips twips(96);
        QWidget parent;
        // The card is declared after its parent and so destroyed first, which takes it off the
        // parent's list of children. In the other order the parent would delete an object on the
        // stack.
        CardView card(0, twips, &parent);
        CardPicture picture;
        picture.visible = true;
        picture.enabled = true;
        picture.background = kPlayerCardColour;
        picture.content = CardContent::Drawing;
        // One lying stick across the middle: (0..150, 75) offset to the card's centre row.
        picture.figure = {};
        // A row holds X1, X2, Y1, Y2. With the offsets the stick runs from 275 to 425 twips at
        // height 350, so the black pixel is probed at its middle, (350, 350).
        picture.figure[0] = {0, 150, 0, 0};
        picture.offsetX = 275;
        picture.offsetY = 350;
        card.SetPicture(picture);
        QImage image = Grab(&card);
        QCOMPARE(image.pixelColor(2, 2), QColor(0x80, 0xFF, 0x80));
        QCOMPARE(image.pixelColor(twips.ToPixels(350), twips.ToPixels(350)), QColor(Qt::black));

        picture.content = CardContent::CardBack;
        card.SetPicture(picture);
        QVERIFY(Grab(&card).pixelColor(2, 2) != QColor(0x80, 0xFF, 0x80));  // the card back covers it
    }

    void aCardShowsABannerLetter() {
        Twips twips(96);
        QWidget parent;
        CardView card(0, twips, &parent);
        CardPicture picture;
        picture.visible = true;
        picture.background = kPalette[15];
        picture.content = CardContent::Letter;
        picture.letter = "W";
        picture.letterColour = kPalette[12];
        picture.fontSize = 30;
        card.SetPicture(picture);
        QImage image = Grab(&card);
        // Just pure red is counted, so smoothed pixels at the letter's rim are left out.
        int red = 0, redLeft = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == QColor(Qt::red)) {
                    ++red;
                    if (x < image.width() / 2) ++redLeft;
                }
        QCOMPARE(image.pixelColor(0, image.height() - 1), QColor(Qt::white));
        QVERIFY(red > 20);
        // With 200 red pixels, between 51 and 149 must lie in the left half. The margin is wide
        // because a letter's shape depends on the font.
        QVERIFY(redLeft > red / 4 && redLeft < 3 * red / 4);  // centred across the card
    }

    void aCardClickReachesTheGameOnlyWhenEnabled() {
        Twips twips(96);
        QWidget parent;
        parent.resize(200, 200);
        CardView card(3, twips, &parent);
        // No card has index -1, so the value shows that the callback has not run.
        int clicked = -1;
        card.onClick = [&clicked](int index) { clicked = index; };
        CardPicture picture;
        picture.visible = true;
        picture.enabled = false;
        card.SetPicture(picture);
        parent.show();
        QTest::mouseClick(&card, Qt::LeftButton);
        QCOMPARE(clicked, -1);
        picture.enabled = true;
        card.SetPicture(picture);
        QTest::mouseClick(&card, Qt::LeftButton);
        QCOMPARE(clicked, 3);
    }

    void theBoardPaintsGridEdgesAndSticks() {
        Twips twips(96);
        BoardView board(twips, nullptr);
        board.setFixedSize(twips.ToPixels(kClientWidth), twips.ToPixels(kClientHeight));
        Screen state;
        for (StickView& stick : state.sticks) stick.visible = false;
        // The stick's ends are (1000, 2000) and (1500, 2000), unlike the order of a figure's row;
        // the probe at (1250, 2000) is its middle.
        state.sticks[0] = StickView{1000, 2000, 1500, 2000, kSelectedStickColour, true};
        board.SetBoard(state);
        QImage image = Grab(&board);
        QCOMPARE(image.pixelColor(twips.ToPixels(1250), twips.ToPixels(2000)), ToQColor(kSelectedStickColour));
        QCOMPARE(image.pixelColor(twips.ToPixels(1250), twips.ToPixels(1010)), QColor(Qt::white));  // grid row
        // The right edge lies where an eleventh line of the grid would, at 5010 twips.
        QCOMPARE(image.pixelColor(twips.ToPixels(5025), twips.ToPixels(2500)), QColor(0x80, 0x80, 0x80));
        QCOMPARE(image.pixelColor(twips.ToPixels(1250), twips.ToPixels(1250)), QColor(0xC0, 0xC0, 0xC0));

        state.sticks[0].visible = false;
        board.SetBoard(state);
        // The pixel must fall back to the board's grey. Height 2000 is pixel 133, while the grid
        // row at 2010 is pixel 134, so the line does not disturb the check.
        QCOMPARE(Grab(&board).pixelColor(twips.ToPixels(1250), twips.ToPixels(2000)), QColor(0xC0, 0xC0, 0xC0));
    }

    void thePromptShowsUntilTheDeal() {
        Twips twips(96);
        BoardView board(twips, nullptr);
        board.setFixedSize(twips.ToPixels(kClientWidth), twips.ToPixels(kClientHeight));
        Screen state;
        auto darkPixelsUnderTheBoard = [&] {
            QImage image = Grab(&board);
            int dark = 0;
            // The count starts below the board, at pixel row 340, and keeps 4 pixels off the other
            // sides so that a border there is not taken for text.
            for (int y = twips.ToPixels(5100); y < image.height() - 4; ++y)
                for (int x = 4; x < image.width() - 4; ++x)
                    if (image.pixelColor(x, y).lightness() < 60) ++dark;
            return dark;
        };
        state.dealPromptShown = true;
        board.SetBoard(state);
        QVERIFY(darkPixelsUnderTheBoard() > 100);
        state.dealPromptShown = false;
        board.SetBoard(state);
        // Zero without the prompt shows that the dark pixels counted before were the prompt's own.
        QCOMPARE(darkPixelsUnderTheBoard(), 0);
    }

    void aBoardPressArrivesInTwips() {
        Twips twips(96);
        BoardView board(twips, nullptr);
        board.resize(400, 400);
        float x = 0, y = 0;
        // Starting from a button the test does not press makes it fail if the handler never runs.
        MouseButton pressed = MouseButton::Middle;
        board.onMouseDown = [&](MouseButton button, float tx, float ty) {
            pressed = button;
            x = tx;
            y = ty;
        };
        // At 15 twips a pixel, (100, 40) becomes (1500, 600). The expected values need their f
        // suffix because QCOMPARE wants the same type on both sides.
        QTest::mousePress(&board, Qt::LeftButton, {}, QPoint(100, 40));
        QCOMPARE(pressed, MouseButton::Left);
        QCOMPARE(x, 1500.0f);
        QCOMPARE(y, 600.0f);
    }
};

// The macro supplies main() with an application object and runs the private slots as tests. The
// generated file follows it because the class is declared in this source file and must be known by
// then.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
