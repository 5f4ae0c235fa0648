// Hostile text in the answer boxes: whatever lands there is answered with the invalid-answer
// message and stays in the box as it was put there.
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
};

void RobustnessTest::strangeTextIsRejectedAndKept_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("text");
    constexpr qsizetype megabyte = 1 << 20;
    const QString digits(megabyte, QLatin1Char('7'));
    const QString controlCharacters = QStringLiteral("4\u0001\u0008\u001b\u007f000");
    const QString emoji = QStringLiteral("4000\U0001F600");
    const QString rightToLeft = QStringLiteral("\u05D0\u05E8\u05D1\u05E2 \u0663\u0668\u0660");
    QTest::newRow("part A, 1 MB of digits") << Window::PartA << QByteArray("Edit1") << digits;
    QTest::newRow("part B heat, 1 MB of digits") << Window::PartB << QByteArray("Edit1") << digits;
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
    // Lengths first: a failing comparison of the texts themselves would print a megabyte.
    QCOMPARE(answerBox->text().size(), text.size());
    QCOMPARE(answerBox->text(), text);
    click(control<QPushButton>(testWindow, partA ? "Button1" : "button1"));

    QCOMPARE(program.messages().shown(), QStringList{invalidAnswerMessage()});
    QVERIFY(answerBox->text() == text);
    QVERIFY(control<QLabel>(testWindow, partA ? "Label6" : "Label4")->isHidden());
}

QTEST_MAIN(RobustnessTest)
#include "tst_robustness.moc"
