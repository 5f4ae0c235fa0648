// Hostile text in the answer boxes: whatever lands there is answered with the invalid-answer
// message and stays in the box as it was put there, up to the 32,767 characters a box holds.
// Text dropped into a box or a list's edit field lands there as the same text pasted would.
#include "controls/completing_combo_box.h"
#include "tests/support/input.h"
#include "tests/windows/windows_test_case.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace windows_testing;

class RobustnessTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void strangeTextIsRejectedAndKept_data();
    void strangeTextIsRejectedAndKept();
    void everyBoxIsBounded();
    void droppedTextLandsAsPasted_data();
    void droppedTextLandsAsPasted();
};

namespace {

// The one-line box a learner types into: an answer box itself, or a list's edit field.
QLineEdit *editField(const QWidget &window, const QByteArray &name)
{
    if (auto *list = window.findChild<QComboBox *>(QString::fromLatin1(name)))
        return list->lineEdit();
    return control<QLineEdit>(window, name.constData());
}

// What the box holds and, for a list, which item that chooses.
QString contents(const QLineEdit *box)
{
    const auto *list = qobject_cast<const QComboBox *>(box->parentWidget());
    return QStringLiteral("%1 characters, item %2: %3")
        .arg(box->text().size())
        .arg(list ? list->currentIndex() : -2)
        .arg(box->text().left(40));
}

} // namespace

void RobustnessTest::strangeTextIsRejectedAndKept_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    // Far more than a box holds: the box keeps its first 32,767 characters.
    const QString digits(10 << 20, QLatin1Char('7'));
    const QString controlCharacters = QStringLiteral("4\u0001\u0008\u001b\u007f000");
    const QString emoji = QStringLiteral("4000\U0001F600");
    const QString rightToLeft = QStringLiteral("\u05D0\u05E8\u05D1\u05E2 \u0663\u0668\u0660");
    QTest::newRow("part A, 10 MB of digits") << Window::PartA << QByteArray("Edit1") << digits;
    QTest::newRow("part B heat, 10 MB of digits") << Window::PartB << QByteArray("Edit1") << digits;
    QTest::newRow("part A, control characters")
        << Window::PartA << QByteArray("Edit1") << controlCharacters;
    QTest::newRow("part B voltage, control characters")
        << Window::PartB << QByteArray("Edit2") << controlCharacters;
    QTest::newRow("part A, emoji") << Window::PartA << QByteArray("Edit1") << emoji;
    QTest::newRow("part B heat, emoji") << Window::PartB << QByteArray("Edit1") << emoji;
    QTest::newRow("part A, right to left") << Window::PartA << QByteArray("Edit1") << rightToLeft;
    QTest::newRow("part B voltage, right to left")
        << Window::PartB << QByteArray("Edit2") << rightToLeft;
}

void RobustnessTest::strangeTextIsRejectedAndKept()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    const Program &program = this->program();
    program.open(window);
    const QWidget &testWindow = program.window(window);
    auto *answerBox = control<QLineEdit>(testWindow, box.constData());
    const bool partA = window == Window::PartA;

    pasteText(answerBox, text);
    const QString kept = text.left(32767);
    // Lengths first: a failing comparison of the texts themselves would print a megabyte.
    QCOMPARE(answerBox->text().size(), kept.size());
    QCOMPARE(answerBox->text(), kept);
    click(control<QPushButton>(testWindow, partA ? "Button1" : "button1"));

    QCOMPARE(program.messages().shown(), QStringList{invalidAnswerMessage()});
    QVERIFY(answerBox->text() == kept);
    QVERIFY(control<QLabel>(testWindow, partA ? "Label6" : "Label4")->isHidden());
}

// A paste of any size leaves the window responsive: no one-line box of any window holds more than
// 32,767 characters (a box lays its whole line out again for each caret blink).
void RobustnessTest::everyBoxIsBounded()
{
    const Program &program = this->program();
    for (const Window window : {Window::Menu, Window::PartA, Window::PartB}) {
        const QList<QLineEdit *> boxes = program.window(window).findChildren<QLineEdit *>();
        QVERIFY(!boxes.isEmpty() || window == Window::Menu);
        for (const QLineEdit *box : boxes) {
            const QString name =
                box->objectName().isEmpty() ? box->parent()->objectName() : box->objectName();
            QVERIFY2(box->maxLength() <= 32767, qPrintable(name));
        }
    }
}

void RobustnessTest::droppedTextLandsAsPasted_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");

    const QString overLong(100000, QLatin1Char('4'));
    const struct
    {
        const char *name;
        QString text;
        QString kept;
    } texts[] = {
        {"a number", QStringLiteral("4000"), QStringLiteral("4000")},
        {"a line break after it", QStringLiteral("659\n"), QStringLiteral("659\n")},
        {"two lines", QStringLiteral("первая\r\nвторая"), QStringLiteral("первая\r\nвторая")},
        {"100,000 characters", overLong, overLong.left(32767)},
    };
    const struct
    {
        Window window;
        const char *box;
    } boxes[] = {
        {Window::PartA, "Edit1"},     {Window::PartB, "Edit1"},     {Window::PartB, "Edit2"},
        {Window::PartA, "ComboBox2"}, {Window::PartA, "ComboBox5"},
    };
    for (const auto &box : boxes) {
        for (const auto &text : texts) {
            QTest::addRow("%s %s, %s", box.window == Window::PartA ? "part A" : "part B", box.box,
                          text.name)
                << box.window << QByteArray(box.box) << text.text << text.kept;
        }
    }
    // Dropped into a list, the beginning of an item chooses it, as typing does.
    QTest::newRow("part A ComboBox5, the beginning of an item")
        << Window::PartA << QByteArray("ComboBox5") << QStringLiteral("Ом")
        << QStringLiteral("Ом ");
}

// Every box the learner can type into takes dropped text, as it takes typed and pasted text: the
// drop puts there what a paste of the same text puts there, chooses what a paste chooses and keeps
// within the box's 32,767 characters; the window goes on answering the check.
void RobustnessTest::droppedTextLandsAsPasted()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, box);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    const Program &program = this->program();
    program.open(window);
    QWidget &testWindow = program.window(window);
    QLineEdit *field = editField(testWindow, box);

    const QPoint middle = field->mapTo(&testWindow, field->rect().center());
    QVERIFY(testing_support::dropThroughWindow(&testWindow, middle, text));
    const QString dropped = contents(field);
    QCOMPARE(field->text().size(), kept.size());
    QVERIFY(field->text() == kept);

    // Emptied with the keyboard, then the same text pasted.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QVERIFY(field->text().isEmpty());
    pasteText(field, text);
    QCOMPARE(dropped, contents(field));

    // The check still answers: a message for a typed answer that is no whole number, a result
    // otherwise.
    click(control<QPushButton>(testWindow, window == Window::PartA ? "Button1" : "button1"));
    const bool answer = qobject_cast<QComboBox *>(field->parentWidget()) == nullptr;
    const bool wholeNumber = kept == QStringLiteral("4000");
    QCOMPARE(program.messages().shown().size(), answer && !wholeNumber ? 1 : 0);
}

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
