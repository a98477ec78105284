// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/logging.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QStyle>

// Only warnings by default: a player sees nothing unless asking for it.
Q_LOGGING_CATEGORY(lcSettings, "zendrix.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcGame, "zendrix.game", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUi, "zendrix.ui", QtWarningMsg)

namespace zendrix::ui {

namespace {

// Ui leaves the switch by break and shares the last return with any value outside the enumeration,
// so that every path gives a category.
const QLoggingCategory& Category(log::Area area) {
    switch (area) {
        case log::Area::Settings:
            return lcSettings();
        case log::Area::Game:
            return lcGame();
        case log::Area::Ui:
            break;
    }
    return lcUi();
}

// "German (de)", as a log names the language a catalogue names ("de", "fr_CA").
QString LanguageName(std::string_view language) {
    const QString code = QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    // The name comes from the language alone, while the code is kept whole: "fr_CA" gives "French
    // (fr_CA)".
    return QLocale::languageToString(QLocale(code).language()) + " (" + code + ")";
}

}  // namespace

// The category is chosen at run time, so its name is handed to the message logger, without a
// source file or line. The view need not end in a null character, hence the explicit size.
void LogToCategories(log::Area area, std::string_view message) {
    const QLoggingCategory& category = Category(area);
    // The logger below does not ask whether the category is on; without this test the messages
    // would come out even when it is silent.
    if (!category.isDebugEnabled()) return;
    QMessageLogger(nullptr, 0, nullptr, category.categoryName()).debug().noquote()
        << QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
}

// Writes two debug lines to lcUi, one for the language and one for the palette.
void LogLanguageAndPalette(std::string_view language, bool qtTranslated) {
    const QLocale locale = QLocale::system();
    // With an empty language the flag for Qt's own texts is not looked at.
    const QString texts = language.empty() ? QStringLiteral("English")
                                           : LanguageName(language) + (qtTranslated ? ", Qt's own too" : ", Qt's own English");
    qCDebug(lcUi).noquote() << "language: the system's locale is" << locale.name()
                            << "(" + locale.uiLanguages().join(QStringLiteral(", ")) + "); the texts are" << texts;
    const QPalette palette = QApplication::palette();
    // Dark means that the window's colour is darker than its text: lightness 50 under text of 240
    // is dark, while equal values count as light.
    const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
    qCDebug(lcUi).noquote() << "palette: the" << QApplication::style()->name() << "style's,"
                            << (dark ? "dark" : "light") << "with window" << palette.color(QPalette::Window).name()
                            << "and text" << palette.color(QPalette::WindowText).name()
                            << "- the board, the cards and the panels keep the game's own colours";
}

}  // namespace zendrix::ui
