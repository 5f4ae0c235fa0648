#include "app/menu.h"
#include "app/program_set_up.h"
#include "app/program_windows.h"
#include "app/taskbar_title.h"
#include "desktop/event_loop.h"
#include "desktop/window_system.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // The windows grow with the screen's resolution by their own rule (fonts by dpi / 96, the
    // layout by the text height); Qt's scaling on top of it would scale them twice. Set before
    // the window system's start, which may start a thread that reads the environment.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    desktop::WindowSystemStart windowSystem(argc, argv);
    if (!windowSystem.reachable())
        return 1;
    QApplication app(argc, argv);
    windowSystem.applicationMade();
    QApplication::setApplicationName(taskbarTitle(QCoreApplication::applicationFilePath()));
    // The desktop finds the program's entry, and with it its name and icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(FIZTEST_APP_ID));
    // The program ends only through the menu, never because a window happens to be the last.
    QApplication::setQuitOnLastWindowClosed(false);
    setUpProgram(app);

    std::unique_ptr<const ProgramWindows> windows;
    return desktop::runEventLoop([&windows] {
        windows = std::make_unique<const ProgramWindows>();
        windows->menu().show();
    });
}
