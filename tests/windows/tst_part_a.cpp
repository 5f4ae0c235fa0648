// Part A answered through its controls: scoring whole answer sheets, the typed tension and its
// message, the completing lists, the done state and the ways back to an empty window.
#include "automation/window_controls.h"
#include "controls/completing_combo_box.h"
#include "controls/opaque_label.h"
#include "controls/radio_button.h"
#include "controls/radio_group.h"
#include "controls/score_box.h"
#include "part_a/Unit1.h"
#include "tests/support/input.h"
#include "tests/support/right_answers.h"
#include "tests/windows/leaving.h"
#include "tests/windows/windows_test_case.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>

using namespace windows_testing;

namespace {

// What is typed into a completing list: the text of one of its rows, or free text.
struct Typed
{
    // -1 means no row, and then freeText is used. A default Typed therefore yields an empty text,
    // while row 0 is a real choice.
    int row = -1;
    QString freeText;

    // The row's text is looked up in the list itself when it is typed, so sheets need to hold row
    // numbers only.
    QString in(const controls::CompletingComboBox &list) const
    {
        return row >= 0 ? list.itemText(row) : freeText;
    }
};

// What the learner does in part A; an empty text or -1 leaves the control untouched.
struct Sheet
{
    std::array<int, 3> groupItems{-1, -1, -1}; // item clicked in RadioGroup1..3
    std::array<Typed, 3> instruments;          // typed into ComboBox1..3 (beside А, Б, В)
    std::array<Typed, 3> portraits;            // typed into ComboBox4..6
    std::array<bool, 4> dielectrics{};         // CheckBox1..4 clicked
    std::array<bool, 2> energyChanges{};       // CheckBox5..6 clicked
    QString tension;                           // typed into Edit1
    int graph = -1;                            // RadioButton1..4 clicked
};

// Builds the full-mark sheet from right_answers::partA, so the tests follow that key instead of
// repeating it.
Sheet allRight()
{
    const right_answers::PartA &right = right_answers::partA;
    Sheet sheet;
    sheet.groupItems = right.groupItems;
    for (std::size_t i = 0; i < 3; ++i) {
        sheet.instruments[i].row = right.instrumentRows[i];
        sheet.portraits[i].row = right.portraitRows[i];
    }
    sheet.dielectrics = right.dielectrics;
    sheet.energyChanges = right.energyChanges;
    sheet.tension = QString::fromUtf16(right.tension);
    sheet.graph = right.graph;
    return sheet;
}

// The change receives the sheet by reference, so it must take a Sheet & to have an effect.
// Whatever it leaves alone stays right, which ties a lost point to the change.
template <typename Change> Sheet allRightBut(Change change)
{
    Sheet sheet = allRight();
    change(sheet);
    return sheet;
}

// Part A's controls under their roles, and what the learner does with them.
struct PartA : automation::PartAControls
{
    using PartAControls::PartAControls;

    // Adds to what the window already holds: a click on a ticked box unticks it, and text goes
    // into boxes without clearing them. Call it on an empty window.
    void answer(const Sheet &sheet) const
    {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (sheet.groupItems[i] >= 0)
                click(groups[i]->button(sheet.groupItems[i]));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            typeText(instruments[i], sheet.instruments[i].in(*instruments[i]));
            typeText(portraits[i], sheet.portraits[i].in(*portraits[i]));
        }
        for (std::size_t i = 0; i < dielectrics.size(); ++i) {
            if (sheet.dielectrics[i])
                click(dielectrics[i]);
        }
        for (std::size_t i = 0; i < energyChanges.size(); ++i) {
            if (sheet.energyChanges[i])
                click(energyChanges[i]);
        }
        typeText(tension, sheet.tension);
        // Tested before the cast, because -1 turned into a std::size_t would be a huge index.
        if (sheet.graph >= 0)
            click(graphs[static_cast<std::size_t>(sheet.graph)]);
    }

    // Requires the boxes to be shown as well as filled, so text left in hidden boxes does not pass
    // as a result.
    bool showsScore(const QString &countText, const QString &percentText) const
    {
        return score.shown() && score.count->text() == countText &&
               score.percent->text() == percentText;
    }
};

} // namespace

// Lets a Sheet travel through a test column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Sheet)

class PartATest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void check_data();
    void check();
    void tensionInErrorCountsNothing();
    void typedListAnswer_data();
    void typedListAnswer();
    void doneStateKeepsTheResult();
    void leaving_data();
    void leaving();

private:
    PartA openPartA();
};

// Opens the window before gathering its controls, so that callers can click and type at once.
PartA PartATest::openPartA()
{
    program().open(Window::PartA);
    return PartA(program().partA());
}

