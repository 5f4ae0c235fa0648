// Part B answered through its controls: scoring, the invalid-answer message, the done state and
// the two ways back to an empty window.
#include "automation/window_controls.h"
#include "controls/opaque_label.h"
#include "controls/radio_button.h"
#include "controls/score_box.h"
#include "part_b/uni.h"
#include "tests/support/input.h"
#include "tests/windows/leaving.h"
#include "tests/windows/windows_test_case.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace windows_testing;

namespace {

// Drives part B's window through its two number boxes, the Да and Нет buttons and the check
// button, then reads the score boxes or the message. Tests get the window from openPartB(), fill
// it with PartB::answer() and click check; a valid sheet is scored and disables the button, while
// one in error brings the message and counts nothing. The later tests build on this by checking
// twice, or by leaving the window and looking at what remains. Unanswered is a state of its own,
// because neither button is chosen at first.
enum class YesNo { Unanswered, Yes, No };

// Part B's controls under their roles, and what the learner does with them.
struct PartB : automation::PartBControls
{
    using PartBControls::PartBControls;

    // Types into the boxes without clearing them, so it expects them empty. Unanswered clicks
    // neither button.
    void answer(const QString &heatText, const QString &voltageText, YesNo yesNo) const
    {
        typeText(heat, heatText);
        typeText(voltage, voltageText);
        if (yesNo != YesNo::Unanswered)
            click(yesNo == YesNo::Yes ? yes : no);
    }
};

} // namespace

// Lets the enum be used as a test column; the macro has to stand at global scope.
Q_DECLARE_METATYPE(YesNo)

class PartBTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void answersInErrorCountNothing();
    void doneStateKeepsTheResult();
    void leaving_data();
    void leaving();

private:
    PartB openPartB();
};

// Opens the window before gathering its controls, so that tests can type into them at once.
PartB PartBTest::openPartB()
{
    program().open(Window::PartB);
    return PartB(program().partB());
}

// Part B gives three points: one for each number and one for Да. One of three is shown as 33.3.
void PartBTest::check_data()
{
    QTest::addColumn<QString>("heat");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<YesNo>("yesNo");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QByteArray>("focusAfterMessage"); // the answer box in error
    // Rows without a message leave inError empty, since check() looks up that name only when the
    // message is expected.
    const auto row = [](const char *name, const char *heat, const char *voltage, YesNo yesNo,
                        bool message, const char *count, const char *percent,
                        const char *inError = "") {
        QTest::newRow(name) << QString::fromUtf8(heat) << QString::fromUtf8(voltage) << yesNo
                            << message << QString::fromLatin1(count) << QString::fromLatin1(percent)
                            << QByteArray(inError);
    };
    // This row and the next accept the heat as 659 or as 659000, the same amount in kilojoules and
    // in joules.
    row("heat in kilojoules", "659", "380", YesNo::Yes, false, "3", "100.0");
    row("heat in joules", "659000", "380", YesNo::Yes, false, "3", "100.0");
    // Both numbers are valid but in the wrong boxes, so only Да counts: 1 of 3.
    row("numbers swapped", "380", "659", YesNo::Yes, false, "1", "33.3");
    // Empty boxes are wrong answers, not errors, so the sheet is scored without a message.
    row("only Нет, boxes empty", "", "", YesNo::No, false, "0", "0.0");
    // The blank is not skipped as a thousands separator: 659 000 is in error although 659000 is
    // right.
    row("blank inside the heat", "659 000", "380", YesNo::Yes, true, "", "", "Edit1");
    row("decimal comma in the voltage", "659", "380,0", YesNo::Yes, true, "", "", "Edit2");
    // Two boxes in error still give one message, and the focus goes to the first of them, Edit1.
    row("both boxes in error", "шестьсот", "380,0", YesNo::Yes, true, "", "", "Edit1");
}

