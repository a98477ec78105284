// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at other sizes than the layout's: controls, clicks, zoom keys, the remembered
// size, and the windows that open over it.
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QPaintEvent>
#include <cmath>
#include <map>
#include <fstream>
#include <sstream>

#include "game/figure_builders.h"
#include "ui/about.h"
#include "ui/help_window.h"
#include "ui/result_dialog.h"
#include "ui/statistics_dialog.h"
#include "ui/style.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window's size for the layout at this scale, its menu bar included.
QSize WindowSizeAt(const UiFixture& ui, double scale) {
    const Twips scaled = Twips::Screen().Scaled(scale);
    return {scaled.ToPixels(kClientWidth),
            scaled.ToPixels(kClientHeight) + ui.window->menuBar()->sizeHint().height()};
}

void ResizeTo(UiFixture& ui, QSize size) {
    ui.window->resize(size);
    QTRY_COMPARE(ui.window->size(), size);
}

QPoint Centre(const QRect& rect) { return rect.center(); }

// The area each widget repaints, summed over the paint events it gets.
class PaintAreas : public QObject {
public:
    std::map<QObject*, long> area;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRect rect = static_cast<QPaintEvent*>(event)->rect();
            area[watched] += static_cast<long>(rect.width()) * rect.height();
        }
        return false;
    }
};

}  // namespace

class ScalingTest : public QObject {
    Q_OBJECT
private slots:
    void theControlsScaleTogetherWithTheWindow() {
        UiFixture ui;
        ui.StartUp();
        for (double scale : {1.0, 1.5, 2.0}) {
            ResizeTo(ui, WindowSizeAt(ui, scale));
            QVERIFY2(std::abs(ui.window->twips().Scale() - scale) < 0.01, qPrintable(QString::number(scale)));
            const Twips expected = Twips::Screen().Scaled(ui.window->twips().Scale());
            QCOMPARE(ui.window->board()->size(), QSize(expected.ToPixels(kClientWidth), expected.ToPixels(kClientHeight)));
            QCOMPARE(ui.Find<QPushButton>("rotate")->geometry(), expected.ToPixels(5355, 4050, 705, 435));
            QCOMPARE(ui.Find<QLabel>("commentLine")->geometry(), expected.ToPixels(5355, 2580, 2175, 1245));
            QCOMPARE(ui.Find<QLabel>("deckCount")->geometry(), expected.ToPixels(1635, 285, 300, 285));
            QVERIFY(std::abs(ui.Find<QLabel>("commentLine")->font().pointSizeF() - kLayoutPoints * scale) < 0.1);
            QVERIFY(std::abs(ui.Find<QPushButton>("pass")->font().pointSizeF() - kLayoutPoints * scale) < 0.1);
        }
    }

    void theCardRowScalesWithTheDeal() {
        UiFixture ui;
        ui.StartUp();
        ResizeTo(ui, WindowSizeAt(ui, 1.5));
        ui.Deal();
        const CardPicture& first = ui.game->screen().cardRow[0];
        const Twips expected = Twips::Screen().Scaled(ui.window->twips().Scale());
        QCOMPARE(ui.Card(0)->geometry(), expected.ToPixels(first.left, first.top, first.width, first.height));
        ResizeTo(ui, WindowSizeAt(ui, 1.0));
        QCOMPARE(ui.Card(0)->geometry(), Twips::Screen().ToPixels(first.left, first.top, first.width, first.height));
    }

    // A click lands where the board draws: the pixel of a twip position at the window's scale.
    void clicksMapBackThroughTheScale() {
        for (double scale : {1.5, 2.0}) {
            UiFixture ui;
            ui.StartUp();
            ResizeTo(ui, WindowSizeAt(ui, scale));
            ui.Deal();
            SavedGame position = ui.game->Position();
            position.BoardFigure = zendrix::testing::StraightRowAt(1000, 2000);
            ui.Restore(position);
            const double pixelsPerTwip = ui.window->screen()->logicalDotsPerInch() / 1440.0 * scale;
            const auto pixel = [pixelsPerTwip](double x, double y) {
                return QPoint(static_cast<int>(std::lround(x * pixelsPerTwip)), static_cast<int>(std::lround(y * pixelsPerTwip)));
            };
            QTest::mouseClick(ui.window->board(), Qt::LeftButton, {}, pixel(1250, 2000));
            QCOMPARE(ui.game->SelectedStick(), 0);
            QCOMPARE(ui.game->screen().sticks[0].colour, kRed);
            QTest::mouseClick(ui.window->board(), Qt::LeftButton, {}, pixel(3560, 2250));
            QCOMPARE(ui.game->SelectedStick(), kNoStick);
            QCOMPARE(ui.game->board().Sticks()[0], (FigureRow{3500, 3500, 2000, 2500}));
        }
    }

