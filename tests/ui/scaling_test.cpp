// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at other sizes than the layout's: controls, clicks, zoom keys, the remembered
// size, and the windows that open over it.
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QPaintEvent>
#include <algorithm>
#include <random>
#include <cmath>
#include <utility>
#include <vector>
#include <map>
#include <fstream>
#include <sstream>

#include "game/figure_builders.h"
#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/result_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/style.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// Reads the file whole through its stream buffer, so settings can be compared as one string. A
// file that can't be opened gives an empty string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// QTRY_COMPARE keeps events running until the window has the asked size, so a resize that takes
// effect late still counts. On a timeout it records the failure and returns from this helper only,
// not from the test that called it.
void ResizeTo(UiFixture& ui, QSize size) {
    ui.window->resize(size);
    QTRY_COMPARE(ui.window->size(), size);
}

QPoint Centre(const QRect& rect) { return rect.center(); }

// The area each widget repaints, summed over the paint events it gets.
class PaintAreas : public QObject {
public:
    // Keyed by the watched widget. Reading a widget that was never painted through operator[]
    // gives 0, which the tests rely on.
    std::map<QObject*, long> area;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // The event's rect bounds its whole region, so two small distant changes in one event
            // count as the rectangle around both. One factor is widened to long so that the
            // product is computed as a long.
            const QRect rect = static_cast<QPaintEvent*>(event)->rect();
            area[watched] += static_cast<long>(rect.width()) * rect.height();
        }
        // False passes the event on, so the widget still paints itself while it is measured.
        return false;
    }
};

// How often a widget is resized.
class ResizeCount : public QObject {
public:
    // Grows until the test sets it back to 0, which it does before each resize it measures.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) ++count;
        return false;
    }
};

