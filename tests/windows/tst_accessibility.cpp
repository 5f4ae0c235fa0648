// What a screen reader is told about each answer control, read through Qt's accessibility
// interface: its name, and a description that carries the question.
#include "tests/windows/windows_test_case.h"

#include <QAccessible>
#include <QtTest>

using namespace windows_testing;

class AccessibilityTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void answerControlsSayWhatIsAsked_data();
    void answerControlsSayWhatIsAsked();
};

void AccessibilityTest::answerControlsSayWhatIsAsked_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");             // the accessible name starts with this
    QTest::addColumn<QString>("descriptionStart"); // and the description with this
    QTest::addColumn<QString>("descriptionEnd");   // and ends with this

    const auto row = [](const char *tag, Window window, const char *control, const QString &name,
                        const QString &start, const QString &end = {}) {
        QTest::newRow(tag) << window << QString::fromLatin1(control) << name << start << end;
    };
    const QString q1 = QStringLiteral("1.В каком агрегатном состоянии находится вещество,если оно");
    row("A q1 group", Window::PartA, "RadioGroup1", q1, q1);
    row("A q2 group", Window::PartA, "RadioGroup2", QStringLiteral("2.Скорость"),
        QStringLiteral("2.Скорость"));
    row("A q3 group", Window::PartA, "RadioGroup3", QStringLiteral("3.На рисунке"),
        QStringLiteral("3.На рисунке"));
    row("A q4 list А", Window::PartA, "ComboBox1", QStringLiteral("А) Спидометр"),
        QStringLiteral("4.Установите"));
    row("A q4 list В", Window::PartA, "ComboBox3", QStringLiteral("В) Термометр"),
        QStringLiteral("4.Установите"));
    row("A q5 left portrait", Window::PartA, "ComboBox4", QStringLiteral("Левый портрет"),
        QStringLiteral("5.Установите"));
    row("A q5 right portrait", Window::PartA, "ComboBox6", QStringLiteral("Правый портрет"),
        QStringLiteral("5.Установите"));
    row("A q6 box", Window::PartA, "CheckBox3", QStringLiteral("Резина"),
        QStringLiteral("6.Диэлектриками являются"));
    row("A q7 box", Window::PartA, "CheckBox6", QStringLiteral("Теплопередачей"),
        QStringLiteral("7.Внутренню"));
    row("A q8 box", Window::PartA, "Edit1", QStringLiteral("8.Чему равна сила натяжениятроса"),
        QStringLiteral("8.Чему равна"), QStringLiteral("Н"));
    row("A q9 graph", Window::PartA, "RadioButton4", QStringLiteral("График 4"),
        QStringLiteral("9.Какое из тел"));
    row("B q1 box", Window::PartB, "Edit1", QStringLiteral("1.Какое количество теплоты"),
        QStringLiteral("1.Какое количество"), QStringLiteral("Дж"));
    row("B q2 box", Window::PartB, "Edit2", QStringLiteral("2.Транспортер"),
        QStringLiteral("2.Транспортер"), QStringLiteral("В"));
    row("B q3 yes", Window::PartB, "RadioButton1", QStringLiteral("Да"),
        QStringLiteral("3.Водителю"));
    row("B q3 no", Window::PartB, "RadioButton2", QStringLiteral("Нет"),
        QStringLiteral("3.Водителю"));
    row("menu part A", Window::Menu, "Button1", QStringLiteral("Пройти Часть A"), {});
    row("menu part B", Window::Menu, "Button2", QStringLiteral("Пройти Часть B"), {});
}

void AccessibilityTest::answerControlsSayWhatIsAsked()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, descriptionStart);
    QFETCH(QString, descriptionEnd);

    QWidget *widget = program().window(window).findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    const QString actualName = accessible->text(QAccessible::Name);
    const QString description = accessible->text(QAccessible::Description);
    QVERIFY2(actualName.startsWith(name), qPrintable(actualName));
    QVERIFY2(description.startsWith(descriptionStart), qPrintable(description));
    QVERIFY2(description.endsWith(descriptionEnd), qPrintable(description));
    // The memo's line breaks are gone: a reader says the question as one sentence.
    QVERIFY(!description.contains(QLatin1Char('\n')));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
