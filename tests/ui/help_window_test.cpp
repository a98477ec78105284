// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its pictures, drawn by the build, the search with Ctrl+F, the zoom, and the
// files it refuses to read.

#include <sys/stat.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <filesystem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QFileInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "storage/help_file.h"
#include "ui/help_window.h"
#include "ui/style.h"

namespace zendrix::ui {

namespace {

// Every picture the document names, in its order.
QStringList PictureNames(const QTextDocument& document) {
    // A picture sits in the text as a fragment whose character format is an image format, so the
    // walk goes through each block's fragments. A name is kept as the document writes it, such as
    // help/figure.png, and one used in two places is listed twice.
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) names << format.toImageFormat().name();
        }
    }
    return names;
}

// The width of each picture the document shows, in its order.
QList<qreal> PictureWidths(const QTextDocument& document) {
    QList<qreal> widths;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // This is the width set in the picture's format, not the size of the image file, so it
            // changes when the window rescales the document. A format without a width gives 0.
            if (format.isImageFormat()) widths << format.toImageFormat().width();
        }
    }
    return widths;
}

// How many tables deep the frame's deepest table lies.
int TableDepth(QTextFrame* frame) {
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames()) {
        // A nested table is a child frame of the table around it. Only tables add to the depth;
        // other frames pass on what they hold. For a table inside a table, the inner one gives 0 +
        // 1, the outer one 1 + 1, so the root frame returns 2.
        deepest = std::max(deepest, TableDepth(child) + (qobject_cast<QTextTable*>(child) ? 1 : 0));
    }
    return deepest;
}

