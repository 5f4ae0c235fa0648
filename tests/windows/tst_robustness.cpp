// Hostile text in the answer boxes: whatever lands there is answered with the invalid-answer
// message and stays in the box as it was put there, up to the 32,767 characters a box holds.
#include "tests/support/input.h"
#include "tests/windows/windows_test_case.h"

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
};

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

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
