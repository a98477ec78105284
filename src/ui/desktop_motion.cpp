// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_motion.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>

#include "core/guarded_file.h"
#include "storage/ini_lines.h"

namespace zendrix::ui {

namespace {

// Finds out whether motion should be reduced, from settings files first and from a background
// program only where they give no answer. The constructor searches the folders in order and stops
// at the first clear answer, yes or no. Otherwise a timer leads to Ask, which starts the program
// and returns at once; the answer lands in reduced_ when the program ends. Until then Reduced()
// says false.
constexpr std::uintmax_t kSettingsLimit = 1 << 20;  // far more than any desktop writes there
constexpr int kAskAfterMilliseconds = 1000;  // off the start-up's path: the first motion comes later
constexpr int kAskMilliseconds = 5000;       // a settings tool that hangs is given up

// The value of a key in an INI-style file, as its desktop's own reader would find it.
std::optional<std::string> IniValue(const QString& file, std::string_view section, std::string_view key) {
    FileRefusal refusal;
    std::optional<std::string> text = ReadGuarded(file.toStdString(), kSettingsLimit, refusal);
    if (!text) return std::nullopt;
    const IniIndex index(std::make_shared<const FileBytes>(*text));
    const std::optional<std::string_view> value = index.Find(section, key);
    // Find gives a view, so the value is copied while the index still lives.
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// Case and surrounding spaces do not count; a word that is none of the four gives nothing, and the
// search goes on.
std::optional<bool> GtkSwitch(const std::string& value) {
    const QString word = QString::fromStdString(value).trimmed().toLower();
    if (word == QLatin1String("false") || word == QLatin1String("0")) return false;
    if (word == QLatin1String("true") || word == QLatin1String("1")) return true;
    return std::nullopt;
}

std::optional<bool> FolderReducesMotion(const QString& dir) {
    // The first folder with a readable switch wins, so gtk-4.0 overrules gtk-3.0.
    for (const char* gtk : {"gtk-4.0", "gtk-3.0"}) {
        const QString file = dir + QLatin1Char('/') + QLatin1String(gtk) + QStringLiteral("/settings.ini");
        if (const auto value = IniValue(file, "Settings", "gtk-enable-animations")) {
            // Turned round: animations switched on mean motion that is not reduced.
            if (const std::optional<bool> animated = GtkSwitch(*value)) return !*animated;
        }
    }
    if (const auto factor = IniValue(dir + QStringLiteral("/kdeglobals"), "KDE", "AnimationDurationFactor")) {
        bool number = false;
        const double value = QString::fromStdString(*factor).trimmed().toDouble(&number);
        // A factor of 0 gives true. One of 0.5 gives false, which is still an answer and ends the
        // search; text that is no number gives nothing.
        if (number) return value <= 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<bool> FilesReduceMotion(const QStringList& configDirs) {
    for (const QString& dir : configDirs) {
        // This tests whether there is an answer, not what it is: a folder that says false also
        // keeps the later ones from being read.
        if (const std::optional<bool> reduced = FolderReducesMotion(dir)) return reduced;
    }
    return std::nullopt;
}

QStringList ConfigDirs() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString home = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.config");
    QString system = environment.value(QStringLiteral("XDG_CONFIG_DIRS"));
    if (system.isEmpty()) system = QStringLiteral("/etc/xdg");
    // Empty entries are dropped: "/a::/b" adds just /a and /b after the user's folder.
    return QStringList{home} + system.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

DesktopMotion::DesktopMotion(QObject* parent, const QStringList& configDirs, const QString& gsettings)
    : QObject(parent) {
    if (const std::optional<bool> reduced = FilesReduceMotion(configDirs)) {
        reduced_ = *reduced;
        return;
    }
    // With this object as the timer's context, the call lapses if the object is destroyed first.
    QTimer::singleShot(kAskAfterMilliseconds, this, [this, gsettings] { Ask(gsettings); });
}

// A program that is missing, fails or says something else leaves the motion on.
void DesktopMotion::Ask(const QString& gsettings) {
    auto* process = new QProcess(this);
    process->setProgram(gsettings);
    process->setArguments({QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                           QStringLiteral("enable-animations")});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, [this, process](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        // Trimmed because the tool ends its answer with a newline; a crash, a non-zero code or
        // other output gives false.
        reduced_ = status == QProcess::NormalExit && code == 0 && process->read(64).trimmed() == "false";
    });
    // A program that cannot start emits no finished signal, so its process is freed here; after a
    // crash finished still comes and does it.
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) process->deleteLater();
    });
    // The process is the timer's context, so nothing is killed once it has been deleted. A killed
    // program counts as crashed and leaves the motion on.
    QTimer::singleShot(kAskMilliseconds, process, [process] { process->kill(); });
    process->start();
}

}  // namespace zendrix::ui
