// The yardsticks for the start-up and memory figures: the least a Qt Widgets program does to put a
// window of the menu's client size on the screen, and, given a line of text as well, the same
// window showing that line in a label. The second adds what the first text of any window costs
// (reading the font configuration, loading a font, shaping), which the bare window never pays.
//
//   bare_window TITLE [TEXT]
//
// The title lets the one who starts it recognise its window.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <optional>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QWidget window;
    window.setWindowTitle(arguments.value(1));
    window.setFixedSize(712, 515);
    std::optional<QLabel> line;
    if (arguments.size() > 2)
        line.emplace(arguments.at(2), &window);
    window.show();
    return QApplication::exec();
}
