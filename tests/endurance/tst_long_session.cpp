// A long session: thousands of check / reset rounds across both test windows, with the answers
// changing every round. The results must stay right and the process must not keep growing.
#include "app/menu.h"
#include "app/program_windows.h"
#include "controls/application_look.h"
#include "controls/completing_combo_box.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "part_a/Unit1.h"
#include "part_b/uni.h"
#include "tests/support/modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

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
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
#endif
}

template <typename Control> Control *control(QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

struct PartBRound
{
    const char *heat;
    const char *voltage;
    bool yes;
    const char *count;
    const char *percent;
};

// Part A rounds: all right, nothing answered, and a mixed sheet with questions 1, 4, 8 right.
enum class PartARound { AllRight, Nothing, Mixed };

} // namespace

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

    std::unique_ptr<ProgramWindows> m_windows;
};

void LongSession::initTestCase()
{
    controls::setUpApplicationLook(*qApp);
    testing_support::whenModalAppears(
        [](QWidget *prompt) { QTest::keyClick(prompt, Qt::Key_Return); });
    m_windows = std::make_unique<ProgramWindows>();
    m_windows->menu().show();
    control<QPushButton>(&m_windows->menu(), "Button1")->click();
    control<QPushButton>(&m_windows->menu(), "Button2")->click();
    QVERIFY(m_windows->partA().isVisible() && m_windows->partB().isVisible());
}

void LongSession::cleanupTestCase()
{
    m_windows.reset();
}

void LongSession::answerPartA(PartARound round)
{
    QWidget *w = &m_windows->partA();
    const bool allRight = round == PartARound::AllRight;
    const bool mixed = round == PartARound::Mixed;
    if (allRight || mixed) {
        control<controls::RadioGroup>(w, "RadioGroup1")->setItemIndex(0);
        control<controls::CompletingComboBox>(w, "ComboBox1")->setCurrentIndex(2);
        control<controls::CompletingComboBox>(w, "ComboBox2")->setCurrentIndex(1);
        control<controls::CompletingComboBox>(w, "ComboBox3")->setCurrentIndex(0);
        control<QLineEdit>(w, "Edit1")->setText(QStringLiteral("4000"));
    }
    if (mixed) {
        control<controls::RadioGroup>(w, "RadioGroup2")->setItemIndex(0);
        control<QCheckBox>(w, "CheckBox2")->setChecked(true);
        control<controls::RadioButton>(w, "RadioButton1")->setChecked(true);
    }
    if (allRight) {
        control<controls::RadioGroup>(w, "RadioGroup2")->setItemIndex(1);
        control<controls::RadioGroup>(w, "RadioGroup3")->setItemIndex(0);
        control<controls::CompletingComboBox>(w, "ComboBox4")->setCurrentIndex(2);
        control<controls::CompletingComboBox>(w, "ComboBox5")->setCurrentIndex(1);
        control<controls::CompletingComboBox>(w, "ComboBox6")->setCurrentIndex(0);
        for (const char *box : {"CheckBox1", "CheckBox3", "CheckBox5", "CheckBox6"})
            control<QCheckBox>(w, box)->setChecked(true);
        control<controls::RadioButton>(w, "RadioButton4")->setChecked(true);
    }
}

void LongSession::answerPartB(const PartBRound &round)
{
    QWidget *w = &m_windows->partB();
    control<QLineEdit>(w, "Edit1")->setText(QString::fromLatin1(round.heat));
    control<QLineEdit>(w, "Edit2")->setText(QString::fromLatin1(round.voltage));
    control<controls::RadioButton>(w, round.yes ? "RadioButton1" : "RadioButton2")
        ->setChecked(true);
}

void LongSession::resultsStayRightAndMemoryFlat()
{
    const PartBRound partBRounds[] = {
        {"659", "380", true, "3", "100.0"},
        {"380", "659", true, "1", "33.3"},
        {"", "", false, "0", "0.0"},
        {"659000", "380", false, "2", "66.7"},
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

    auto *checkA = control<QPushButton>(&m_windows->partA(), "Button1");
    auto *restartA = control<QPushButton>(&m_windows->partA(), "Button3");
    auto *countA = control<QLineEdit>(&m_windows->partA(), "Edit2");
    auto *percentA = control<QLineEdit>(&m_windows->partA(), "Edit3");
    auto *checkB = control<QPushButton>(&m_windows->partB(), "button1");
    auto *restartB = control<QPushButton>(&m_windows->partB(), "Button2");
    auto *countB = control<QLineEdit>(&m_windows->partB(), "Edit3");
    auto *percentB = control<QLineEdit>(&m_windows->partB(), "Edit4");

    qint64 afterWarmUp = 0;
    for (int i = 0; i < rounds; ++i) {
        const auto &a = partARounds[i % 3];
        answerPartA(a.round);
        checkA->click();
        const auto &b = partBRounds[i % 4];
        answerPartB(b);
        checkB->click();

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
        if (i % 100 == 0)
            QCoreApplication::processEvents();
        if (i + 1 == warmUpRounds)
            afterWarmUp = memoryInUseKiB();
    }
    QCoreApplication::processEvents();
    const qint64 atEnd = memoryInUseKiB();
    qInfo("memory in use after warm-up %lld KiB, after %d rounds %lld KiB", afterWarmUp, rounds,
          atEnd);
    QVERIFY(afterWarmUp > 0);
    QVERIFY2(atEnd - afterWarmUp <= allowedGrowthKiB,
             qPrintable(QStringLiteral("grew by %1 KiB").arg(atEnd - afterWarmUp)));
}

QTEST_MAIN(LongSession)
#include "tst_long_session.moc"
