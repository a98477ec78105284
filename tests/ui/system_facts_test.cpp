// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The formatting of the About box's platform facts.
#include <QTest>

#include "ui/system_facts.h"

using namespace zendrix;

// Checks how release strings become version numbers, how those and byte counts become text, and
// what the running machine reports. Qt Test runs each slot once per row of the slot named with
// _data added, and the row's columns are fetched by name.
class SystemFactsTest : public QObject {
    Q_OBJECT
private slots:
    // The number is major * 100 + minor, the minor read as a whole number: 6.1 gives 601, not 610.
    void versionNumberFromRelease_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("number");
        QTest::newRow("kernel with build") << "6.1.0-18-amd64" << 601;
        QTest::newRow("windows 3.1") << "3.10" << 310;
        QTest::newRow("two-digit minor") << "5.15.0" << 515;
        QTest::newRow("major only") << "7" << 700;
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        // A minor of 123 would spill into the major's digits (400 + 123 = 523), so it is held at
        // 99.
        QTest::newRow("minor beyond two places") << "4.123" << 499;
    }
    void versionNumberFromRelease() {
        QFETCH(QString, release);
        QFETCH(int, number);
        QCOMPARE(VersionNumberFromRelease(release.toStdString()), number);
    }

    void formatVersion_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("3.10") << 310 << "3.10";
        QTest::newRow("6.01") << 601 << "6.01";
        QTest::newRow("10.00") << 1000 << "10.00";
        // A zero whole part prints no digit, but the decimals keep two places.
        QTest::newRow("no whole part") << 5 << ".05";
        QTest::newRow("zero") << 0 << ".00";
    }
    void formatVersion() {
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatVersion(number)), text);
    }

    void formatFreeMemory_data() {
        // Row values must have exactly the column's type, hence the qulonglong casts below.
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        // 1023 / 1024 rounds down to 0, which prints no digit and leaves the space and unit.
        QTest::newRow("below a kilobyte") << qulonglong(1023) << " KB";
        QTest::newRow("nothing") << qulonglong(0) << " KB";
        QTest::newRow("one kilobyte") << qulonglong(1024) << "1 KB";
        QTest::newRow("three digits") << qulonglong(999 * 1024) << "999 KB";
        QTest::newRow("thousands") << qulonglong(12345678) << "12,056 KB";
        QTest::newRow("millions") << qulonglong(1048576000) << "1,024,000 KB";
    }
    void formatFreeMemory() {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatFreeMemory(bytes)), text);
    }

    void thisSystemIsEnhancedWithACoprocessor() {
        uint32_t flags = GetWinFlags();
        QVERIFY(flags & WF_ENHANCED);
#if defined(__x86_64__) || defined(__i386__)
        QVERIFY(flags & WF_80x87);
#endif
        // The version differs between machines, so only its sign is checked.
        QVERIFY(WindowsVersionNumber() > 0);
    }
};

QTEST_APPLESS_MAIN(SystemFactsTest)
#include "system_facts_test.moc"
