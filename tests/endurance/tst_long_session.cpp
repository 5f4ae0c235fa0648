// A long session: thousands of check / reset rounds across both test windows, with the answers
// changing every round. The results must stay right and the process must not keep growing.
#include "app/menu.h"
#include "app/program_set_up.h"
#include "app/program_windows.h"
#include "automation/window_controls.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/modal.h"
#include "tests/support/right_answers.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <optional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FIZTEST_ADDRESS_SANITIZER
#endif
#endif
#ifdef FIZTEST_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr int rounds = 10000;
// Growth in these rounds is not counted, so one-off allocations such as filled caches do not look
// like a leak. The limit below is spread over the remaining 9000 rounds: 1024 KiB / 9000 is about
// 116 bytes a round.
constexpr int warmUpRounds = 1000;
// Allowed growth of the memory in use after the warm-up; a leak of about a hundred bytes a
// round would exceed it.
constexpr qint64 allowedGrowthKiB = 1024;

// The memory the process holds: its resident set. AddressSanitizer keeps freed blocks in
// quarantine, so there the resident set grows whatever the program does and its count of live
// heap bytes is taken instead.
qint64 memoryInUseKiB()
{
#ifdef FIZTEST_ADDRESS_SANITIZER
    return static_cast<qint64>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    // An unreadable file gives -1, and a text without the VmRSS line gives 0 because the empty
    // capture converts to 0. Either one, at the warm-up reading, fails the afterWarmUp > 0 check.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
#endif
}

// One part B sheet: the two typed answers and the yes/no choice, with the texts its result boxes
// must then show.
struct PartBRound
{
    const char16_t *heat;
    const char16_t *voltage;
    bool yes;
    const char *count;
    const char *percent;
};

// Part A rounds: all right, nothing answered, and a mixed sheet with questions 1, 4, 8 right.
enum class PartARound { AllRight, Nothing, Mixed };

} // namespace

// One pair of windows serves the whole run, so whatever a round leaves behind stays and adds up.
// The control sets refer to widgets inside those windows and must not outlive them.
class LongSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void resultsStayRightAndMemoryFlat();

private:
    void answerPartA(PartARound round);
    void answerPartB(const PartBRound &round);

    // Declared before the control sets, so that it is destroyed after them.
    std::unique_ptr<ProgramWindows> m_windows;
    std::optional<automation::PartAControls> m_partA;
    std::optional<automation::PartBControls> m_partB;
};

void LongSession::initTestCase()
{
    setUpProgram(*qApp);
    // Set before the windows are built, so that a modal prompt coming up during the set-up is
    // answered with Return instead of waiting for a user.
    testing_support::whenModalAppears(
        [](QWidget *prompt) { QTest::keyClick(prompt, Qt::Key_Return); });
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->menu().show();
    const automation::MenuControls menu(m_windows->menu());
    menu.openPartA->click();
    menu.openPartB->click();
    QVERIFY(m_windows->partA().isVisible() && m_windows->partB().isVisible());
    m_partA.emplace(m_windows->partA());
    m_partB.emplace(m_windows->partB());
}

void LongSession::cleanupTestCase()
{
    // The control sets go before the windows they were gathered from, and the windows go while
    // QApplication still exists.
    m_partA.reset();
    m_partB.reset();
    m_windows.reset();
}

// Sets only what the round answers; Nothing touches no control at all. It therefore counts on the
// restart click of the round before having cleared the sheet, or old answers would be scored
// again.
void LongSession::answerPartA(PartARound round)
{
    const automation::PartAControls &a = *m_partA;
    const right_answers::PartA &right = right_answers::partA;
    const bool allRight = round == PartARound::AllRight;
    const bool mixed = round == PartARound::Mixed;
    // The right answers that both filled sheets share. In a mixed sheet they are the only right
    // ones, 3 of 9, hence the expected 33.3.
    if (allRight || mixed) {
        a.groups[0]->setItemIndex(right.groupItems[0]);
        for (std::size_t i = 0; i < a.instruments.size(); ++i)
            a.instruments[i]->setCurrentIndex(right.instrumentRows[i]);
        a.tension->setText(QString::fromUtf16(right.tension));
    }
    if (mixed) {
        // Wrong answers: the kinetic energy's first item, a material that is no dielectric, the
        // first graph.
        a.groups[1]->setItemIndex(0);
        a.dielectrics[1]->setChecked(true);
        a.graphs[0]->setChecked(true);
    }
    if (allRight) {
        a.groups[1]->setItemIndex(right.groupItems[1]);
        a.groups[2]->setItemIndex(right.groupItems[2]);
        for (std::size_t i = 0; i < a.portraits.size(); ++i)
            a.portraits[i]->setCurrentIndex(right.portraitRows[i]);
        for (std::size_t i = 0; i < a.dielectrics.size(); ++i)
            a.dielectrics[i]->setChecked(right.dielectrics[i]);
        for (std::size_t i = 0; i < a.energyChanges.size(); ++i)
            a.energyChanges[i]->setChecked(right.energyChanges[i]);
        a.graphs[static_cast<std::size_t>(right.graph)]->setChecked(true);
    }
}

