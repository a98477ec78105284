// Zendrix: the settings file, the splash window and the main window.

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <filesystem>
#include <memory>

#include "game/game.h"
#include "storage/profile.h"
#include "storage/settings.h"
#include "ui/dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"
#include "ui/splash.h"

int main(int argc, char* argv[]) {
    using namespace zendrix;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(AppTitle.data(), static_cast<qsizetype>(AppTitle.size())));
    QIcon icon(QStringLiteral(":/zendrix/zendrix.svg"));
    icon.addFile(QStringLiteral(":/zendrix/zendrix.png"), QSize(48, 48));
    QApplication::setWindowIcon(icon);
    // The splash closes while the main window is still hidden; only Exit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    QCommandLineOption settingsOption(QStringLiteral("settings"), QStringLiteral("Use FILE as the settings file."),
                                      QStringLiteral("FILE"));
    parser.addOption(settingsOption);
    parser.addHelpOption();
    parser.process(app);

    std::filesystem::path program = QCoreApplication::applicationFilePath().toStdString();
    std::filesystem::path settings =
        parser.isSet(settingsOption) ? std::filesystem::path(parser.value(settingsOption).toStdString()) : IniFileName(program);

    Profile profile(settings);
    ui::QtHost host;
    host.SetHelpFile(FileBesideProgram(program, ".HLP"));
    Game game(host, profile);
    ui::RegisterDialogs(host, game);

    std::unique_ptr<ui::FormMain> mainWindow;
    ui::FormLogo splash(game, [&]() -> ui::FormMain& {
        mainWindow = std::make_unique<ui::FormMain>(game);
        host.SetWindow(mainWindow.get());
        return *mainWindow;
    });
    splash.Load();
    return QApplication::exec();
}
