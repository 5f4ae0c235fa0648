#include "app/menu.h"
#include "app/taskbar_title.h"
#include "controls/application_look.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    // The windows grow with the screen's resolution by their own rule (fonts by dpi / 96, the
    // layout by the text height); Qt's scaling on top of it would scale them twice.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(taskbarTitle(QCoreApplication::applicationFilePath()));
    // The program ends only through the menu, never because a window happens to be the last.
    QApplication::setQuitOnLastWindowClosed(false);
    controls::setUpApplicationLook(app);

    // The menu asks for the learner's name while it is being created, before any window shows.
    const auto menu = std::make_unique<Tforma>();
    forma = menu.get();
    const auto partA = std::make_unique<TForm1>();
    Form1 = partA.get();
    const auto partB = std::make_unique<TForma2>();
    Forma2 = partB.get();

    forma->show();
    return QApplication::exec();
}
