// The yardstick for the start-up and memory figures: the least a Qt Widgets program does to put a
// window of the menu's client size on the screen. Its title is its first argument, so that the
// one who starts it can recognise its window.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QApplication::arguments().value(1));
    window.setFixedSize(712, 515);
    window.show();
    return QApplication::exec();
}
