// SPDX-FileCopyrightText: 2026 The Zendrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Zendrix: the settings file, the splash window and the main window.

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/check_settings.h"
#include "app/command_line.h"
#include "core/catalogue.h"
#include "game/flows/game.h"
#include "game/present/texts.h"
#include "storage/profile.h"
#include "storage/settings.h"
#include "storage/settings_paths.h"
#include "ui/artwork.h"
#include "ui/dialogs.h"
#include "ui/logging.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/qt_text.h"
#include "ui/splash_window.h"

namespace {

// Quits once the window it watches is shown: proof that an installation starts.
class QuitWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return QObject::eventFilter(watched, event);
    }
};

// Answers --help and --version, or refuses the command line; nullopt when the game is to start.
std::optional<int> AnswerCommandLine(const zendrix::app::CommandLine& line) {
    using Action = zendrix::app::CommandLine::Action;
    switch (line.action) {
        case Action::ShowHelp:
            std::cout << zendrix::app::HelpText();
            return zendrix::app::kExitAnswered;
        case Action::ShowVersion:
            std::cout << zendrix::app::VersionText();
            return zendrix::app::kExitAnswered;
        case Action::CheckSettings:
            return zendrix::CheckSettings(line.checkedSettings, std::cout);
        case Action::Refuse:
            std::cerr << line.problem << '\n' << zendrix::text::kTryHelp << '\n';
            return zendrix::app::kExitRefused;
        case Action::Play:
            break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace zendrix;
    // The log first, so that it can say why a catalogue was not used.
    log::SetSink(ui::LogToCategories);
    // The language next, so that --help answers in it; all of it before the application object,
    // so that --help, --version and --check-settings answer without a display.
    text::UseSystemLanguage(text::LocaleDir(RunningProgramFile(argv[0]), ZENDRIX_LOCALE_DIR));
    const app::CommandLine commandLine = app::ParseCommandLine(argc, argv);
    if (const std::optional<int> status = AnswerCommandLine(commandLine)) return *status;
    // A settings write past a file-size limit then fails and says so instead of ending the game.
    IgnoreFileSizeSignal();
    QApplication app(argc, argv);
    const std::string language = text::Language();
    // Qt's own texts (the message boxes' buttons, the standard dialogs) in the game's language.
    QTranslator qtTexts;
    const bool qtTranslated =
        !language.empty() &&
        qtTexts.load(QStringLiteral("qtbase_") + QString::fromStdString(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtTranslated) QApplication::installTranslator(&qtTexts);
    // The desktop entry's id names the window for the desktop: Wayland's app_id comes from the
    // desktop file name, X11's WM_CLASS from the application name.
    QApplication::setApplicationName(QStringLiteral(ZENDRIX_APP_ID));
    QApplication::setApplicationDisplayName(ui::ToQString(text::kAppTitle));
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENDRIX_APP_ID));
    QApplication::setWindowIcon(ui::Artwork::ProgramIcon().Icon());
    // The splash closes while the main window is still hidden; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::LogLanguageAndPalette(language, qtTranslated);

    // Paths stay the system's bytes from argv, the environment and /proc/self/exe: a round trip
    // through QString would mangle a name that is not valid UTF-8.
    SettingsSearch search{RunningProgramFile(argv[0]), ZENDRIX_DATA_DIR, {}, commandLine.settings, {}};
    search.configDir = UserConfigDir(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), search.configProblem);
    const SettingsPaths paths = LocateSettings(search);
    Profile profile(paths.settings);
    // The game tells the player why at start-up.
    if (!paths.readOnlyReason.empty()) profile.SetReadOnly(paths.readOnlyReason);
    const Profile shapeProfile(paths.shapes);
    ui::QtHost host;
    host.SetHelpFile(text::InLanguage(paths.help, language));
    Game game(host, profile, shapeProfile);
    ui::RegisterDialogs(host, game);

    const bool quitAfterStartup = commandLine.quitAfterStartup;
    QuitWhenShown quitWhenShown;
    if (quitAfterStartup) {
        host.SetMessageHandler([](const MessageBox& box) {
            std::cerr << box.text << '\n';
            return Answer::Ok;
        });
    }

    std::unique_ptr<ui::MainWindow> mainWindow;
    ui::SplashWindow splash(game, [&]() -> ui::MainWindow& {
        mainWindow = std::make_unique<ui::MainWindow>(game);
        mainWindow->FollowDesktopMotion();
        if (quitAfterStartup) mainWindow->installEventFilter(&quitWhenShown);
        host.SetWindow(mainWindow.get());
        return *mainWindow;
    });
    // From the event loop, so that a start-up that ends the program at once can end it.
    QTimer::singleShot(0, &splash, &ui::SplashWindow::Load);
    const int status = QApplication::exec();
    return quitAfterStartup && !game.screen().windowShown ? 1 : status;
}