// Part A gives nine points, and the percentage is rounded to one decimal: 8 of 9 is 88.88...,
// shown as 88.9. Rows that expect the message leave count and percent empty, because check() does
// not read them then.
void PartATest::check_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<bool>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("percent");
    const auto scored = [](const char *name, const Sheet &sheet, const char *count,
                           const char *percent) {
        QTest::newRow(name) << sheet << false << QString::fromLatin1(count)
                            << QString::fromLatin1(percent);
    };
    // Gives a sheet that is right but for the tension, so such a row shows how that one text is
    // read.
    const auto tension = [](const char *text) {
        return allRightBut([text](Sheet &s) { s.tension = QString::fromUtf8(text); });
    };
    scored("all right", allRight(), "9", "100.0");
    scored("nothing answered", Sheet{}, "0", "0.0");
    // The third list gets the row of the second. Question 4 is one point for its three lists
    // together, so one wrong list takes the count from 9 to 8, with no part marks.
    scored("question 4, two of three lists right",
           allRightBut([](Sheet &s) { s.instruments[2] = s.instruments[1]; }), "8", "88.9");
    // The two extra ticks join the right ones. Ticking everything must not earn the point.
    scored("question 6, all four ticked",
           allRightBut([](Sheet &s) { s.dielectrics[1] = s.dielectrics[3] = true; }), "8", "88.9");
    // The middle portrait stays right and two are wrong, yet the loss is still a single point.
    scored("question 5, portraits swapped",
           allRightBut([](Sheet &s) { std::swap(s.portraits[0], s.portraits[2]); }), "8", "88.9");
    // A dollar sign marks hexadecimal: FA0 is 15 * 256 + 10 * 16 + 0 = 4000, so it earns the
    // point.
    scored("question 8 in hexadecimal", tension("$FA0"), "9", "100.0");
    // The leading zero does not make the number octal; read that way it would be 2048 and lose the
    // point.
    scored("question 8 with a leading zero", tension("04000"), "9", "100.0");
    // An empty box is a wrong answer, not one in error: the sheet is scored and no message
    // appears.
    scored("question 8 empty", tension(""), "8", "88.9");
    // A trailing blank or a decimal comma makes the text unreadable as a number, so the check
    // stops with the message instead of taking a point off.
    for (const char *inError : {"4000 ", "4000,0"})
        QTest::addRow("question 8 '%s'", inError)
            << tension(inError) << true << QString() << QString();
}

// Covers the two outcomes of a check. With the message, the score stays hidden, the answers stay
// in place and the button stays enabled for another try; with a score, the button is disabled.
void PartATest::check()
{
    QFETCH(Sheet, sheet);
    QFETCH(bool, message);
    QFETCH(QString, count);
    QFETCH(QString, percent);
    const PartA a = openPartA();
    a.answer(sheet);
    click(a.check);

    if (message) {
        QCOMPARE(program().messages().shown(), QStringList{invalidAnswerMessage()});
        QVERIFY(a.score.hidden());
        QVERIFY(a.check->isEnabled());
        // The learner is taken back to the answer in error, not to the check button.
        QCOMPARE(program().partA().focusWidget(), a.tension);
        QCOMPARE(a.tension->text(), sheet.tension);
        // One group and one list stand for the other answers, to show that the message does not
        // clear the sheet.
        QCOMPARE(a.groups[0]->itemIndex(), sheet.groupItems[0]);
        QCOMPARE(a.portraits[0]->currentIndex(), sheet.portraits[0].row);
    } else {
        QCOMPARE(program().messages().shown(), QStringList{});
        QVERIFY2(a.showsScore(count, percent),
                 qPrintable(a.score.count->text() + QLatin1Char('/') + a.score.percent->text()));
        QVERIFY(!a.check->isEnabled());
    }
}

void PartATest::tensionInErrorCountsNothing()
{
    // Every other answer is right; had they been counted with the message, the second check
    // would show more than nine.
    const PartA a = openPartA();
    a.answer(allRightBut([](Sheet &s) { s.tension = QStringLiteral("4000,0"); }));
    click(a.check);
    QCOMPARE(program().messages().shown(), QStringList{invalidAnswerMessage()});

    // Selects the faulty text so that typing replaces it; without this the new digits would be
    // added to 4000,0.
    QTest::keyClick(a.tension, Qt::Key_A, Qt::ControlModifier);
    typeText(a.tension, QStringLiteral("4000"));
    click(a.check);
    // Eight answers were already right at the first check. Had they been kept, the count would now
    // be 8 + 9 = 17.
    QVERIFY2(a.showsScore(QStringLiteral("9"), QStringLiteral("100.0")),
             qPrintable(a.score.count->text() + QLatin1Char('/') + a.score.percent->text()));
}

// Typing 2 is enough to pick item 1, the second row, and earns the point. Typing 7 matches no row,
// so the index stays -1 and the count drops to 8.
void PartATest::typedListAnswer_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("count");
    QTest::newRow("the start of the right item") << QStringLiteral("2") << 1 << QStringLiteral("9");
    QTest::newRow("free text") << QStringLiteral("7") << -1 << QStringLiteral("8");
}

