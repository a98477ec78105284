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
#include "game/present/texts.h"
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

// The window fitted whole again at its scale: to another size and back, for the scale follows the
// window's size alone. Says what kept it from coming back.
QStringList FitWholeAgain(UiFixture& ui) {
    const double scale = ui.window->twips().Scale();
    QStringList problems;
    const QSize size = ui.window->size();
    ui.window->resize(ui.window->WindowSizeAt(scale > 1.2 ? 1.0 : 1.5));
    if (!QTest::qWaitFor([&] { return std::abs(ui.window->twips().Scale() - scale) > 0.1; }))
        problems << QStringLiteral("no other scale");
    ui.window->resize(size);
    if (!QTest::qWaitFor([&] { return std::abs(ui.window->twips().Scale() - scale) < 1e-9; }))
        problems << QStringLiteral("the scale did not come back");
    return problems;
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
    QStringList apart = FitWholeAgain(ui);
    for (const auto& [name, place] : places()) {
        const auto there = synced.find(name);
        if (there == synced.end() || there->second != place)
            apart << QStringLiteral("%1 fitted whole at (%2,%3) %4x%5").arg(name).arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    }
    return apart;
}

// Where a label prints its text, in its parent's pixels, as its font wraps it in its room.
QRect PrintedText(const QLabel* label) {
    const QRect room = label->contentsRect().translated(label->pos());
    return label->fontMetrics().boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, label->text());
}

// The hint's line prints its whole text inside its box, and its box lies inside the comment's, under
// the comment's text: clear of that text, of the comment box's frame (drawn around the box) and
// of the buttons below; the comment still prints whole. A hidden line has nothing to show.
QStringList HintLineFaults(const UiFixture& ui) {
    const auto* hint = ui.Find<QLabel>("hintLine");
    const auto* comment = ui.Find<QLabel>("commentLine");
    if (!hint->isVisible()) return {};
    QStringList faults;
    const QString texts = QStringLiteral(" (comment \"%1\", hint \"%2\")").arg(comment->text(), hint->text());
    const QRect box = hint->contentsRect().translated(hint->pos());
    const QRect hintText = PrintedText(hint);
    if (!box.contains(hintText))
        faults << QStringLiteral("the hint's text %1x%2 leaves its room %3x%4").arg(hintText.width()).arg(hintText.height()).arg(box.width()).arg(box.height()) + texts;
    if (!comment->geometry().contains(hint->geometry())) faults << QStringLiteral("the hint's line leaves the comment's box") + texts;
    if (PrintedText(comment).bottom() >= box.top()) faults << QStringLiteral("the hint's line covers the comment's text") + texts;
    if (!comment->contentsRect().translated(comment->pos()).contains(PrintedText(comment)))
        faults << QStringLiteral("the comment's text leaves its box") + texts;
    return faults;
}

// The texts whose wrapped lines are tallest at the label's width in the font of its window's
// labels, the tallest first.
QStringList Tallest(const QLabel* label, const std::vector<std::string>& texts, int count) {
    QStringList tallest;
    for (const std::string& text : texts) tallest << QString::fromStdString(text);
    const QRect room(0, 0, label->contentsRect().width(), 10000);
    const QFontMetrics metrics(label->parentWidget()->font());
    const auto height = [&](const QString& text) { return metrics.boundingRect(room, Qt::TextWordWrap, text).height(); };
    std::stable_sort(tallest.begin(), tallest.end(), [&](const QString& a, const QString& b) { return height(a) > height(b); });
    return tallest.mid(0, count);
}

// Every comment a player's turn can show beside a hint.
std::vector<std::string> TurnComments() {
    std::vector<std::string> comments;
    for (text::Message comment : {text::kSelectOrMatch, text::kMoveRedStick, text::kMatchOrPass, text::kMoveUndone, text::kNoMatch})
        comments.emplace_back(comment);
    for (bool moved : {false, true}) comments.emplace_back(text::ComputerMatched(moved));
    for (text::Message remark : {text::kCouldNotMatch, text::kTookACard}) {
        for (int cards = 1; cards <= 56; ++cards) comments.push_back(text::ComputerTookCard(remark, text::Taunt(cards)));
    }
    return comments;
}