// Writes both texts and picks one of the two buttons in every round, so unlike part A no answer
// depends on what the sheet held before.
void LongSession::answerPartB(const PartBRound &round)
{
    const automation::PartBControls &b = *m_partB;
    b.heat->setText(QString::fromUtf16(round.heat));
    b.voltage->setText(QString::fromUtf16(round.voltage));
    (round.yes ? b.yes : b.no)->setChecked(true);
}

void LongSession::resultsStayRightAndMemoryFlat()
{
    const right_answers::PartB &right = right_answers::partB;
    // Swapping heat and voltage makes both wrong and leaves only the yes/no answer right: 1 of 3,
    // 33.3. The last row expects the heat given in joules to count as right too, so with the wrong
    // choice it scores 2 of 3, 66.7.
    const PartBRound partBRounds[] = {
        {right.heat, right.voltage, right.yes, "3", "100.0"},
        {right.voltage, right.heat, right.yes, "1", "33.3"},
        {u"", u"", !right.yes, "0", "0.0"},
        {right.heatInJoules, right.voltage, !right.yes, "2", "66.7"},
    };
    const struct
    {
        PartARound round;
        const char *count;
        const char *percent;
    } partARounds[] = {
        {PartARound::AllRight, "9", "100.0"},
        {PartARound::Nothing, "0", "0.0"},
        {PartARound::Mixed, "3", "33.3"},
    };

    // Looked up once for all rounds, which relies on a restart keeping the same widgets rather
    // than building new ones.
    QPushButton *checkA = m_partA->check;
    QPushButton *restartA = m_partA->startAgain;
    const QLineEdit *countA = m_partA->score.count;
    const QLineEdit *percentA = m_partA->score.percent;
    QPushButton *checkB = m_partB->check;
    QPushButton *restartB = m_partB->startAgain;
    const QLineEdit *countB = m_partB->score.count;
    const QLineEdit *percentB = m_partB->score.percent;

    qint64 afterWarmUp = 0;
    for (int i = 0; i < rounds; ++i) {
        // Cycles of 3 and 4 have no common factor, so every part A sheet meets every part B sheet
        // within 12 rounds. Round 5, for example, pairs the mixed sheet (5 % 3 = 2) with the
        // swapped answers (5 % 4 = 1).
        const auto &a = partARounds[i % 3];
        answerPartA(a.round);
        checkA->click();
        const auto &b = partBRounds[i % 4];
        answerPartB(b);
        checkB->click();

        // A check must also disable its own button. click() does nothing on a disabled button, so
        // if a restart failed to enable it again, the next round would show no fresh result and
        // fail here.
        if (countA->text() != QLatin1String(a.count) ||
            percentA->text() != QLatin1String(a.percent) || checkA->isEnabled())
            QFAIL(qPrintable(QStringLiteral("part A round %1: %2 / %3")
                                 .arg(i)
                                 .arg(countA->text(), percentA->text())));
        if (countB->text() != QLatin1String(b.count) ||
            percentB->text() != QLatin1String(b.percent) || checkB->isEnabled())
            QFAIL(qPrintable(QStringLiteral("part B round %1: %2 / %3")
                                 .arg(i)
                                 .arg(countB->text(), percentB->text())));
        restartA->click();
        restartB->click();
        // The loop never returns to the event loop, so posted events would pile up and count as
        // growth unless they are handled now and then.
        if (i % 100 == 0)
            QCoreApplication::processEvents();
        if (i + 1 == warmUpRounds)
            afterWarmUp = memoryInUseKiB();
    }
    // Handles what is still queued, so that waiting events are not measured as a leak.
    QCoreApplication::processEvents();
    const qint64 atEnd = memoryInUseKiB();
    qInfo("memory in use after warm-up %lld KiB, after %d rounds %lld KiB", afterWarmUp, rounds,
          atEnd);
    // A failed reading would make the difference below meaningless.
    QVERIFY(afterWarmUp > 0);
    QVERIFY2(atEnd - afterWarmUp <= allowedGrowthKiB,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(atEnd - afterWarmUp)));
}

QTEST_MAIN(LongSession)
#include "tst_long_session.moc"
