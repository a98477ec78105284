// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every label and button of every window and dialog shows its whole text, in the language the
// run is given (English, German, French: LANGUAGE, with the build's translations beside the
// program), at the layout's size and zoomed: the text as the widget's font measures it fits the
// widget's box.
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cmath>
#include <map>

#include "core/catalogue.h"
#include "ui/about_box.h"
#include "ui/last_move_dialog.h"
#include "ui/scores_dialog.h"
#include "ui/splash_window.h"
#include "ui/text_fit.h"
#include "ui/timer_dialog.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

QString Describe(const QWidget* widget, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(widget->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

bool Fits(QSize needed, QSize room) { return needed.width() <= room.width() && needed.height() <= room.height(); }

// The room a label prints in and the size its text takes there, wrapped where the label wraps.
std::pair<QSize, QSize> LabelNeeds(const QLabel* label) {
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = Qt::TextShowMnemonic | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(), room.size()), flags, label->text());
    return {needed.size(), room.size()};
}

// A button's text, and its icon with the style's 4 pixels beside it, with the style's margins
// around them, as the style lays a push button out.
QSize ButtonNeeds(const QAbstractButton* button) {
    QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull()) {
        text.rwidth() += button->iconSize().width() + 4;
        text.rheight() = std::max(text.height(), button->iconSize().height());
    }
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return text + QSize(margin + 2 * frame, 2 * frame);
}

QStringList CutTexts(const QWidget* top) {
    QStringList cut;
    for (const QLabel* label : top->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        const auto [needed, room] = LabelNeeds(label);
        if (!Fits(needed, room)) cut << Describe(label, label->text(), needed, room);
    }
    for (const QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty()) continue;
        const QSize needed = ButtonNeeds(button);
        if (!Fits(needed, button->size())) cut << Describe(button, button->text(), needed, button->size());
    }
    return cut;
}

// The access letter of a caption: the one after a single "&".
QChar AccessLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') return caption[i + 1].toLower();
        ++i;
    }
    return {};
}

QStringList Clashes(const QString& where, const QList<QAction*>& items) {
    QStringList clashes;
    std::map<QChar, QString> taken;
    for (const QAction* item : items) {
        if (!item->isVisible() || item->isSeparator()) continue;
        const QString caption = item->text().section(QLatin1Char('\t'), 0, 0);
        const QChar letter = AccessLetter(caption);
        if (letter.isNull()) continue;
        if (const auto [at, added] = taken.emplace(letter, caption); !added) {
            clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, at->second, caption);
        }
    }
    return clashes;
}

template <class T>
bool CheckWhenOpen(QStringList& cut) {
    return WhenOpen<T>([&cut](T* dialog) {
        for (const QString& text : CutTexts(dialog)) cut << dialog->objectName() + QStringLiteral(": ") + text;
    });
}

// The main window at the zoom: the layout's size, then that many steps of Ctrl+Plus.
void Zoom(UiFixture& ui, int steps) {
    for (int k = 0; k < steps; ++k) QTest::keyClick(ui.window.get(), Qt::Key_Plus, Qt::ControlModifier);
}

// Where the syncs of a game left each label against where fitting the whole window again at the
// same scale puts it: a label fitted alone after its text changed takes the place a whole fit
// gives it. Lists the labels that stand apart.
QStringList FittedApartFromAWholeFit(UiFixture& ui) {
    const auto places = [&ui] {
        std::map<QString, QRect> placed;
        for (const QLabel* label : ui.window->findChildren<QLabel*>()) {
            if (label->isVisibleTo(ui.window.get())) placed[label->objectName()] = label->geometry();
        }
        return placed;
    };
    const std::map<QString, QRect> synced = places();
    const double scale = ui.window->twips().Scale();
    QStringList apart;
    // The scale follows the window's size alone: to another size and back is the same scale again.
    const QSize size = ui.window->size();
    ui.window->resize(ui.window->WindowSizeAt(scale > 1.2 ? 1.0 : 1.5));
    if (!QTest::qWaitFor([&] { return std::abs(ui.window->twips().Scale() - scale) > 0.1; }))
        apart << QStringLiteral("no other scale");
    ui.window->resize(size);
    if (!QTest::qWaitFor([&] { return std::abs(ui.window->twips().Scale() - scale) < 1e-9; }))
        apart << QStringLiteral("the scale did not come back");
    for (const auto& [name, place] : places()) {
        const auto there = synced.find(name);
        if (there == synced.end() || there->second != place)
            apart << QStringLiteral("%1 fitted whole at (%2,%3) %4x%5").arg(name).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    }
    return apart;
}

}  // namespace

