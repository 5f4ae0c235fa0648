// Renders each window of the program to a PNG file, for the README:
//   window_shots <output-dir>
// It runs on Qt's offscreen platform, so it needs no display.
#include "app/menu.h"
#include "app/program_set_up.h"
#include "app/program_windows.h"
#include "automation/window_controls.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace {

bool save(QWidget *window, const QDir &dir, const char *name)
{
    // Shown as the learner sees it, without the keyboard focus, which a picture does not show.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (window->grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_shots <output-dir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    setUpProgram(app);

    bool ok = true;
    // The name prompt runs modally inside the menu's constructor; picture it, then type a name.
    QTimer::singleShot(0, [&] {
        QWidget *prompt = QApplication::activeModalWidget();
        ok = save(prompt, dir, "prompt.png") && ok;
        prompt->findChild<QLineEdit *>()->setText(QStringLiteral("Маша"));
        prompt->findChild<QPushButton *>()->click(); // OK, the first of its two buttons
    });
    const ProgramWindows windows;
    ok = save(&windows.menu(), dir, "menu.png") && ok;
    ok = save(&windows.partA(), dir, "part_a.png") && ok;

    const automation::PartBControls partB(windows.partB());
    partB.heat->setText(QStringLiteral("659"));
    partB.voltage->setText(QStringLiteral("380"));
    partB.yes->setChecked(true);
    partB.check->click();
    ok = save(&windows.partB(), dir, "part_b.png") && ok;
    return ok ? 0 : 1;
}