void PartBTest::check()
{
    QFETCH(QString, heat);
    QFETCH(QString, voltage);
    QFETCH(YesNo, yesNo);
    QFETCH(bool, message);
    QFETCH(QString, count);
    QFETCH(QString, percent);
    QFETCH(QByteArray, focusAfterMessage);
    const PartB b = openPartB();
    b.answer(heat, voltage, yesNo);
    click(b.check);

    if (message) {
        // Comparing the whole list also catches a second message, which matters for the row with
        // both boxes in error.
        QCOMPARE(program().messages().shown(), QStringList{invalidAnswerMessage()});
        // The learner is taken to the first answer in error to put it right.
        QCOMPARE(program().partB().focusWidget(),
                 control<QWidget>(program().partB(), focusAfterMessage.constData()));
        QVERIFY(b.score.hidden());
        QVERIFY(b.check->isEnabled());
        QCOMPARE(b.heat->text(), heat);
        QCOMPARE(b.voltage->text(), voltage);
        QCOMPARE(b.yes->isChecked(), yesNo == YesNo::Yes);
    } else {
        QCOMPARE(program().messages().shown(), QStringList{});
        QVERIFY(b.score.shown());
        QCOMPARE(b.score.count->text(), count);
        QCOMPARE(b.score.percent->text(), percent);
        QVERIFY(!b.check->isEnabled());
    }
}

void PartBTest::answersInErrorCountNothing()
{
    // The voltage and Да are right; had they been counted with the message, the second check
    // would show more than three.
    const PartB b = openPartB();
    b.answer(QStringLiteral("659 000"), QStringLiteral("380"), YesNo::Yes);
    click(b.check);
    QCOMPARE(program().messages().shown(), QStringList{invalidAnswerMessage()});

    // Selects the faulty text so that typing replaces it instead of adding to it.
    QTest::keyClick(b.heat, Qt::Key_A, Qt::ControlModifier);
    typeText(b.heat, QStringLiteral("659000"));
    click(b.check);
    // Two answers were right at the first check. Had they been kept, the count would be 2 + 3 = 5.
    QCOMPARE(b.score.count->text(), QStringLiteral("3"));
    QCOMPARE(b.score.percent->text(), QStringLiteral("100.0"));
}

void PartBTest::doneStateKeepsTheResult()
{
    const PartB b = openPartB();
    b.answer(QStringLiteral("659"), QStringLiteral("380"), YesNo::Yes);
    click(b.check);
    QVERIFY(!b.check->isEnabled());

    // Spoils the voltage, and the next click changes Да to Нет. A second scoring would therefore
    // lose two points and show.
    typeText(b.voltage, QStringLiteral("1"));
    click(b.no);
    click(b.check);
    QCOMPARE(b.score.count->text(), QStringLiteral("3"));
    QCOMPARE(b.score.percent->text(), QStringLiteral("100.0"));
    QVERIFY(!b.check->isEnabled());
    QCOMPARE(program().messages().shown(), QStringList{});
}

void PartBTest::leaving_data()
{
    addLeavingRows();
}

// Scores a full sheet, leaves the window by the way under test and expects an empty window that
// can be checked afresh.
void PartBTest::leaving()
{
    QFETCH(Leaving, leaving);
    const PartB b = openPartB();
    TForma2 &window = program().partB();
    b.answer(QStringLiteral("659"), QStringLiteral("380"), YesNo::Yes);
    click(b.check);

    leave(window, leaving, b.startAgain, b.backToMenu);
    // Starting again leaves the window open; after the other ways it is hidden and has to be
    // opened again.
    if (leaving != Leaving::StartAgain) {
        QVERIFY(!window.isVisible());
        program().open(Window::PartB);
    }
    QVERIFY(window.isVisible());

    QCOMPARE(b.heat->text(), QString());
    QCOMPARE(b.voltage->text(), QString());
    // Both buttons must be off, which a learner cannot bring about by clicking, as a click only
    // moves the choice from one to the other.
    QVERIFY(!b.yes->isChecked() && !b.no->isChecked());
    QVERIFY(b.score.hidden());
    QVERIFY(b.check->isEnabled());
    // No undo step brings an erased answer or result back.
    for (QLineEdit *box : {b.heat, b.voltage, static_cast<QLineEdit *>(b.score.count),
                           static_cast<QLineEdit *>(b.score.percent)})
        QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
    // Presses the undo key as well: the boxes must stay empty, whatever the undo state reports.
    for (QLineEdit *box : {b.heat, b.voltage}) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString());
    }
    // Nothing of the first round is carried into the next one.
    click(b.check);
    // A count carried over from the first round would show as 3 here.
    QCOMPARE(b.score.count->text(), QStringLiteral("0"));
    QCOMPARE(b.score.percent->text(), QStringLiteral("0.0"));
}

QTEST_MAIN(PartBTest)
#include "tst_part_b.moc"
