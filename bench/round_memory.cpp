// What a day of rounds costs in memory: the program's three windows on the display the program
// would use (scripts/bench.sh gives it an Xvfb of its own), and round after round of a learner's
// work in both parts: «Пройти», answers, «Узнать результат», a typed answer that is no whole
// number and its «Ошибка» box, «Начать заново», «В меню». After a warm-up, prints how much the
// resident set and the heap in use grow per round. The rows of the table go to standard output,
// the details to standard error.
//
//   round_memory [ROUNDS]    (600 unless given; the first quarter is the warm-up)
#include "app/menu.h"
#include "app/program_set_up.h"
#include "app/program_windows.h"
#include "automation/window_controls.h"
#include "bench/table_row.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int defaultRounds = 600;
// Less than this per round is measurement noise: a page of the resident set every few rounds.
constexpr double goalBytesPerRound = 1024;

struct Memory
{
    double residentBytes;
    double heapBytes; // in use by malloc: what a leak of reachable blocks makes grow
};

Memory memoryNow()
{
    QFile status(QStringLiteral("/proc/self/status"));
    double resident = 0;
    if (status.open(QIODevice::ReadOnly)) {
        static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
        resident = rss.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() * 1024;
    }
    const struct mallinfo2 heap = mallinfo2();
    return {resident, static_cast<double>(heap.uordblks + heap.hblkhd)};
}

// Lets the windows handle what the last action posted: painting, mapping, the window system's
// answers.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void pressKey(QWidget *target, Qt::Key key, const QString &text = {})
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &event);
    }
}

// Presses Return in the next modal box once it shows, as the learner dismisses it.
void dismissNextModalBox()
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        pressKey(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
    });
    poll->start();
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus(Qt::OtherFocusReason);
    for (const QChar character : text)
        pressKey(box, static_cast<Qt::Key>(character.toUpper().unicode()), QString(character));
}

void click(QAbstractButton *button)
{
    button->click();
    settle();
}

// Checks a typed answer that is no whole number and dismisses the «Ошибка» box.
void checkWithError(QLineEdit *answer, QAbstractButton *check)
{
    typeInto(answer, QStringLiteral("12,5"));
    dismissNextModalBox();
    click(check);
}

void roundOfPartA(const automation::MenuControls &menu, const automation::PartAControls &a)
{
    click(menu.openPartA);
    a.groups[0]->setItemIndex(0);
    a.instruments[0]->setCurrentIndex(2);
    a.dielectrics[0]->click();
    a.graphs[3]->click();
    typeInto(a.tension, QStringLiteral("4000"));
    click(a.check);
    click(a.startAgain);
    checkWithError(a.tension, a.check);
    click(a.backToMenu);
}

void roundOfPartB(const automation::MenuControls &menu, const automation::PartBControls &b)
{
    click(menu.openPartB);
    typeInto(b.heat, QStringLiteral("659"));
    typeInto(b.voltage, QStringLiteral("380"));
    b.yes->click();
    click(b.check);
    click(b.startAgain);
    checkWithError(b.voltage, b.check);
    click(b.backToMenu);
}

void printGrowth(const char *what, double bytesPerRound)
{
    std::fprintf(stderr, "%s: %+.0f bytes a round\n", what, bytesPerRound);
    bench::printRow(std::string(what) + " growth per round after the warm-up",
                    bench::measured(bytesPerRound / 1024, 2, "kB"),
                    "under " + bench::measured(goalBytesPerRound / 1024, 0, "kB"),
                    bytesPerRound < goalBytesPerRound);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : defaultRounds;
    const int warmUp = rounds / 4;
    setUpProgram(app);
    QApplication::setQuitOnLastWindowClosed(false);
    dismissNextModalBox(); // the name prompt
    const ProgramWindows windows;
    windows.menu().show();
    settle();
    const automation::MenuControls menu(windows.menu());
    const automation::PartAControls partA(windows.partA());
    const automation::PartBControls partB(windows.partB());

    Memory start{};
    for (int round = 0; round < rounds; ++round) {
        if (round == warmUp)
            start = memoryNow();
        roundOfPartA(menu, partA);
        roundOfPartB(menu, partB);
        if ((round + 1) % 50 == 0) {
            const Memory now = memoryNow();
            std::fprintf(stderr, "round %d: resident %.1f MB, heap in use %.1f MB\n", round + 1,
                         now.residentBytes / 1e6, now.heapBytes / 1e6);
        }
    }
    const Memory end = memoryNow();
    const int measuredRounds = rounds - warmUp;
    printGrowth("resident set", (end.residentBytes - start.residentBytes) / measuredRounds);
    printGrowth("heap in use", (end.heapBytes - start.heapBytes) / measuredRounds);
    return 0;
}