void PartATest::typedListAnswer()
{
    QFETCH(QString, typed);
    QFETCH(int, item);
    QFETCH(QString, count);
    const PartA a = openPartA();
    // An empty Typed makes answer() type nothing into the second list, which leaves it untouched
    // for the keys sent below.
    a.answer(allRightBut([](Sheet &s) { s.instruments[1] = {}; }));
    controls::CompletingComboBox *besideB = a.instruments[1];
    QTest::keyClicks(besideB, typed);

    QCOMPARE(besideB->currentIndex(), item);
    // The list picks the matching row but leaves the text as typed: with 2 the index is 1 and the
    // text is still 2.
    QCOMPARE(besideB->currentText(), typed);
    click(a.check);
    QCOMPARE(a.score.count->text(), count);
}

// Once scored, the window must not score again. The answers are changed first, so that a second
// scoring would show.
void PartATest::doneStateKeepsTheResult()
{
    const PartA a = openPartA();
    a.answer(allRight());
    click(a.check);
    QVERIFY(!a.check->isEnabled());

    click(a.groups[0]->button(2));
    // This is one of the extra ticks that cost question 6 its point in check_data().
    click(a.dielectrics[1]);
    typeText(a.tension, QStringLiteral("0"));
    click(a.check);
    QVERIFY(a.showsScore(QStringLiteral("9"), QStringLiteral("100.0")));
    QVERIFY(!a.check->isEnabled());
    QCOMPARE(program().messages().shown(), QStringList{});
}

void PartATest::leaving_data()
{
    addLeavingRows();
}

// Fills and scores the window, leaves it in one of the ways from addLeavingRows(), then expects it
// empty, apart from the free text, and ready for a new round.
void PartATest::leaving()
{
    QFETCH(Leaving, leaving);
    const PartA a = openPartA();
    TForm1 &window = program().partA();
    // The list beside А holds free text, which the reset leaves alone.
    a.answer(allRightBut([](Sheet &s) { s.instruments[0] = {-1, QStringLiteral("7")}; }));
    click(a.check);
    // Eight, not nine: the free text matches no row, so question 4 loses its point.
    QVERIFY(a.showsScore(QStringLiteral("8"), QStringLiteral("88.9")));

    leave(window, leaving, a.startAgain, a.backToMenu);
    // Starting again keeps the window on screen. The other ways hide it, so it has to be reopened
    // before its controls are looked at.
    if (leaving != Leaving::StartAgain) {
        QVERIFY(!window.isVisible());
        program().open(Window::PartA);
    }
    QVERIFY(window.isVisible());

    for (const controls::RadioGroup *group : a.groups)
        QCOMPARE(group->itemIndex(), -1);
    QCOMPARE(a.instruments[0]->currentText(), QStringLiteral("7"));
    for (const auto &lists : {a.instruments, a.portraits}) {
        for (const controls::CompletingComboBox *list : lists) {
            // This holds for the list with the free text too, as that text never selected a row.
            QCOMPARE(list->currentIndex(), -1);
            if (list != a.instruments[0])
                QCOMPARE(list->currentText(), QString());
        }
    }
    for (const QCheckBox *box : a.dielectrics)
        QVERIFY(!box->isChecked());
    for (const QCheckBox *box : a.energyChanges)
        QVERIFY(!box->isChecked());
    QCOMPARE(a.tension->text(), QString());
    for (const controls::RadioButton *graph : a.graphs)
        QVERIFY(!graph->isChecked());
    QVERIFY(a.score.hidden());
    QVERIFY(a.check->isEnabled());
    // No undo step brings an erased answer or result back.
    for (QLineEdit *box : {a.tension, static_cast<QLineEdit *>(a.score.count),
                           static_cast<QLineEdit *>(a.score.percent)})
        QVERIFY2(!box->isUndoAvailable(), qPrintable(box->objectName()));
    for (const auto &lists : {a.instruments, a.portraits}) {
        for (controls::CompletingComboBox *list : lists) {
            if (list != a.instruments[0])
                QVERIFY2(!list->lineEdit()->isUndoAvailable(), qPrintable(list->objectName()));
        }
    }
    // Tries the undo key itself as well, on one plain box and one list, besides asking whether
    // undo is available.
    QTest::keyClick(a.tension, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(a.tension->text(), QString());
    QTest::keyClick(a.portraits[0], Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(a.portraits[0]->currentText(), QString());
    // Nothing of the first round is carried into the next one.
    click(a.check);
    // Zero also shows that the free text left in the first list earns nothing.
    QVERIFY(a.showsScore(QStringLiteral("0"), QStringLiteral("0.0")));
}

QTEST_MAIN(PartATest)
#include "tst_part_a.moc"
