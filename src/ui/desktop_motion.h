// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the desktop asks for less motion. Qt 6.4 has no word for it, so the desktops' own
// settings are read: GTK's gtk-enable-animations in gtk-3.0/settings.ini or gtk-4.0/settings.ini,
// KDE's AnimationDurationFactor of 0 in kdeglobals, each in the user's configuration folder or
// the system's (the user's first), and GNOME's enable-animations, which only its settings tool
// can read: asked in the background, its answer counts from the next motion on.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace zendrix::ui {

// What the configuration files say: true, false, or nothing.
std::optional<bool> FilesReduceMotion(const QStringList& configDirs);

// The configuration folders in the order they count: $XDG_CONFIG_HOME (or ~/.config), then
// each of $XDG_CONFIG_DIRS (or /etc/xdg).
QStringList ConfigDirs();

class DesktopMotion : public QObject {
    Q_OBJECT
public:
    // Reads the files at once and, a second later, asks `gsettings` (a program of that name on
    // the path, or the one given) in the background, where no file has said.
    explicit DesktopMotion(QObject* parent, const QStringList& configDirs = ConfigDirs(),
                           const QString& gsettings = QStringLiteral("gsettings"));

    bool Reduced() const { return reduced_; }

private:
    void Ask(const QString& gsettings);

    bool reduced_ = false;
};

}  // namespace zendrix::ui
