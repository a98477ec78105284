// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its pictures, drawn by the build, and the search with Ctrl+F.

#include <QApplication>
#include <algorithm>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "ui/help_window.h"

namespace zendrix::ui {

namespace {

// Every picture the document names, in its order.
QStringList PictureNames(const QTextDocument& document) {
    // Walks the text blocks and, inside each, the runs of equal format. A picture is a run whose
    // format is an image format, with the file's name in it. A picture used twice can be listed
    // twice.
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) names << format.toImageFormat().name();
        }
    }
    return names;
}

}  // namespace

// Both tests load the real help file into a window of their own, so they depend on its text and
// pictures: changing the help can call for a change here.
class HelpWindowTest : public QObject {
    Q_OBJECT
private slots:
    void everyPictureItNamesIsDrawnBesideTheHelpFile() {
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        auto* browser = help.findChild<QTextBrowser*>();
        const QStringList names = PictureNames(*browser->document());
        const QSet<QString> expected{"help/figure.png", "help/move.png",          "help/preview.png",
                                     "help/rotate.png", "help/h-flip.png",        "help/v-flip.png",
                                     "help/card.png",   "help/computer-move.png", "help/hint.png"};
        // Compared as sets, so order and repeats don't count. A picture added to the help or taken
        // out of it must be changed in this list too.
        QCOMPARE(QSet<QString>(names.begin(), names.end()), expected);
        for (const QString& name : names) {
            const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
            // A file that can't be found gives no bytes, and bytes that aren't a picture can't be
            // decoded. Either way the image is null, so one check covers both.
            QVERIFY2(!QImage::fromData(data.toByteArray()).isNull(), qPrintable(name));
        }
    }

    void ctrlFFindsTextForwardAndBackAndSaysWhenNothingMatches() {
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        help.show();
        // A field can have the keyboard focus only in an active window, so the focus check below
        // needs this wait.
        QVERIFY(QTest::qWaitForWindowActive(&help));
        auto* browser = help.findChild<QTextBrowser*>();
        auto* field = help.findChild<QLineEdit*>(QStringLiteral("findField"));
        QVERIFY(!field->isVisible());

        QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->isVisible() && field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("mirror"));
        // The search runs while the word is typed, before Enter. Lower case is compared because
        // the help may have the word with a capital.
        QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("mirror"));
        const int first = browser->textCursor().position();
        QTest::keyClick(field, Qt::Key_Return);
        // Enter goes on to a later place, so the help must hold the word at least twice.
        // Shift+Enter then has to come back to the very same position.
        QVERIFY(browser->textCursor().position() > first);
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(browser->textCursor().position(), first);

        // Whether these letters follow the earlier word or replace it, the help has no such text.
        QTest::keyClicks(field, QStringLiteral("xyzzy"));
        const QList<QLabel*> labels = help.findChildren<QLabel*>();
        // Finds the message by its text among all labels. It must also be visible, since a hidden
        // label may hold the words already.
        const bool saysNotFound = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->isVisible() && label->text() == QStringLiteral("Not found");
        });
        QVERIFY(saysNotFound);
    }
};

}  // namespace zendrix::ui

// Stands outside the namespace, because the main function it makes must be global; hence the full
// name of the class.
QTEST_MAIN(zendrix::ui::HelpWindowTest)
#include "help_window_test.moc"
