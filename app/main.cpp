#include "app/character_encoding.h"
#include "app/font_configuration.h"
#include "app/menu.h"
#include "app/program_windows.h"
#include "app/taskbar_title.h"
#include "controls/application_look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The windows grow with the screen's resolution by their own rule (fonts by dpi / 96, the
    // layout by the text height); Qt's scaling on top of it would scale them twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    std::future<void> fontConfiguration = preloadFontConfiguration();
    QApplication app(argc, argv);
    useUtf8CharacterEncoding();
    fontConfiguration.wait();
    QApplication::setApplicationName(taskbarTitle(QCoreApplication::applicationFilePath()));
    // The program ends only through the menu, never because a window happens to be the last.
    QApplication::setQuitOnLastWindowClosed(false);
    controls::setUpApplicationLook(app);

    const ProgramWindows windows;
    windows.menu().show();
    return QApplication::exec();
}
