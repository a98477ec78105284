// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's facts about the system: how they are read and formatted.
#include <QTest>

#include "ui/system_facts.h"

using namespace zendrix;

// Feeds fixed strings and byte counts to the functions that turn raw system data into display
// text, then asks the running machine for its own values. Qt Test runs a slot ending in _data
// first and calls the slot of the same base name once per row, so the column names and types there
// must match the QFETCH lines. The parser tests need no particular system, while the last two
// slots depend on the machine they run on.
class SystemFactsTest : public QObject {
    Q_OBJECT
private slots:
    void versionNumberFromRelease_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<int>("number");
        QTest::newRow("kernel with build") << "6.1.0-18-amd64" << 601;
        QTest::newRow("windows 3.1") << "3.10" << 310;
        QTest::newRow("two-digit minor") << "5.15.0" << 515;
        QTest::newRow("major only") << "7" << 700;
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        // The number is major * 100 + minor, with the minor held at 99 so it cannot spill into the
        // major: 4.123 gives 400 + 99 = 499, not 523.
        QTest::newRow("minor beyond two places") << "4.123" << 499;
    }
    void versionNumberFromRelease() {
        QFETCH(QString, release);
        QFETCH(int, number);
        QCOMPARE(VersionNumberFromRelease(release.toStdString()), number);
    }

    // PRETTY_NAME wins wherever it stands in the text; without it the name is NAME, followed by
    // VERSION if there is one.
    void operatingSystemFromOsRelease_data() {
        QTest::addColumn<QString>("osRelease");
        QTest::addColumn<QString>("name");
        QTest::newRow("pretty name in quotes")
            << "NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
            << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("single quotes") << "PRETTY_NAME='Fedora Linux 39'" << "Fedora Linux 39";
        QTest::newRow("no quotes, blanks after") << "PRETTY_NAME=Alpine   \n" << "Alpine";
        QTest::newRow("name and version") << "NAME=Gentoo\nVERSION=2.15\n" << "Gentoo 2.15";
        QTest::newRow("name alone") << "NAME=Gentoo\n" << "Gentoo";
        QTest::newRow("a key that only begins alike") << "PRETTY_NAME_X=no\nNAME=Arch Linux" << "Arch Linux";
        QTest::newRow("nothing") << "" << "";
        // Quotes come off only as a pair, so a single one is kept as the value.
        QTest::newRow("a lone quote") << "PRETTY_NAME=\"" << "\"";
    }
    void operatingSystemFromOsRelease() {
        QFETCH(QString, osRelease);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(OperatingSystemFromOsRelease(osRelease.toStdString())), name);
    }

    void processorFromCpuinfo_data() {
        QTest::addColumn<QString>("cpuinfo");
        QTest::addColumn<QString>("model");
        QTest::newRow("first of several")
            << "processor\t: 0\nmodel name\t: AMD EPYC 7B13 64-Core Processor\nprocessor\t: 1\nmodel name\t: Other\n"
            << "AMD EPYC 7B13 64-Core Processor";
        QTest::newRow("no model name") << "processor\t: 0\nBogoMIPS\t: 48.00\n" << "";
        QTest::newRow("empty") << "" << "";
        // A line counts only with a colon after its key, so this one yields no model.
        QTest::newRow("no colon") << "model name AMD" << "";
    }
    void processorFromCpuinfo() {
        QFETCH(QString, cpuinfo);
        QFETCH(QString, model);
        QCOMPARE(QString::fromStdString(ProcessorFromCpuinfo(cpuinfo.toStdString())), model);
    }

    void windowSystemName_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("name");
        QTest::newRow("xcb") << "xcb" << "X11";
        QTest::newRow("wayland") << "wayland" << "Wayland";
        // A variant of the platform name maps to the same display name; an unknown platform, as in
        // the next row, comes back unchanged.
        QTest::newRow("wayland-egl") << "wayland-egl" << "Wayland";
        QTest::newRow("another") << "offscreen" << "offscreen";
    }
    void windowSystemName() {
        QFETCH(QString, platform);
        QFETCH(QString, name);
        QCOMPARE(QString::fromStdString(WindowSystemName(platform.toStdString())), name);
    }

    void formatFreeMemory_data() {
        QTest::addColumn<qulonglong>("bytes");
        QTest::addColumn<QString>("text");
        // Whole kilobytes are counted, rounding down, and a count of zero prints no digit, which
        // leaves the leading blank before KB.
        QTest::newRow("below a kilobyte") << qulonglong(1023) << " KB";
        QTest::newRow("nothing") << qulonglong(0) << " KB";
        QTest::newRow("one kilobyte") << qulonglong(1024) << "1 KB";
        QTest::newRow("three digits") << qulonglong(999 * 1024) << "999 KB";
        // 12345678 / 1024 is 12056.3, cut to 12056 and grouped in threes.
        QTest::newRow("thousands") << qulonglong(12345678) << "12,056 KB";
        QTest::newRow("millions") << qulonglong(1048576000) << "1,024,000 KB";
    }
    void formatFreeMemory() {
        QFETCH(qulonglong, bytes);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(FormatFreeMemory(bytes)), text);
    }

    // Read from /proc/meminfo through the guarded read: some memory is always free.
    void thisSystemHasFreeMemory() { QVERIFY(FreeMemoryBytes() > 0); }

    // The values differ from machine to machine, so only their presence is checked.
    void thisSystemHasANameAProcessorAndAVersion() {
        QVERIFY(!OperatingSystemName().empty());
        QVERIFY(!ProcessorName().empty());
        QVERIFY(WindowsVersionNumber() > 0);
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(SystemFactsTest)
#include "system_facts_test.moc"