// The macro has to be a string literal, because it is joined to the slash at compile time.
QString Attack(const char* name) { return QStringLiteral(ZENDRIX_HELP_ATTACKS "/") + QString::fromUtf8(name); }

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row. Each test builds its own window without a
// parent, so nothing loaded, searched or zoomed carries over to the next.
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
        // Compared as sets, so order and repeats don't matter, but a picture missing from the help
        // or added to it without being listed here fails the test.
        QCOMPARE(QSet<QString>(names.begin(), names.end()), expected);
        for (const QString& name : names) {
            const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
            // Data that is empty or can't be decoded gives a null image, so this proves both that
            // the file was found and that it holds a picture.
            QVERIFY2(!QImage::fromData(data.toByteArray()).isNull(), qPrintable(name));
        }
    }

    // Each look shows the pictures drawn in it: the light and the dark look's own files, the
    // classic look's beside the help file.
    void eachLookShowsItsOwnPictures_data() {
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("folder");
        QTest::newRow("classic") << static_cast<int>(BoardLook::Classic) << QStringLiteral("help/");
        QTest::newRow("light") << static_cast<int>(BoardLook::Light) << QStringLiteral("help/light/");
        QTest::newRow("dark") << static_cast<int>(BoardLook::Dark) << QStringLiteral("help/dark/");
    }
    void eachLookShowsItsOwnPictures() {
        QFETCH(int, look);
        QFETCH(QString, folder);
        // The look is set before the window is built, so the window is made and the page loaded
        // under it.
        ShowLook(static_cast<BoardLook>(look));
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        auto* browser = help.findChild<QTextBrowser*>();
        const QString helpFolder = QFileInfo(QStringLiteral(ZENDRIX_HELP_FILE)).absolutePath() + QLatin1Char('/');
        for (const char* picture : {"figure.png", "hint.png"}) {
            QFile drawn(helpFolder + folder + QLatin1String(picture));
            QVERIFY2(drawn.open(QIODevice::ReadOnly), qPrintable(drawn.fileName()));
            // The name asked for is the same in every look; only the file behind it differs. In
            // the dark row help/figure.png must return the bytes of help/dark/figure.png.
            const QVariant shown = browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("help/") + QLatin1String(picture)));
            QVERIFY2(shown.toByteArray() == drawn.readAll(), picture);
        }
        // The look is not held by the window and would stay for the tests that follow.
        ShowLook(BoardLook::Classic);
    }

    void ctrlFFindsTextForwardAndBackAndSaysWhenNothingMatches() {
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        help.show();
        // A field reports the focus only while its window is active, so being exposed would not be
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&help));
        auto* browser = help.findChild<QTextBrowser*>();
        auto* field = help.findChild<QLineEdit*>(QStringLiteral("findField"));
        QVERIFY(!field->isVisible());

        QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->isVisible() && field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("mirror"));
        // No Return has been pressed yet: the search runs while the text is typed. The case is
        // levelled because a match may be written with a capital.
        QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("mirror"));
        const int first = browser->textCursor().position();
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(browser->textCursor().position() > first);
        QTest::keyClick(field, Qt::Key_Return, Qt::ShiftModifier);
        // Going back selects the earlier match with the cursor at the same end as before, so the
        // positions can be compared directly.
        QCOMPARE(browser->textCursor().position(), first);

        QTest::keyClicks(field, QStringLiteral("xyzzy"));
        const QList<QLabel*> labels = help.findChildren<QLabel*>();
        // The label is looked for by its text and must be visible, since a hidden one tells the
        // reader nothing.
        const bool saysNotFound = std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->isVisible() && label->text() == QStringLiteral("Not found");
        });
        QVERIFY(saysNotFound);
    }

    // A file that cannot be a help file is refused at once, with its name and why; the
    // message's first line stays "Error executing WINHELP!" (see the game's tests).
    void refusesWhatCannotServeAsHelp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.HLP" << "No such file or directory";
        QTest::newRow("folder") << "folder.HLP" << "it is a directory, not a regular file";
        QTest::newRow("named pipe") << "pipe.HLP" << "it is not a regular file";
        QTest::newRow("link to /dev/zero") << "zero.HLP" << "it is not a regular file";
        QTest::newRow("65 MB") << "large.HLP" << "it is 68157440 bytes, more than the 1048576 the help shows";
    }
    void refusesWhatCannotServeAsHelp() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        std::filesystem::create_directory(folder / "folder.HLP");
        // Opening a pipe for reading normally waits until someone writes to it, and nobody does
        // here, so Load has to find out the file's kind without such an open.
        QVERIFY(::mkfifo((folder / "pipe.HLP").c_str(), 0600) == 0);
        // The link leads to a device that never ends. The expected reason is about the link's
        // target, not the link.
        std::filesystem::create_symlink("/dev/zero", folder / "zero.HLP");
        QFile large(dir.filePath(QStringLiteral("large.HLP")));
        // 65 << 20 is 65 * 1048576 = 68157440, the size the expected message names.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(std::int64_t{65} << 20));
        large.close();

        HelpWindow help(nullptr);
        const std::filesystem::path file = folder / name.toStdString();
        const HelpResult loaded = help.Load(file);
        QVERIFY(!loaded.reached);
        // The problem starts with the path just as it was given to Load, then a colon and the
        // reason.
        QCOMPARE(QString::fromStdString(loaded.problem), QString::fromStdString(file.string()) + ": " + reason);
    }

    // Pictures that are no regular files or lie outside the help's folder are not read: the page
    // shows without them, at once.
    void readsPicturesOnlyFromRegularFilesInTheHelpFolder() {
        QTemporaryDir dir;
        const std::filesystem::path folder = dir.path().toStdString();
        std::filesystem::create_directories(folder / "page" / "help");
        std::filesystem::copy_file(Attack("odd_pictures.HLP").toStdString(), folder / "page" / "odd.HLP");
        QVERIFY(::mkfifo((folder / "page" / "help" / "pipe.png").c_str(), 0600) == 0);
        std::filesystem::create_symlink("/dev/zero", folder / "page" / "help" / "zero.png");
        QImage picture(4, 3, QImage::Format_RGB32);
        // A new QImage of a given size has undefined pixels until it is filled.
        picture.fill(Qt::red);
        QVERIFY(picture.save(QString::fromStdString((folder / "outside.png").string())));
        // The same valid picture is saved inside and outside the page's folder, so only its place
        // can explain why one is shown and the other is not.
        QVERIFY(picture.save(QString::fromStdString((folder / "page" / "help" / "real.png").string())));

        HelpWindow help(nullptr);
        QVERIFY(help.Load(folder / "page" / "odd.HLP"));
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        auto* browser = help.findChild<QTextBrowser*>();
        for (const QString& name : PictureNames(*browser->document())) {
            const bool real = name == QStringLiteral("help/real.png");
            const QVariant data = browser->loadResource(QTextDocument::ImageResource, QUrl(name));
            QCOMPARE(QImage::fromData(data.toByteArray()).isNull(), !real);
        }
    }

    // Thousands of nested tables in a few kilobytes would keep the view laying out for long;
    // the page keeps its text, in tables no deeper than the limit.
    void flattensMarkupNestedTooDeep() {
        HelpWindow help(nullptr);
        QVERIFY(help.Load(Attack("nested_tables.HLP").toStdString()));
        auto* browser = help.findChild<QTextBrowser*>();
        QVERIFY(browser->toPlainText().contains(QStringLiteral("deep")));
        // The depth is checked before the window is shown, as the limit must already hold when the
        // view lays the page out.
        QVERIFY(TableDepth(browser->document()->rootFrame()) <= kHelpTableNestingLimit);
        help.show();
        QVERIFY(QTest::qWaitForWindowExposed(&help));
    }

    void escapeClosesTheFindBarThenTheWindow() {
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        help.show();
        QVERIFY(QTest::qWaitForWindowActive(&help));
        auto* findBar = help.findChild<QWidget*>(QStringLiteral("findBar"));
        auto* field = help.findChild<QLineEdit*>(QStringLiteral("findField"));
        QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(field->hasFocus());
        // The first Escape goes to the field: it hides the bar, leaves the window open and must
        // move the focus out of the hidden field.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!findBar->isVisible());
        QVERIFY(help.isVisible());
        QVERIFY(!field->hasFocus());
        // Sent to whichever widget took over the focus, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help.isVisible());
    }

    // Beside a window at twice its size, the page, its pictures and the find bar read twice as large.
    void besideAZoomedWindowEverythingIsAtItsScale() {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        auto* browser = help.findChild<QTextBrowser*>();
        // Taken before PlaceBeside, which rescales the pictures along with the fonts.
        const QList<qreal> natural = PictureWidths(*browser->document());
        help.PlaceBeside(&window, 2.0);
        const qreal twice = QApplication::font().pointSizeF() * 2;
        QCOMPARE(browser->font().pointSizeF(), twice);
        QCOMPARE(help.findChild<QLineEdit*>(QStringLiteral("findField"))->font().pointSizeF(), twice);
        QCOMPARE(help.findChild<QLabel*>(QStringLiteral("findCaption"))->font().pointSizeF(), twice);
        QCOMPARE(PictureWidths(*browser->document()).front(), natural.front() * 2);
    }

    void picturesFollowTheZoom() {
        HelpWindow help(nullptr);
        QVERIFY(help.Load(ZENDRIX_HELP_FILE));
        auto* browser = help.findChild<QTextBrowser*>();
        const QList<qreal> natural = PictureWidths(*browser->document());
        QVERIFY(!natural.isEmpty() && natural.front() > 0);
        QFont twice = browser->font();
        twice.setPointSizeF(QApplication::font().pointSizeF() * 2);
        // The font is set on the browser itself, without PlaceBeside, so the pictures must follow
        // any change of the font and not just the window's own scaling.
        browser->setFont(twice);
        QList<qreal> zoomed = PictureWidths(*browser->document());
        QCOMPARE(zoomed.size(), natural.size());
        for (qsizetype i = 0; i < natural.size(); ++i) QCOMPARE(zoomed[i], natural[i] * 2);
        // Zooming out takes whole points off the size, here the application's size without its
        // fraction. From 9.5 points, doubled to 19, it takes 9 and leaves 10, about 5% above the
        // natural size; hence the tolerance of a tenth below.
        browser->zoomOut(static_cast<int>(QApplication::font().pointSizeF()));
        zoomed = PictureWidths(*browser->document());
        for (qsizetype i = 0; i < natural.size(); ++i) QVERIFY(qAbs(zoomed[i] - natural[i]) < natural[i] * 0.1);
    }
};

}  // namespace zendrix::ui

// Creates the QApplication that widgets need, then runs the slots. The class has Q_OBJECT in a
// source file, so its generated moc code is included after it.
QTEST_MAIN(zendrix::ui::HelpWindowTest)
#include "help_window_test.moc"