    void spareSpaceIsTheWindowsGreyWithTheContentCentred() {
        UiFixture ui;
        ui.StartUp();
        const QSize tall = WindowSizeAt(ui, 1.5);
        ResizeTo(ui, QSize(tall.width() + 300, tall.height()));
        QVERIFY(std::abs(ui.window->twips().Scale() - 1.5) < 0.01);
        QWidget* surround = ui.window->centralWidget();
        const QRect board = ui.window->board()->geometry();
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
        ResizeTo(ui, WindowSizeAt(ui, 2.5));
        QTest::qWait(50);
        PaintAreas paints;
        for (QWidget* widget : ui.window->findChildren<QWidget*>()) widget->installEventFilter(&paints);
        ui.game->ParadeStep();
        ui.window->SyncFromGame();
        QTest::qWait(50);
        const long boardArea = static_cast<long>(ui.window->board()->width()) * ui.window->board()->height();
        QVERIFY(paints.area[ui.window->board()] < boardArea / 10);

        ui.Deal();
        QLabel* clock = ui.Find<QLabel>("playClock");
        QTest::qWait(50);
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

    void theZoomKeysStepTheScaleAndCtrl0GoesBackToTheLayoutsSize() {
        UiFixture ui;
        ui.StartUp();
        ResizeTo(ui, WindowSizeAt(ui, 1.0));
        ui.window->activateWindow();
        QTest::keyClick(ui.window.get(), Qt::Key_Plus, Qt::ControlModifier);
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 1.25) < 0.01);
        QTest::keyClick(ui.window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 1.0) < 0.01);
        QTest::keyClick(ui.window.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTRY_COMPARE(ui.window->size(), WindowSizeAt(ui, 1.0));  // never below the layout's size
        ResizeTo(ui, WindowSizeAt(ui, 1.5));
        QTest::keyClick(ui.window.get(), Qt::Key_0, Qt::ControlModifier);
        QTRY_COMPARE(ui.window->size(), WindowSizeAt(ui, 1.0));
        QVERIFY(std::abs(ui.window->twips().Scale() - 1.0) < 0.01);
    }

    void theSizeIsRememberedUnderOneNewKey() {
        {
            UiFixture ui;
            ui.StartUp();
            const std::string before = FileText(ui.settings);
            ResizeTo(ui, QSize(700, 560));
            ui.window->RememberSize();
            const std::string after = FileText(ui.settings);
            const std::string line = "WindowSize=700x560\n";
            const std::size_t at = after.find(line);
            QVERIFY(at != std::string::npos);
            QCOMPARE(after.substr(0, at) + after.substr(at + line.size()), before);
            const std::size_t section = after.find("[Zendrix]");
            QVERIFY(section < at && after.find('[', section + 1) > at);
        }
        UiFixture ui(ProfileKeys{{"WindowSize", "700x560"}});
        ui.StartUp();
        QCOMPARE(ui.window->size(), QSize(700, 560));
        const std::string unchanged = FileText(ui.settings);
        ui.window->RememberSize();
        QCOMPARE(FileText(ui.settings), unchanged);
    }

    // On the 1600 x 1200 screen the tests run on.
    void aFirstStartTakesTwoThirdsOfTheScreensHeight() {
        UiFixture ui;
        ui.StartUp();
        const QRect area = ui.window->screen()->availableGeometry();
        QCOMPARE(area.size(), QSize(1600, 1200));
        QVERIFY(std::abs(ui.window->height() - 800) <= 2);
        QVERIFY(ui.window->twips().Scale() > 1.9);
        QCOMPARE(ui.window->board()->width(), ui.window->centralWidget()->width());
    }

    void anOddRememberedSizeFallsBackToTheFirstStartsSize() {
        UiFixture first;
        first.StartUp();
        const QSize firstStart = first.window->size();
        for (const char* odd : {"", "huge", "0x0", "700x", "-700x560", "700x560x3"}) {
            UiFixture ui(ProfileKeys{{"WindowSize", odd}});
            ui.StartUp();
            QCOMPARE(ui.window->size(), firstStart);
        }
        UiFixture tooLarge(ProfileKeys{{"WindowSize", "5000x4000"}});
        tooLarge.StartUp();
        QVERIFY(tooLarge.window->screen()->availableGeometry().contains(tooLarge.window->frameGeometry()));
    }

    void theDialogsOpenAtTheWindowsScaleCentredOnIt() {
        UiFixture ui;
        ui.StartUp();
        ResizeTo(ui, WindowSizeAt(ui, 1.5));
        ui.game->OpenAbout();
        FormAbout* about = nullptr;
        QTRY_VERIFY((about = qobject_cast<FormAbout*>(QApplication::activeModalWidget())) != nullptr);
        QCOMPARE(about->size(), QSize(ui.window->twips().ToPixels(6852), ui.window->twips().ToPixels(5496)));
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
            ResizeTo(ui, WindowSizeAt(ui, 1.5));
            QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 1.5) < 0.01);
            std::unique_ptr<QDialog> dialog;
            if (kind == Dialog::Statistics) {
                dialog = std::make_unique<FormStatistics>(*ui.game, ui.window.get(), ui.window->twips());
            } else {
                dialog = std::make_unique<FormResult>(*ui.game, ui.window.get(), ui.window->twips());
            }
            const auto& scaled = static_cast<GameDialog&>(*dialog);
            QVERIFY(std::abs(scaled.twips().Scale() - 1.5) < 0.01);
            QVERIFY(std::abs(dialog->font().pointSizeF() - kLayoutPoints * 1.5) < 0.1);
            QCOMPARE(dialog->layout()->contentsMargins().left(), ui.window->twips().ToPixels(180));
            const QSize unscaled =
                kind == Dialog::Statistics
                    ? FormStatistics(*ui.game, nullptr, Twips::Screen()).size()
                    : FormResult(*ui.game, nullptr, Twips::Screen()).size();
            QVERIFY(dialog->width() > unscaled.width() * 1.3);
            QVERIFY(dialog->height() > unscaled.height() * 1.3);
        }
    }

    // "End the current game?" over a window at twice the layout's size.
    void aMessageBoxTakesTheWindowsScale() {
        UiFixture ui;
        ui.StartUp();
        ResizeTo(ui, WindowSizeAt(ui, 2.0));
        QTRY_VERIFY(std::abs(ui.window->twips().Scale() - 2.0) < 0.01);
        ui.Deal();
        ui.host.SetMessageHandler({});  // a real box
        ui.Choose("gameMenu", "deal");
        auto* box = UiFixture::WaitForModal<QMessageBox>();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("End the current game?"));
        QCOMPARE(box->font().pointSizeF(), QApplication::font().pointSizeF() * 2.0);
        box->done(QMessageBox::No);
        QVERIFY(ui.Idle());
    }

    void theHelpWindowOpensBesideTheMainWindowWhereThereIsRoom() {
        struct Case {
            double scale;
            QPoint at;
            const char* where;
        };
        for (const Case& c : {Case{1.0, {0, 0}, "right"}, Case{1.0, {1000, 0}, "left"}, Case{2.5, {0, 0}, "over"}}) {
            UiFixture ui;
            ui.StartUp();
            ResizeTo(ui, WindowSizeAt(ui, c.scale));
            ui.window->move(c.at);
            QTRY_COMPARE(ui.window->frameGeometry().topLeft(), c.at);
            ui.Choose("helpMenu", "rules");
            QWidget* help = ui.host.Help();
            QVERIFY(help && help->isVisible());
            const QRect main = ui.window->frameGeometry();
            const QRect shown = help->frameGeometry();
            QVERIFY2(help->screen()->availableGeometry().contains(shown), c.where);
            QVERIFY2(shown.height() <= main.height(), c.where);
            if (std::string_view(c.where) == "right") QVERIFY(shown.left() > main.right());
            if (std::string_view(c.where) == "left") QVERIFY(shown.right() < main.left());
            if (std::string_view(c.where) == "over") QVERIFY(shown.intersects(main));
            QVERIFY(help->maximumSize().width() > help->minimumSize().width());
            ui.Choose("gameMenu", "exit");
        }
    }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
