#include "app/character_encoding.h"
#include "app/display_choice.h"
#include "app/font_configuration.h"
#include "app/menu.h"
#include "app/program_windows.h"
#include "app/taskbar_title.h"
#include "controls/application_look.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    switch (chooseDisplay(argc, argv)) {
    case DisplayChoice::None:
        std::fputs(noDisplayMessage, stderr);
        return 1;
    case DisplayChoice::X11:
        // Through X the windows keep their designed positions and frames, on XWayland too.
        qputenv("QT_QPA_PLATFORM", "xcb");
        break;
    case DisplayChoice::AsChosen:
    case DisplayChoice::QtDefault:
        break;
    }
    // The windows grow with the screen's resolution by their own rule (fonts by dpi / 96, the
    // layout by the text height); Qt's scaling on top of it would scale them twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    // It changes the environment, so it runs before any thread of ours reads it.
    useUtf8CharacterEncoding();
    std::future<void> fontConfiguration = preloadFontConfiguration();
    QApplication app(argc, argv);
    // get() also releases the thread's state and joins it: from here on no thread of ours is left
    // behind, even where Qt ends the program with exit() (the X connection lost), which runs no
    // destructor of main's.
    fontConfiguration.get();
    QApplication::setApplicationName(taskbarTitle(QCoreApplication::applicationFilePath()));
    // The desktop finds the program's entry, and with it its name and icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(FIZTEST_APP_ID));
    // The program ends only through the menu, never because a window happens to be the last.
    QApplication::setQuitOnLastWindowClosed(false);
    controls::setUpApplicationLook(app);

    const ProgramWindows windows;
    windows.menu().show();
    return QApplication::exec();
}