// Every text the hint's line can show.
std::vector<std::string> HintTexts() {
    std::vector<std::string> hints{std::string(text::kHintFindsNoMove), std::string(text::kHintFindsNoTurn),
                                   std::string(text::kHintRotateFirst)};
    for (std::optional<Mirror> mirror : {std::optional<Mirror>(), std::optional(Mirror::TopBottom), std::optional(Mirror::LeftRight)}) {
        for (int turns = 0; turns < 4; ++turns) {
            for (int card = 0; card < kCardRowSize; ++card) {
                hints.push_back(text::HintMoveStick(mirror, turns, card));
                hints.push_back(text::HintWithoutMove(mirror, turns, card, true));
                hints.push_back(text::HintWithoutMove(mirror, turns, card, false));
            }
        }
    }
    return hints;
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

    // A text under another in that one's box: it takes the room under the upper text, and where
    // its smallest font is still too large the upper text's font shrinks too; hidden, it gives the
    // upper text its font back.
    void aTextUnderAnotherFitsTheRoomItsTextLeaves() {
        QWidget parent;
        QLabel upper(&parent), lower(&parent);
        for (QLabel* label : {&upper, &lower}) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        QFont font = parent.font();
        font.setPointSizeF(10);
        upper.setFont(font);
        lower.setFont(font);
        upper.setGeometry(0, 0, 140, 90);
        upper.setText(QStringLiteral("Ich habe keine passende Form gefunden, also ziehe ich eine Karte."));
        lower.setText(QStringLiteral("Bewege das markierte Stäbchen, dann drehe die Figur eine halbe Runde: Sie zeigt deine "
                                     "erste Karte."));
        const auto printed = [](const QLabel& label) {
            return label.fontMetrics().boundingRect(label.geometry(), Qt::TextWordWrap, label.text());
        };
        PlaceUnderText(lower, upper, font, 4);
        QVERIFY(upper.geometry().contains(lower.geometry()));
        QVERIFY(lower.geometry().contains(printed(lower)));
        QVERIFY(printed(upper).bottom() + 4 <= lower.geometry().top());
        QVERIFY(upper.font().pointSizeF() < 10);
        lower.hide();
        PlaceUnderText(lower, upper, font, 4);
        QCOMPARE(upper.font().pointSizeF(), 10.0);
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
        // Today's deal, the longer of the deal's captions, with eight digits.
        ui.Choose("gameMenu", "todaysDeal");
        QVERIFY(ui.Idle());
        QVERIFY(ui.game->round().todaysDeal);
        EXPECT_NONE(CutTexts(ui.window.get()));
        // The hint's line under the comment line, as long as the deal makes it.
        ui.Choose("gameMenu", "hint");
        QVERIFY(ui.Idle());
        QVERIFY(ui.Find<QLabel>("hintLine")->isVisible());
        EXPECT_NONE(CutTexts(ui.window.get()));
        EXPECT_NONE(HintLineFaults(ui));
        EXPECT_NONE(FittedApartFromAWholeFit(ui));
        QVERIFY(ui.MoveAStick() >= 0);
        EXPECT_NONE(CutTexts(ui.window.get()));
        EXPECT_NONE(HintLineFaults(ui));
        EXPECT_NONE(FittedApartFromAWholeFit(ui));
        // The computer's watched turn shows its counters.
        ui.ClickButton("pass");
        QTRY_VERIFY(ui.Find<QLabel>("flipsCaption")->isVisible());
        EXPECT_NONE(CutTexts(ui.window.get()));
        ui.window->close();  // Exit, which ends the turn's flow
        QTRY_VERIFY(ui.host.Ended());
    }

    // The tallest hints under the tallest comments of a player's turn, at every zoom step: the
    // window fitted whole again with those texts on show.
    void theLongestHintsFitUnderTheLongestComments_data() {
        QTest::addColumn<double>("scale");
        for (double scale : kZoomSteps) QTest::addRow("scale %.2f", scale) << scale;
    }
    void theLongestHintsFitUnderTheLongestComments() {
        QFETCH(double, scale);
        UiFixture ui;
        ui.StartUp();
        // The scale follows the window's size, which may be larger than the screen here.
        ui.window->resize(ui.window->WindowSizeAt(scale));
        QVERIFY(QTest::qWaitFor([&] { return std::abs(ui.window->twips().Scale() - scale) < 0.01; }));
        ui.Deal();
        ui.Choose("gameMenu", "hint");
        QVERIFY(ui.Idle());
        auto* comment = ui.Find<QLabel>("commentLine");
        auto* hint = ui.Find<QLabel>("hintLine");
        QVERIFY(hint->isVisible());
        QStringList faults;
        for (const QString& commentText : Tallest(comment, TurnComments(), 3)) {
            for (const QString& hintText : Tallest(hint, HintTexts(), 3)) {
                comment->setText(commentText);
                hint->setText(hintText);
                faults << FitWholeAgain(ui) << HintLineFaults(ui);
            }
        }
        EXPECT_NONE(faults);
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

    // A win against the Beginner: no top ten, and the result says why in its longest line.
    void theResultOfAWinAgainstTheBeginnerFits_data() { init_data(); }
    void theResultOfAWinAgainstTheBeginnerFits() {
        QFETCH(int, zoomSteps);
        UiFixture ui(ProfileKeys{{"Computer", "Beginner"}});
        ui.StartUp();
        Zoom(ui, zoomSteps);
        ui.Deal();
        QVERIFY(ui.WinWithMatches(3));
        QStringList cut;
        QVERIFY(CheckWhenOpen<ResultDialog>(cut));
        EXPECT_NONE(cut);
    }

    // A lost game: the result at once.
    void theResultOfALossFits_data() { init_data(); }
    void theResultOfALossFits() {
        QFETCH(int, zoomSteps);
        UiFixture ui;
        ui.StartUp();
        Zoom(ui, zoomSteps);
        ui.Deal();
        ui.LoseAfterACard();
        QStringList cut;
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
