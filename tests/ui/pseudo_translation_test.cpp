// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game in the test-only pseudo-translation, where every text of the catalogue is its English
// text in brackets: a text the player reads with a letter outside brackets stands outside the
// catalogue. Runs with LANGUAGE=en@pseudo and the build's translations beside the program.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>

#include "core/catalogue.h"
#include "game/present/texts.h"
#include "ui/about_box.h"
#include "ui/help_window.h"
#include "ui/last_move_dialog.h"
#include "ui/qt_text.h"
#include "ui/scores_dialog.h"
#include "ui/splash_window.h"
#include "ui/timer_dialog.h"
#include "ui_fixture.h"

using namespace zendrix;
using namespace zendrix::ui;

namespace {

// No letter stands outside brackets (which nest where a text fills another's placeholder).
bool Translated(const QString& text) {
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'[') ++depth;
        if (c == u']' && depth > 0) --depth;
        if (depth == 0 && c.isLetter()) return false;
    }
    return depth == 0;
}

// Every text the widget and its children show: titles, labels, buttons and tooltips, menus and
// their items. Qt's own message box buttons come from Qt's translations and are not among them.
QStringList UntranslatedTexts(const QWidget* top) {
    QStringList found;
    auto check = [&found](const QString& where, const QString& text) {
        if (!Translated(text)) found << where + QStringLiteral(": \"") + text + QStringLiteral("\"");
    };
    check(top->objectName() + QStringLiteral(" title"), top->windowTitle());
    for (const QLabel* label : top->findChildren<QLabel*>()) {
        if (!label->property(kSystemsOwnWords).toBool()) check(label->objectName(), label->text());
    }
    for (const QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        check(button->objectName(), button->text());
        check(button->objectName() + QStringLiteral(" tooltip"), button->toolTip());
    }
    for (const QMenu* menu : top->findChildren<QMenu*>()) check(menu->objectName(), menu->title());
    // A menu item shows its keys after a tab, in Qt's own key names.
    for (const QAction* action : top->findChildren<QAction*>())
        check(action->objectName(), action->text().section(QLatin1Char('\t'), 0, 0));
    return found;
}

QStringList UntranslatedMessages(const std::vector<MessageBox>& messages) {
    QStringList found;
    for (const MessageBox& box : messages) {
        for (const std::string& text : {box.title, box.text}) {
            if (!Translated(ToQString(text))) found << ToQString(text);
        }
    }
    return found;
}


}  // namespace

class PseudoTranslationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        text::UseSystemLanguage(ZENDRIX_LOCALE_DIR);
        QCOMPARE(QString::fromUtf8(std::string_view(text::kDeal)), QStringLiteral("[&Deal]"));
    }

    void theCheckFindsAnEnglishText() {
        for (const char* english : {"Zendrix", "[Zendrix] - Paused", "OK", "[Timer=[Timer]"}) QVERIFY(!Translated(english));
        for (const char* translated : {"", "12", "00:00:00", "[[Timer=]90]", "[%1 ([Turn]) (R)]"}) QVERIFY(Translated(translated));
    }

    // Start-up, a deal, a stick move and a pass, the computer's turn and a hint.
    void theMainWindowShowsOnlyTheCatalogueThroughATurn() {
        UiFixture ui(ProfileKeys{{"Timer", "300"}});
        ui.StartUp();
        EXPECT_NONE(UntranslatedTexts(ui.window.get()));
        ui.Deal();
        EXPECT_NONE(UntranslatedTexts(ui.window.get()));
        ui.Choose("gameMenu", "hint");
        QVERIFY(ui.Idle());
        EXPECT_NONE(UntranslatedTexts(ui.window.get()));
        QVERIFY(ui.MoveAStick() >= 0);
        EXPECT_NONE(UntranslatedTexts(ui.window.get()));
        ui.ClickButton("pass");
        QVERIFY(ui.Idle());
        EXPECT_NONE(UntranslatedTexts(ui.window.get()));
        ui.Choose("gameMenu", "pause");
        EXPECT_NONE(UntranslatedTexts(ui.window.get()));
        QVERIFY(!ui.messages.empty());
        EXPECT_NONE(UntranslatedMessages(ui.messages));
    }

    void theDialogsAndTheAboutBoxShowOnlyTheCatalogue() {
        UiFixture ui;
        ui.StartUp();
        QStringList untranslated;
        QVERIFY(LookAtEveryMenuDialog(ui, [&](QDialog& dialog) { untranslated << UntranslatedTexts(&dialog); }));
        EXPECT_NONE(untranslated);
        EXPECT_NONE(UntranslatedMessages(ui.messages));
    }

    void theSplashShowsOnlyTheCatalogue() {
        UiFixture ui;
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return ui.LoadMainWindow(); });
        EXPECT_NONE(UntranslatedTexts(&splash));
    }

    void theHelpWindowsTitleIsInTheCatalogue() {
        HelpWindow help(nullptr);
        EXPECT_NONE(UntranslatedTexts(&help));
    }
};

QTEST_MAIN(PseudoTranslationTest)
#include "pseudo_translation_test.moc"