class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    // The hint's line: a text too long for its box takes a smaller font until it fits, a short one
    // keeps the font it was given.
    void aLongWrappedTextShrinksItsFontToFitItsBox() {
        QLabel label;
        label.setWordWrap(true);
        label.setGeometry(0, 0, 140, 60);
        QFont font = label.font();
        font.setPointSizeF(10);
        const QString longText = QStringLiteral("Bewege das markierte Stäbchen, dann drehe die Figur eine halbe "
                                                "Runde: Sie zeigt deine erste Karte.");
        label.setText(longText);
        const auto height = [&label] {
            return label.fontMetrics().boundingRect(QRect(0, 0, 140, 60), Qt::TextWordWrap, label.text()).height();
        };
        label.setFont(font);
        QVERIFY(height() > 60);
        ShrinkToFit(label, font);
        QVERIFY(label.font().pointSizeF() < 10);
        QVERIFY(label.font().pointSizeF() >= 7);
        QVERIFY(height() <= 60);
        label.setText(QStringLiteral("Kurz."));
        ShrinkToFit(label, font);
        QCOMPARE(label.font().pointSizeF(), 10.0);
    }

    void initTestCase() {
        text::UseSystemLanguage(ZENDRIX_LOCALE_DIR);
        QCOMPARE(QString::fromStdString(text::Language()), qEnvironmentVariable("LANGUAGE"));
    }

    void init_data() {
        QTest::addColumn<int>("zoomSteps");
        QTest::newRow("layout size") << 0;
        QTest::newRow("zoomed twice") << 4;
    }

    void theMainWindowsTextsFitThroughAGame_data() { init_data(); }
    void theMainWindowsTextsFitThroughAGame() {
        QFETCH(int, zoomSteps);
        UiFixture ui(ProfileKeys{{"Timer", "300"}, {"Watch", "Yes"}});
        ui.StartUp();
        Zoom(ui, zoomSteps);
        EXPECT_NONE(CutTexts(ui.window.get()));
        ui.Deal();
        EXPECT_NONE(CutTexts(ui.window.get()));
        // The hint's line under the comment line, as long as the deal makes it.
        ui.Choose("gameMenu", "hint");
        QVERIFY(ui.Idle());
        QVERIFY(ui.Find<QLabel>("hintLine")->isVisible());
        EXPECT_NONE(CutTexts(ui.window.get()));
        EXPECT_NONE(FittedApartFromAWholeFit(ui));
        QVERIFY(ui.MoveAStick() >= 0);
        EXPECT_NONE(CutTexts(ui.window.get()));
        EXPECT_NONE(FittedApartFromAWholeFit(ui));
        // The computer's watched turn shows its counters.
        ui.ClickButton("pass");
        QTRY_VERIFY(ui.Find<QLabel>("flipsCaption")->isVisible());
        EXPECT_NONE(CutTexts(ui.window.get()));
        ui.window->close();  // Exit, which ends the turn's flow
        QTRY_VERIFY(ui.host.Ended());
    }

    void theDialogsAndTheAboutBoxTextsFit_data() { init_data(); }
    void theDialogsAndTheAboutBoxTextsFit() {
        QFETCH(int, zoomSteps);
        UiFixture ui;
        ui.StartUp();
        Zoom(ui, zoomSteps);
        QStringList cut;
        QVERIFY(LookAtEveryMenuDialog(ui, [&](QDialog& dialog) {
            for (const QString& text : CutTexts(&dialog)) cut << dialog.objectName() + QStringLiteral(": ") + text;
        }));
        EXPECT_NONE(cut);
    }

    // A won game: the top ten's entry, then the game's result.
    void theTopTensEntryAndTheResultTextsFit_data() { init_data(); }
    void theTopTensEntryAndTheResultTextsFit() {
        QFETCH(int, zoomSteps);
        UiFixture ui;
        ui.StartUp();
        Zoom(ui, zoomSteps);
        ui.Deal();
        QVERIFY(ui.WinWithMatches(3));
        QStringList cut;
        QVERIFY(CheckWhenOpen<ui::ScoresDialog>(cut));
        QVERIFY(CheckWhenOpen<ResultDialog>(cut));
        EXPECT_NONE(cut);
    }

    // Alt and a letter opens a menu, and a letter then chooses its item: within the menu bar and
    // within each menu no two items share their letter, whichever captions the items show.
    void theMenusAccessLettersDoNotClash() {
        UiFixture ui(ProfileKeys{{"Timer", "300"}});  // a timed game, which may pause
        ui.StartUp();
        ui.Deal();
        QStringList clashes = Clashes(QStringLiteral("menu bar"), ui.window->menuBar()->actions());
        for (const QMenu* menu : ui.window->findChildren<QMenu*>()) clashes << Clashes(menu->title(), menu->actions());
        // The other caption of an item that changes (Pause and Resume, the computer's cards and yours).
        const QString pause = ui.Caption("pause");
        const QString otherHand = ui.Caption("otherHand");
        ui.Choose("gameMenu", "pause");
        ui.Choose("optionsMenu", "otherHand");
        QVERIFY(ui.Caption("pause") != pause);
        QVERIFY(ui.Caption("otherHand") != otherHand);
        for (const QMenu* menu : ui.window->findChildren<QMenu*>()) clashes << Clashes(menu->title(), menu->actions());
        EXPECT_NONE(clashes);
    }

    void theSplashsTextsFit() {
        UiFixture ui;
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return ui.LoadMainWindow(); });
        EXPECT_NONE(CutTexts(&splash));
    }
};

QTEST_MAIN(TextsFitTest)
#include "texts_fit_test.moc"
