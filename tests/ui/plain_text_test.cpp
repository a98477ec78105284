// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from files and the command line are shown as they are: a message box or a label that took
// "<img src=a>" for markup would open the file a, and a named pipe there would freeze the window
// (the test's time limit then ends it).
#include <sys/stat.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "ui/splash_window.h"
#include "ui_fixture.h"

namespace zendrix::ui {

namespace {

constexpr const char* kHostile = "<b>12-25-1996</b> <img src=a>";

// Every label of every window open now that would take its text for markup.
QStringList LabelsTakingMarkup() {
    QStringList found;
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label == nullptr || label->textFormat() == Qt::PlainText) continue;
        found << QStringLiteral("%1 in %2").arg(label->objectName(), label->window()->objectName());
    }
    return found;
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(::mkfifo(QDir(folder.path()).filePath(QStringLiteral("a")).toLocal8Bit().constData(), 0600) == 0);
        previous = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void cleanupTestCase() { QDir::setCurrent(previous); }

    void aMessageBoxShowsMarkupAsItIs() {
        QtHost host;
        bool answered = false;
        host.Ask({kHostile, Icon::Information, Buttons::Ok, "Zendrix"}, [&answered](Answer) { answered = true; });
        auto* box = UiFixture::WaitForModal<QMessageBox>();
        QVERIFY(box != nullptr);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QString::fromLatin1(kHostile));
        box->accept();
        QTRY_VERIFY(answered);
    }

    void everyLabelOfEveryWindowShowsItsTextAsItIs() {
        UiFixture ui;
        ui.StartUp();
        SplashWindow splash(*ui.game, [&ui]() -> MainWindow& { return *ui.window; });
        splash.show();
        EXPECT_NONE(LabelsTakingMarkup());
        for (const Dialog dialog :
             {Dialog::About, Dialog::Timer, Dialog::LastMove, Dialog::Scores, Dialog::Statistics, Dialog::Result,
              Dialog::DealNumber}) {
            bool closed = false;
            ui.host.Open(dialog, [&closed](Answer) { closed = true; });
            auto* window = UiFixture::WaitForModal<QDialog>();
            QVERIFY(window != nullptr);
            EXPECT_NONE(LabelsTakingMarkup());
            window->reject();
            QTRY_VERIFY(closed);
        }
    }

private:
    QTemporaryDir folder;
    QString previous;
};

}  // namespace zendrix::ui

QTEST_MAIN(zendrix::ui::PlainTextTest)
#include "plain_text_test.moc"