// The lengths of the runs of the squares' grey along one row or column of the picture.
std::vector<int> GreyRuns(const QImage& image, bool across, int at) {
    // `across` reads the row y = `at` from left to right; otherwise the column x = `at` is read
    // from top to bottom. Pixels grey, grey, white, grey give the runs {2, 1}.
    std::vector<int> runs;
    int run = 0;
    const int length = across ? image.width() : image.height();
    // Goes one step past the last pixel. That step counts as not grey, so a run that touches the
    // edge is closed and stored too; the test i < length comes first and keeps pixelColor inside
    // the picture.
    for (int i = 0; i <= length; ++i) {
        const bool grey = i < length && image.pixelColor(across ? QPoint(i, at) : QPoint(at, i)) == ToQColor(kLightGrey);
        if (grey) ++run;
        // Stores the finished run and sets the counter back to 0 in one step. Further pixels that
        // aren't grey find 0 and add no empty runs.
        if (!grey && run > 0) runs.push_back(std::exchange(run, 0));
    }
    return runs;
}

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void theControlsScaleTogetherWithTheWindow() {
        UiFixture ui;
        ui.StartUp();
        for (double scale : {1.0, 1.5, 2.0}) {
            ResizeTo(ui, ui.window->WindowSizeAt(scale));
            QVERIFY2(std::abs(ui.window->twips().Scale() - scale) < 0.01, qPrintable(QString::number(scale)));
            const Twips expected = Twips::Screen().Scaled(ui.window->twips().Scale());
            QCOMPARE(ui.window->board()->size(), QSize(expected.ToPixels(kClientWidth), expected.ToPixels(kClientHeight)));
            // The row of PASS and UNDO, whose words fit their boxes (the mirror buttons' arrows widen theirs).
            QCOMPARE(ui.Find<QPushButton>("pass")->geometry(), expected.ToPixels(5355, 4530, 1440, 435));
            QCOMPARE(ui.Find<QLabel>("commentLine")->geometry(), expected.ToPixels(5355, 2580, 2175, 1245));
            QCOMPARE(ui.Find<QLabel>("deckCount")->geometry(), expected.ToPixels(1635, 255, 300, 300));  // on its caption's line
            QVERIFY(std::abs(ui.Find<QLabel>("commentLine")->font().pointSizeF() - kLayoutPoints * scale) < 0.1);
            QVERIFY(std::abs(ui.Find<QPushButton>("pass")->font().pointSizeF() - kLayoutPoints * scale) < 0.1);
        }
    }

    // The menu bar's text, its menus' and the tooltips' grow with the scale and the board gives up the bar's extra height. The
    // scale comes from the window's size alone: one resize resizes the board once at most, a
    // second resize to the same size changes nothing, and the layout fills the window across or
    // down with no room for a larger scale.
    void theMenuBarTakesTheZoomAndAResizeSettlesInOnePass() {
        UiFixture ui;
        ui.StartUp();
        QMenuBar* bar = ui.window->menuBar();
        ResizeCount boardResizes;
        ui.window->board()->installEventFilter(&boardResizes);
        for (int width = 517; width <= 1600; width += 37) {
            for (int height : {width * 4 / 5, width * 3 / 4, width * 2 / 3}) {
                // The cap to 1600x1200 comes first and the layout's own size as lower bound
                // second, so the lower bound wins. At width 1590 the 4:5 height of 1272 is cut to
                // 1200.
                const QSize size = QSize(width, height).boundedTo(QSize(1600, 1200)).expandedTo(ui.window->WindowSizeAt(1.0));
                // Clears what the resizes at the end of the previous pass added, so that only the
                // next one is counted.
                boardResizes.count = 0;
                ResizeTo(ui, size);
                // Gives a late second layout pass the time to run; without the wait it would
                // escape the count below.
                QTest::qWait(5);
                const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                QVERIFY2(boardResizes.count <= 1, qPrintable(at));
                const double scale = ui.window->twips().Scale();
                QVERIFY2(std::abs(bar->font().pointSizeF() - kLayoutPoints * scale) < 0.01, qPrintable(at));
                for (QMenu* menu : bar->findChildren<QMenu*>())
                    QVERIFY2(std::abs(menu->font().pointSizeF() - kLayoutPoints * scale) < 0.01, qPrintable(at));
                QVERIFY2(std::abs(QToolTip::font().pointSizeF() - kLayoutPoints * scale) < 0.01, qPrintable(at));
                QVERIFY2(bar->height() + ui.window->board()->height() <= size.height(), qPrintable(at));
                QVERIFY2(ui.window->board()->width() <= size.width(), qPrintable(at));
                // A layout only 0.01 larger must overflow the window across or down, which shows
                // that the scale is the largest that fits, to within that step. The smallest scale
                // is exempt.
                const QSize larger = ui.window->WindowSizeAt(scale + 0.01);
                QVERIFY2(larger.width() > size.width() || larger.height() > size.height() || scale < 1.001, qPrintable(at));
                QCOMPARE(ui.window->WindowSizeAt(scale).height(), bar->height() + ui.window->board()->height());

                // Leaves for the layout's size and comes back. The scale must then be equal to the
                // last bit, which fails if it depends on anything left from the size before, such
                // as the menu bar's former height.
                ResizeTo(ui, ui.window->WindowSizeAt(1.0));
                ResizeTo(ui, size);
                QTest::qWait(5);
                QVERIFY2(ui.window->twips().Scale() == scale, qPrintable(at));
            }
        }
    }

    // A window's size at a scale holds the menu bar at the height that a bar with the same titles
    // measures at that scale's font, whichever scales were asked before and in whatever order.
    void theMenuBarsHeightAtEveryScaleIsTheOneMeasuredAtItsFont() {
        UiFixture ui;
        ui.StartUp();
        QMenuBar bar(ui.window.get());
        bar.hide();
        for (const QAction* title : ui.window->menuBar()->actions()) bar.addAction(title->text());
        std::vector<double> scales;
        for (int step = 0; step <= 800; ++step) scales.push_back(1.0 + step * 0.00625);
        std::shuffle(scales.begin(), scales.end(), std::mt19937(31));
        for (double scale : scales) {
            const Twips scaled = Twips::Screen().Scaled(scale);
            bar.setFont(scaled.Font(LayoutFont(), kLayoutPoints));
            QCOMPARE(ui.window->WindowSizeAt(scale),
                     QSize(scaled.ToPixels(kClientWidth), scaled.ToPixels(kClientHeight) + bar.sizeHint().height()));
        }
    }

    // A resize lays the window out at once with the menu bar at the new scale's height: the window
    // painted right after it, as the display's expose paints it, shows the area under the bar
    // where it stays, and is not painted again when the bar's new height moves that area down.
    void aResizeLaysOutTheMenuBarAndTheAreaUnderItAtOnce() {
        UiFixture ui;
        ui.StartUp();
        QMenuBar* bar = ui.window->menuBar();
        const QWidget* under = ui.window->centralWidget();
        for (double scale : {2.0, 1.25, 2.5, 1.0}) {
            const QSize size = ui.window->WindowSizeAt(scale);
            ui.window->resize(size);  // no event runs before the checks
            const QString at = QString::number(scale);
            QVERIFY2(under->geometry() == QRect(0, bar->height(), size.width(), size.height() - bar->height()), qPrintable(at));
            QVERIFY2(bar->geometry() == QRect(0, 0, size.width(), size.height() - ui.window->board()->height()), qPrintable(at));
            QTRY_COMPARE(ui.window->size(), size);
        }
    }

    // Along the first column and the last row of the board (no stick there), the ten squares
    // are as long as each other to a pixel, at every size; the board is the space left of the
    // right column, whose grey the runs end in.
    void everySquareOfTheBoardIsAsLargeAsTheNextAtEverySize() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        SavedGame position = ui.game->Position();
        // Puts the row at a known place, clear of the two lines sampled below; a dealt figure
        // could lie across them and break the grey runs.
        position.BoardFigure = zendrix::testing::StraightRowAt(1000, 2000);
        ui.Restore(position);
        // The height stays at 1200 while the width changes, so the scale is tried in many small
        // steps, where rounding to whole pixels falls differently each time.
        for (int width = 517; width <= 1600; width += 19) {
            ResizeTo(ui, QSize(width, 1200));
            const Twips& twips = ui.window->twips();
            const QImage board = ui.window->board()->grab(QRect(0, 0, twips.ToPixels(5300), twips.ToPixels(5050))).toImage();
            for (auto [across, at] : {std::pair{true, twips.ToPixels(4760)}, std::pair{false, twips.ToPixels(260)}}) {
                const std::vector<int> runs = GreyRuns(board, across, at);
                const QString where = QStringLiteral("width %1 %2").arg(width).arg(across ? "last row" : "first column");
                // Eleven runs are the ten squares and the grey beyond them. Down the column the
                // eleventh may be missing. This check must come before the next line, which steps
                // ten runs on from the start and needs them to exist.
                QVERIFY2(runs.size() == 11 || (!across && runs.size() == 10), qPrintable(where));
                // Only the first ten runs are squares; the eleventh has a length of its own and
                // would spoil the comparison.
                const auto [shortest, longest] = std::minmax_element(runs.begin(), runs.begin() + 10);
                QVERIFY2(*longest - *shortest <= 1, qPrintable(where + QStringLiteral(": %1 to %2").arg(*shortest).arg(*longest)));
            }
        }
    }

    // The window's outline and its white edge run unbroken along the top of the board and the
    // right column, up to the frame's grey on the right.
    void theTopOfTheClientAreaIsOneLineAcross() {
        UiFixture ui;
        ui.StartUp();
        ui.Deal();
        for (double scale : {1.0, 1.8, 3.0}) {
            ResizeTo(ui, ui.window->WindowSizeAt(scale));
            const QImage board = ui.window->board()->grab().toImage();
            for (int row : {0, 1}) {
                // Each of the two rows is compared with its own second pixel, so the outline and
                // the white edge may differ from each other but not change along their length.
                const QColor first = board.pixelColor(1, row);
                for (int x = 1; x < ui.window->twips().ToPixels(7545); ++x)
                    QVERIFY2(board.pixelColor(x, row) == first, qPrintable(QStringLiteral("scale %1 row %2 x %3").arg(scale).arg(row).arg(x)));
            }
        }
    }

    void theCardRowScalesWithTheDeal() {
        UiFixture ui;
        ui.StartUp();
        // The window is enlarged before the deal and shrunk after it, so the test covers cards
        // first shown at a larger scale as well as cards already on show when the scale changes.
        ResizeTo(ui, ui.window->WindowSizeAt(1.5));
        ui.Deal();
        const CardPicture& first = ui.game->screen().cardRow[0];
        const Twips expected = Twips::Screen().Scaled(ui.window->twips().Scale());
        QCOMPARE(ui.Card(0)->geometry(), expected.ToPixels(first.left, first.top, first.width, first.height));
        ResizeTo(ui, ui.window->WindowSizeAt(1.0));
        QCOMPARE(ui.Card(0)->geometry(), Twips::Screen().ToPixels(first.left, first.top, first.width, first.height));
    }

    // A click lands where the board draws: the pixel of a twip position at the window's scale.
    void clicksMapBackThroughTheScale() {
        for (double scale : {1.5, 2.0}) {
            UiFixture ui;
            ui.StartUp();
            ResizeTo(ui, ui.window->WindowSizeAt(scale));
            ui.Deal();
            SavedGame position = ui.game->Position();
            position.BoardFigure = zendrix::testing::StraightRowAt(1000, 2000);
            ui.Restore(position);
            // Worked out from the screen's resolution and 1440 twips to the inch, apart from the
            // window's own conversion, so an error there can't cancel itself out. At 96 dots per
            // inch and scale 1.5 a twip is 0.1 pixel, and (1250, 2000) becomes pixel (125, 200).
            const double pixelsPerTwip = ui.window->screen()->logicalDotsPerInch() / 1440.0 * scale;
            const auto pixel = [pixelsPerTwip](double x, double y) {
                return QPoint(static_cast<int>(std::lround(x * pixelsPerTwip)), static_cast<int>(std::lround(y * pixelsPerTwip)));
            };
            QTest::mouseClick(ui.window->board(), Qt::LeftButton, {}, pixel(1250, 2000));
            QCOMPARE(ui.game->SelectedStick(), 0);
            QCOMPARE(ui.game->screen().sticks[0].colour, kSelectedStickColour);
            // The point is 60 twips to the right of the upright place at x = 3500 and halfway down
            // it, from 2000 to 2500. The click need not be exactly on the line for the stick to go
            // there.
            QTest::mouseClick(ui.window->board(), Qt::LeftButton, {}, pixel(3560, 2250));
            QCOMPARE(ui.game->SelectedStick(), kNoStick);
            // The parentheses round FigureRow keep the macro from taking the commas inside the
            // braces as separators of its own arguments.
            QCOMPARE(ui.game->board().Sticks()[0], (FigureRow{3500, 3500, 2000, 2500}));
        }
    }

    void spareSpaceIsTheWindowsGreyWithTheContentCentred() {
        UiFixture ui;
        ui.StartUp();
        const QSize tall = ui.window->WindowSizeAt(1.5);
        // Only the width grows. The height still limits the scale, so it stays at 1.5 and the 300
        // extra pixels become spare space at the sides.
        ResizeTo(ui, QSize(tall.width() + 300, tall.height()));
        QVERIFY(std::abs(ui.window->twips().Scale() - 1.5) < 0.01);
        QWidget* surround = ui.window->centralWidget();
        const QRect board = ui.window->board()->geometry();
        // QRect's right() is the last column inside the board, hence the further 1 in the
        // right-hand gap. An odd number of spare pixels can't be halved evenly, so the gaps may
        // differ by one.
        QVERIFY(std::abs(board.left() - (surround->width() - board.right() - 1)) <= 1);
        QCOMPARE(board.top(), 0);
        const QImage grey = surround->grab(QRect(0, 0, board.left(), surround->height())).toImage();
        for (QPoint at : {QPoint(1, 1), QPoint(board.left() / 2, surround->height() / 2)})
            QCOMPARE(grey.pixelColor(at), ToQColor(kLightGrey));
    }

    // A large window must not repaint the board for a tick of the clock or the parade.
    void aTickRepaintsOnlyWhatItChanged() {
        UiFixture ui(ProfileKeys{{"Timer", "60"}});
        ui.StartUp();
        ResizeTo(ui, ui.window->WindowSizeAt(2.5));
        QTest::qWait(50);
        PaintAreas paints;
        // The filter goes on the widgets that exist now, after the wait above has let the paints
        // of the start and the resize pass.
        for (QWidget* widget : ui.window->findChildren<QWidget*>()) widget->installEventFilter(&paints);
        ui.game->ParadeStep();
        // The parade's step changes the game only through this direct call, and the sync carries
        // it to the widgets. The board may repaint less than a tenth of its area for it.
        ui.window->SyncFromGame();
        QTest::qWait(50);
        const long boardArea = static_cast<long>(ui.window->board()->width()) * ui.window->board()->height();
        QVERIFY(paints.area[ui.window->board()] < boardArea / 10);

        ui.Deal();
        QLabel* clock = ui.Find<QLabel>("playClock");
        QTest::qWait(50);
        // Drops the large repaints of the deal, so that the sums below hold only what the clock's
        // tick causes.
        paints.area.clear();
        const QString before = clock->text();
        QTRY_VERIFY_WITH_TIMEOUT(clock->text() != before, 2500);  // the clock's own timer ticked
        QTest::qWait(50);
        QVERIFY(paints.area[clock] > 0);
        QCOMPARE(paints.area[ui.window->board()], 0L);
        for (const auto& [widget, area] : paints.area) {
            if (widget != clock) QVERIFY2(area == 0, qPrintable(widget->objectName()));
        }
    }

    void theZoomKeysStepTheScaleAndCtrl0GoesBackToTheFirstStartsSize() {
        UiFixture ui;
        ui.StartUp();
        const QSize firstStart = ui.window->size();
        const double firstScale = ui.window->twips().Scale();
        QVERIFY(firstScale > 1.2);
        ResizeTo(ui, ui.window->WindowSizeAt(1.0));
        ui.window->activateWindow();
        QTest::keyClick(ui.window.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 1.25) < 0.01);
        QTest::keyClick(ui.window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 1.0) < 0.01);
        QTest::keyClick(ui.window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(ui.window->size(), ui.window->WindowSizeAt(1.0));  // never below the layout's size
        ResizeTo(ui, ui.window->WindowSizeAt(2.5));
        QTest::keyClick(ui.window.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(ui.window->size(), firstStart);
        QVERIFY(std::abs(ui.window->twips().Scale() - firstScale) < 0.01);
    }

    void theSizeIsRememberedUnderOneNewKey() {
        {
            UiFixture ui;
            ui.StartUp();
            const std::string before = FileText(ui.settings);
            ResizeTo(ui, QSize(700, 560));
            // Called directly, so the test needs no closing of the window to have the size
            // written.
            ui.window->RememberSize();
            const std::string after = FileText(ui.settings);
            const std::string line = "WindowSize=700x560\n";
            const std::size_t at = after.find(line);
            QVERIFY(at != std::string::npos);
            // With the new line cut out, the file must equal its former text exactly, so no other
            // key, order or spacing may change with the saving.
            QCOMPARE(after.substr(0, at) + after.substr(at + line.size()), before);
            const std::size_t section = after.find("[Zendrix]");
            // The key must stand after its section's heading and before the next one. If no
            // heading follows, find returns npos, the largest value, and the comparison still
            // holds.
            QVERIFY(section < at && after.find('[', section + 1) > at);
        }
        UiFixture ui(ProfileKeys{{"WindowSize", "700x560"}});
        ui.StartUp();
        QCOMPARE(ui.window->size(), QSize(700, 560));
        // Read after the start, so that only the saving is measured: remembering a size already in
        // the file must leave its text as it was.
        const std::string unchanged = FileText(ui.settings);
        ui.window->RememberSize();
        QCOMPARE(FileText(ui.settings), unchanged);
    }

    // On the 1600 x 1200 screen the tests run on.
    void aFirstStartTakesHalfTheScreensHeight() {
        UiFixture ui;
        ui.StartUp();
        const QRect area = ui.window->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1600, 1200));
        QVERIFY(std::abs(ui.window->height() - 600) <= 2);
        QVERIFY(ui.window->twips().Scale() > 1.4);
        QCOMPARE(ui.window->board()->width(), ui.window->centralWidget()->width());
    }

    void anOddRememberedSizeFallsBackToTheFirstStartsSize() {
        UiFixture first;
        first.StartUp();
        // Taken from a real start with no remembered size, so the test holds no number that would
        // have to follow a change of the default.
        const QSize firstStart = first.window->size();
        for (const char* odd : {"", "huge", "0x0", "700x", "-700x560", "700x560x3"}) {
            UiFixture ui(ProfileKeys{{"WindowSize", odd}});
            ui.StartUp();
            QCOMPARE(ui.window->size(), firstStart);
        }
        // This text is well formed, so it isn't covered by the cases above. The window, frame
        // included, has to end up inside the screen, but no exact size is asked for.
        UiFixture tooLarge(ProfileKeys{{"WindowSize", "5000x4000"}});
        tooLarge.StartUp();
        QVERIFY(tooLarge.window->screen()->availableGeometry().contains(tooLarge.window->frameGeometry()));
    }

    void theDialogsOpenAtTheWindowsScaleCentredOnIt() {
        UiFixture ui;
        ui.StartUp();
        ResizeTo(ui, ui.window->WindowSizeAt(1.5));
        ui.game->OpenAbout();
        AboutBox* about = nullptr;
        QTRY_VERIFY((about = qobject_cast<AboutBox*>(QApplication::activeModalWidget())) != nullptr);
        QCOMPARE(about->size(), QSize(ui.window->twips().ToPixels(6852), ui.window->twips().ToPixels(3996)));
        const QRect area = about->screen()->availableGeometry();
        QVERIFY(area.contains(about->frameGeometry()));
        if (area.contains(QRect(Centre(ui.window->frameGeometry()) - QPoint(about->width() / 2, about->height() / 2),
                                about->size()))) {
            QVERIFY((Centre(about->frameGeometry()) - Centre(ui.window->frameGeometry())).manhattanLength() <= 2);
        }
        about->accept();
        QVERIFY(ui.Idle());
    }

    // The statistics and the result take the window's scale: their font, margins and size.
    void theStatisticsAndTheResultOpenAtTheWindowsScale() {
        for (const Dialog kind : {Dialog::Statistics, Dialog::Result}) {
            UiFixture ui;
            ui.StartUp();
            ResizeTo(ui, ui.window->WindowSizeAt(1.5));
            QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 1.5) < 0.01);
            std::unique_ptr<QDialog> dialog;
            if (kind == Dialog::Statistics) {
                dialog = std::make_unique<StatisticsDialog>(*ui.game, ui.window.get(), ui.window->twips());
            } else {
                dialog = std::make_unique<ResultDialog>(*ui.game, ui.window.get(), ui.window->twips());
            }
            // Both dialogs are held as QDialog, which knows nothing of twips; the cast to their
            // common base reaches the scale they were given.
            const auto& scaled = static_cast<GameDialog&>(*dialog);
            QVERIFY(std::abs(scaled.twips().Scale() - 1.5) < 0.01);
            QVERIFY(std::abs(dialog->font().pointSizeF() - kLayoutPoints * 1.5) < 0.1);
            QCOMPARE(dialog->layout()->contentsMargins().left(), ui.window->twips().ToPixels(180));
            // The same dialog built without a parent at the screen's own scale, only to measure
            // it. The bound of 1.3 below, less than the window's 1.5, lets the size grow a little
            // out of proportion.
            const QSize unscaled =
                kind == Dialog::Statistics
                    ? StatisticsDialog(*ui.game, nullptr, Twips::Screen()).size()
                    : ResultDialog(*ui.game, nullptr, Twips::Screen()).size();
            QVERIFY(dialog->width() > unscaled.width() * 1.3);
            QVERIFY(dialog->height() > unscaled.height() * 1.3);
        }
    }

    // The counters' captions keep their dots up to the edge of their boxes and cut none: the
    // last column of each caption, as drawn, holds no part of a dot.
    void theDotLeadersFitTheirBoxesAtEveryScale() {
        UiFixture ui;
        ui.StartUp();
        for (double scale = 1.0; scale <= 2.9; scale += 0.1) {
            ResizeTo(ui, ui.window->WindowSizeAt(scale));
            for (const char* name : {"deckCaption", "playerHandCaption", "computerHandCaption", "discardCaption"}) {
                auto* caption = ui.Find<QLabel>(name);
                const QString where = QStringLiteral("%1 at %2").arg(QLatin1String(name)).arg(scale);
                QVERIFY2(caption->text().endsWith(QStringLiteral("..")), qPrintable(where + caption->text()));
                // Looks at the caption as drawn, because the text alone can't show a dot cut at
                // the edge. A cut dot would leave a dark pixel in the last column, and each pixel
                // there must be lighter than 150.
                const QImage image = caption->grab().toImage();
                for (int y = 0; y < image.height(); ++y)
                    QVERIFY2(image.pixelColor(image.width() - 1, y).lightness() > 150, qPrintable(where));
            }
        }
        // The part before the first dot must still be the whole word, so the dots haven't taken
        // the place of its letters.
        QCOMPARE(ui.Text("discardCaption").section(QLatin1Char('.'), 0, 0), QStringLiteral("Discards"));
    }

    // The time-limit dialog's arrows are as much larger as the dialog.
    void theTimeLimitDialogsArrowsGrowWithTheZoom() {
        std::map<double, int> arrowWidths;
        for (double scale : {1.0, 2.5}) {
            UiFixture ui;
            ui.StartUp();
            ResizeTo(ui, ui.window->WindowSizeAt(scale));
            ui.game->OpenTimerDialog();
            QDialog* dialog = nullptr;
            QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) != nullptr);
            for (const char* name : {"upArrow", "downArrow"}) {
                auto* arrow = dialog->findChild<QWidget*>(QString::fromLatin1(name));
                QVERIFY(arrow);
                const QImage image = arrow->grab().toImage();
                // Starts with left beyond right, which stands for no dark pixel found; the check
                // after the loops catches that case. Dark columns 3 to 9 would give a width of 9 -
                // 3 + 1 = 7.
                int left = image.width(), right = -1;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixelColor(x, y).lightness() < 128) left = std::min(left, x), right = std::max(right, x);
                QVERIFY2(right >= left, name);
                arrowWidths[scale] = right - left + 1;
            }
            dialog->reject();
            QVERIFY(ui.Idle());
        }
        // The scale grows 2.5 times but only a doubling is asked for, since a small arrow's width
        // is rounded to whole pixels.
        QVERIFY2(arrowWidths[2.5] >= arrowWidths[1.0] * 2, qPrintable(QStringLiteral("%1 and %2").arg(arrowWidths[1.0]).arg(arrowWidths[2.5])));
    }

    // "End the current game?" over a window at twice the layout's size.
    void aMessageBoxTakesTheWindowsScale() {
        UiFixture ui;
        ui.StartUp();
        ResizeTo(ui, ui.window->WindowSizeAt(2.0));
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 2.0) < 0.01);
        ui.Deal();
        ui.host.SetMessageHandler({});  // a real box
        ui.Choose("gameMenu", "deal");
        auto* box = UiFixture::WaitForModal<QMessageBox>();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("End the current game?"));
        QCOMPARE(box->font().pointSizeF(), QApplication::font().pointSizeF() * 2.0);
        // Sizes are taken in device-independent pixels, so the comparison holds whatever the pixel
        // ratio of the two pictures.
        const QSize layoutIcon = QMessageBox::standardIcon(QMessageBox::Question).deviceIndependentSize().toSize();
        QCOMPARE(box->iconPixmap().deviceIndependentSize().toSize(), layoutIcon * 2);
        const int iconSide = layoutIcon.width();
        QImage icon = box->iconPixmap().toImage();
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) drawn += icon.pixelColor(x, y).alpha() > 0;
        // A 32-pixel icon has at most 1024 drawn pixels. Placed unscaled in a picture twice as
        // wide and high it could not exceed that, so a larger count needs the drawing itself to
        // have grown.
        QVERIFY(drawn > iconSide * iconSide);  // the picture itself is larger, not only its margins
        // The real box holds up the deal until it is answered; the Idle check after it needs that
        // flow to be over.
        box->done(QMessageBox::No);
        QVERIFY(ui.Idle());
    }

    void theHelpWindowOpensBesideTheMainWindowWhereThereIsRoom() {
        struct Case {
            double scale;
            QPoint at;
            const char* where;
        };
        // At the left edge there is room on the right, and at x = 1000 only on the left. At 2.5
        // the main window leaves too little on either side, so the help has to overlap it.
        for (const Case& c : {Case{1.0, {0, 0}, "right"}, Case{1.0, {1000, 0}, "left"}, Case{2.5, {0, 0}, "over"}}) {
            UiFixture ui;
            ui.StartUp();
            ResizeTo(ui, ui.window->WindowSizeAt(c.scale));
            ui.window->move(c.at);
            // Waits for the frame's corner, since the help's place is judged against the main
            // window's frame and not its inner area.
            QTRY_COMPARE(ui.window->frameGeometry().topLeft(), c.at);
            ui.Choose("helpMenu", "rules");
            QWidget* help = ui.host.Help();
            QVERIFY(help && help->isVisible());
            const QRect main = ui.window->frameGeometry();
            const QRect shown = help->frameGeometry();
            QVERIFY2(help->screen()->availableGeometry().contains(shown), c.where);
            QVERIFY2(shown.height() <= main.height(), c.where);
            // The string_view compares the characters; == on two plain char pointers would compare
            // addresses.
            if (std::string_view(c.where) == "right") QVERIFY(shown.left() > main.right());
            if (std::string_view(c.where) == "left") QVERIFY(shown.right() < main.left());
            if (std::string_view(c.where) == "over") QVERIFY(shown.intersects(main));
            QVERIFY(help->maximumSize().width() > help->minimumSize().width());
            ui.Choose("gameMenu", "exit");
        }
    }
};

// Supplies main, which creates the application and runs the slots. The moc file is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
