// How responsive a test window stays once a huge text has been pasted into one of its boxes: the
// longest turn of the event loop while the box keeps the focus and its caret blinks, measured on
// the display the program would use (scripts/bench.sh gives it an Xvfb of its own). The rows of
// the table go to standard output, the details to standard error.
#include "app/program_set_up.h"
#include "automation/control.h"
#include "bench/table_row.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr int pastedCharacters = 10 << 20;
constexpr qint64 goalMilliseconds = 100;
// Long enough for several caret blinks, each of which lays the box's line out again.
constexpr int watchedMilliseconds = 3000;

// Runs the event loop until `done` holds or `milliseconds` have passed; returns whether it held.
bool waitFor(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The longest gap between two turns of the event loop over the next `milliseconds`: a zero
// timer fires once a turn, so a gap is the time one turn spent on everything else.
qint64 longestTurnMilliseconds(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer turn;
    QObject::connect(&turn, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    turn.start(0);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return longest;
}

// How many characters `box`, an answer box or a memo, holds.
qsizetype heldCharacters(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text().size();
    return qobject_cast<const QPlainTextEdit *>(box)->toPlainText().size();
}

// As a learner's Ctrl+V reaches the box. The tests' own helpers (tests/support/input.h) need Qt
// Test, which a benchmark build leaves out.
void pressCtrlV(QWidget *box)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(box, &key);
    }
}

// Pastes 10 MB of digits into `box` of `window` with Ctrl+V, the focus there, and prints the
// longest event-loop turn after it. Returns false when the box could not get the focus or took
// nothing in.
bool measure(QWidget &window, QWidget *box, const char *where)
{
    window.show();
    window.raise();
    window.activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    if (!waitFor([box] { return box->hasFocus(); }, 5000)) {
        std::fprintf(stderr, "%s: the box did not get the focus\n", where);
        return false;
    }
    QGuiApplication::clipboard()->setText(QString(pastedCharacters, QLatin1Char('7')));
    const qsizetype before = heldCharacters(box);
    QElapsedTimer pasting;
    pasting.start();
    pressCtrlV(box);
    // The paste has landed once what it posted (the repaint of the box above all) is handled.
    QCoreApplication::processEvents();
    const qint64 landed = pasting.elapsed();
    if (heldCharacters(box) <= before) {
        std::fprintf(stderr, "%s: nothing was pasted\n", where);
        return false;
    }
    const qint64 longest = longestTurnMilliseconds(watchedMilliseconds);
    std::fprintf(stderr, "%s: the paste landed in %lld ms, then the longest turn took %lld ms\n",
                 where, static_cast<long long>(landed), static_cast<long long>(longest));
    bench::printRow(std::string("longest event-loop turn after 10 MB pasted into ") + where,
                    bench::measured(static_cast<double>(longest), 0, "ms"),
                    "under " + bench::measured(static_cast<double>(goalMilliseconds), 0, "ms"),
                    longest < goalMilliseconds);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpProgram(app);
    TForm1 partA;
    TForma2 partB;
    using automation::control;

    const bool measured =
        measure(partA, control<QLineEdit>(partA, "Edit1"), "part A's answer box") &&
        measure(partA, control<QPlainTextEdit>(partA, "Memo7"), "question 7's memo") &&
        measure(partB, control<QLineEdit>(partB, "Edit1"), "part B's heat box");
    return measured ? 0 : 1;
}
