// What a screen reader is told about each answer control, read through Qt's accessibility
// interface: its name, and a description that carries the question; how the result is announced;
// what the windows and their pictures are.
#include "controls/completing_combo_box.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"
#include "tests/windows/windows_test_case.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <functional>

using namespace windows_testing;

class AccessibilityTest : public WindowsTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void answerControlsSayWhatIsAsked_data();
    void answerControlsSayWhatIsAsked();
    void radioButtonsSayTheirQuestionOnce_data();
    void radioButtonsSayTheirQuestionOnce();
    void arrowKeysMoveThroughAGroupInItsOrder_data();
    void arrowKeysMoveThroughAGroupInItsOrder();
    void menuSaysTheGreeting();
    void resultIsAnnouncedAndReadAgain_data();
    void resultIsAnnouncedAndReadAgain();
    void clearingIsAnnounced_data();
    void clearingIsAnnounced();
    void listsKeepTheirNameOnceAnswered_data();
    void listsKeepTheirNameOnceAnswered();
    void focusOnAListIsTheList();
    void nothingNamelessToStopOn_data();
    void nothingNamelessToStopOn();
    void textBoxesReportOneAttributeRun();
    void windowsAreFramesWithoutDecoration_data();
    void windowsAreFramesWithoutDecoration();
    void picturesDescribeWithoutGivingAnswers_data();
    void picturesDescribeWithoutGivingAnswers();
    void graphsAreDescribedAlike();
    void portraitsAreToldApart_data();
    void portraitsAreToldApart();
    void spokenTextsUseTheLettersMeant_data();
    void spokenTextsUseTheLettersMeant();
    void questionSaidOtherwiseKeepsItsCaretAndSelection();
    void questionIsReadByItsLinesAsShown();
    void nothingSaidHasLatinLookAlikes();
};

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
    if (!found)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return found;
}

QString accessibleText(QObject *object, QAccessible::Text text)
{
    return accessible(object)->text(text);
}

// Records whether `watched`, hidden now or later, is shown afterwards: a notification's
// appearance, which a screen reader announces.
class HideAndShowSpy : public QObject
{
public:
    HideAndShowSpy(QWidget *watched, bool *appeared)
        : m_appeared(appeared), m_hidden(watched->isHidden())
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            m_hidden = true;
        else if (event->type() == QEvent::Show && m_hidden)
            *m_appeared = true;
        return false;
    }

private:
    bool *m_appeared;
    bool m_hidden;
};

} // namespace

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
    // The lists of question 4 say the question's heading, not its whole table.
    row("A q4 list А", Window::PartA, "ComboBox1", QStringLiteral("А) Спидометр"),
        QStringLiteral("4.Установите"), QStringLiteral("соответствие"));
    row("A q4 list В", Window::PartA, "ComboBox3", QStringLiteral("В) Термометр"),
        QStringLiteral("4.Установите"), QStringLiteral("соответствие"));
    row("A q5 left portrait", Window::PartA, "ComboBox4", QStringLiteral("Левый портрет"),
        QStringLiteral("5.Установите"));
    row("A q5 right portrait", Window::PartA, "ComboBox6", QStringLiteral("Правый портрет"),
        QStringLiteral("5.Установите"));
    row("A q6 box", Window::PartA, "CheckBox3", QStringLiteral("Резина"),
        QStringLiteral("6.Диэлектриками являются"));
    row("A q7 box", Window::PartA, "CheckBox6", QStringLiteral("Теплопередачей"),
        QStringLiteral("7.Внутренню"));
    // A typed answer is named by its question and described by its unit.
    const QString unit = QStringLiteral("Единица ответа: ");
    row("A q8 box", Window::PartA, "Edit1", QStringLiteral("8.Чему равна сила натяжениятроса"),
        unit + QStringLiteral("Н"), unit + QStringLiteral("Н"));
    row("B q1 box", Window::PartB, "Edit1", QStringLiteral("1.Какое количество теплоты"),
        unit + QStringLiteral("Дж"), unit + QStringLiteral("Дж"));
    row("B q2 box", Window::PartB, "Edit2", QStringLiteral("2.Транспортер"),
        unit + QStringLiteral("В"), unit + QStringLiteral("В"));
    // The parts as their headings are said (see spokenTextsUseTheLettersMeant).
    row("menu part A", Window::Menu, "Button1", QStringLiteral("Пройти Часть А"), {});
    row("menu part B", Window::Menu, "Button2", QStringLiteral("Пройти Часть Б"), {});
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
    // Each thing once: what the name says, the description does not say again.
    QVERIFY2(description.isEmpty() || !description.contains(actualName), qPrintable(description));
    QVERIFY2(description.isEmpty() || !actualName.contains(description), qPrintable(actualName));
}

void AccessibilityTest::radioButtonsSayTheirQuestionOnce_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question");
    QTest::newRow("A q1") << Window::PartA << QStringLiteral("RadioGroup1") << 0
                          << QStringLiteral("Только в твердом")
                          << QStringLiteral("1.В каком агрегатном состоянии находится");
    QTest::newRow("A q3") << Window::PartA << QStringLiteral("RadioGroup3") << 3
                          << QStringLiteral("4") << QStringLiteral("3.На рисунке");
    QTest::newRow("A q9") << Window::PartA << QStringLiteral("Question9") << 3
                          << QStringLiteral("График 4") << QStringLiteral("9.Какое из тел");
    QTest::newRow("B q3 yes") << Window::PartB << QStringLiteral("Question3") << 0
                              << QStringLiteral("Да") << QStringLiteral("3.Водителю");
    QTest::newRow("B q3 no") << Window::PartB << QStringLiteral("Question3") << 1
                             << QStringLiteral("Нет") << QStringLiteral("3.Водителю");
}

void AccessibilityTest::radioButtonsSayTheirQuestionOnce()
{
    QFETCH(Window, window);
    QFETCH(QString, group);
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, question);
    QWidget *box = program().window(window).findChild<QWidget *>(group);
    QVERIFY(box);
    const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
    QVERIFY(item < buttons.size());
    QAccessibleInterface *button = accessible(buttons.at(item));
    QCOMPARE(button->role(), QAccessible::RadioButton);
    QCOMPARE(button->text(QAccessible::Name), name);
    QCOMPARE(button->text(QAccessible::Description), QString());
    // The question is said once, as the group's name, when the focus enters the group.
    QAccessibleInterface *parent = button->parent();
    QCOMPARE(parent->object(), box);
    QCOMPARE(parent->role(), QAccessible::Grouping);
    QVERIFY2(parent->text(QAccessible::Name).startsWith(question),
             qPrintable(parent->text(QAccessible::Name)));
    QCOMPARE(parent->text(QAccessible::Description), QString());
}

void AccessibilityTest::arrowKeysMoveThroughAGroupInItsOrder_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    const auto row = [](const char *tag, Window window, const char *group, int from, Qt::Key key,
                        int to) {
        QTest::newRow(tag) << window << QString::fromLatin1(group) << from << int(key) << to;
    };
    // Question 9's buttons stand in a row of unequal heights: Down from "3" found none in Qt.
    row("q9 Down from 3", Window::PartA, "Question9", 2, Qt::Key_Down, 3);
    row("q9 Right from 3", Window::PartA, "Question9", 2, Qt::Key_Right, 3);
    row("q9 Up from 2", Window::PartA, "Question9", 1, Qt::Key_Up, 0);
    row("q9 Down from 4 stays", Window::PartA, "Question9", 3, Qt::Key_Down, 3);
    row("q1 Right goes down the column", Window::PartA, "RadioGroup1", 0, Qt::Key_Right, 1);
    row("q1 Up from the first stays", Window::PartA, "RadioGroup1", 0, Qt::Key_Up, 0);
    row("Да Down to Нет", Window::PartB, "Question3", 0, Qt::Key_Down, 1);
    row("Нет Left to Да", Window::PartB, "Question3", 1, Qt::Key_Left, 0);
}

void AccessibilityTest::arrowKeysMoveThroughAGroupInItsOrder()
{
    QFETCH(Window, window);
    QFETCH(QString, group);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    program().open(window);
    QWidget *box = program().window(window).findChild<QWidget *>(group);
    QVERIFY(box);
    const QList<QAbstractButton *> buttons = box->findChildren<QAbstractButton *>();
    buttons.at(from)->setFocus();
    click(buttons.at(from));
    QTest::keyClick(buttons.at(from), static_cast<Qt::Key>(key));
    // The choice moves with the focus, as the arrows do in any group once it is answered.
    QCOMPARE(program().window(window).focusWidget(), buttons.at(to));
    QVERIFY(buttons.at(to)->isChecked());
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(buttons.at(i)->isChecked(), i == to);
}

void AccessibilityTest::menuSaysTheGreeting()
{
    start(typeName(QStringLiteral("Аня")));
    QCOMPARE(accessibleText(&program().window(Window::Menu), QAccessible::Description),
             QStringLiteral("Привет Аня."));
}

void AccessibilityTest::resultIsAnnouncedAndReadAgain_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("check");
    QTest::addColumn<QByteArray>("sentence");
    QTest::addColumn<QByteArray>("countBox");
    QTest::addColumn<QByteArray>("percentBox");
    QTest::addColumn<QString>("said");
    QTest::newRow("part B, all right")
        << Window::PartB << QByteArray("button1") << QByteArray("Label4") << QByteArray("Edit3")
        << QByteArray("Edit4")
        << QStringLiteral(
               "К-во правильных ответов 3,что составляет 100.0% от общего числа вопросов");
    QTest::newRow("part A, nothing answered")
        << Window::PartA << QByteArray("Button1") << QByteArray("Label6") << QByteArray("Edit2")
        << QByteArray("Edit3")
        << QStringLiteral("К-во правильных ответов 0,что составляет 0.0% от общего числа вопросов");
}

void AccessibilityTest::resultIsAnnouncedAndReadAgain()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, check);
    QFETCH(QByteArray, sentence);
    QFETCH(QByteArray, countBox);
    QFETCH(QByteArray, percentBox);
    QFETCH(QString, said);
    program().open(window);
    QWidget &form = program().window(window);
    if (window == Window::PartB) {
        typeText(control<QLineEdit>(form, "Edit1"), QStringLiteral("659"));
        typeText(control<QLineEdit>(form, "Edit2"), QStringLiteral("380"));
        click(control<QAbstractButton>(form, "RadioButton1"));
    }
    auto *checkButton = control<QPushButton>(form, check.constData());
    checkButton->setFocus();
    QTest::keyClick(checkButton, Qt::Key_Space);

    // The sentence is a notification, which a screen reader says as soon as it shows.
    QWidget *sentenceLabel = control<QWidget>(form, sentence.constData());
    QVERIFY(sentenceLabel->isVisible());
    QCOMPARE(accessible(sentenceLabel)->role(), QAccessible::Notification);
    // It also says that the check button, which had the focus, has left the Tab order; the
    // button itself keeps why, for a screen reader's review to say again.
    QCOMPARE(accessibleText(sentenceLabel, QAccessible::Name),
             said + QStringLiteral(". Кнопка «Узнать результат» недоступна до «Начать заново»."));
    QVERIFY(!checkButton->isEnabled());
    QCOMPARE(accessibleText(checkButton, QAccessible::Description),
             QStringLiteral("Кнопка недоступна до «Начать заново»."));
    // The focus is on the count box; it and the percent box say their figures again on Tab,
    // without the sentence just announced.
    QWidget *count = control<QWidget>(form, countBox.constData());
    QCOMPARE(form.focusWidget(), count);
    QCOMPARE(accessibleText(count, QAccessible::Name),
             QStringLiteral("Количество правильных ответов"));
    QCOMPARE(accessibleText(count, QAccessible::Description), QString());
    QWidget *percent = control<QWidget>(form, percentBox.constData());
    QCOMPARE(accessibleText(percent, QAccessible::Name),
             QStringLiteral("Процент правильных ответов"));
    QCOMPARE(accessibleText(percent, QAccessible::Description), QString());
}

void AccessibilityTest::clearingIsAnnounced_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QByteArray>("startAgain");
    QTest::addColumn<QByteArray>("check");
    QTest::newRow("part A") << Window::PartA << QByteArray("Button3") << QByteArray("Button1");
    QTest::newRow("part B") << Window::PartB << QByteArray("Button2") << QByteArray("button1");
}

void AccessibilityTest::clearingIsAnnounced()
{
    QFETCH(Window, window);
    QFETCH(QByteArray, startAgain);
    QFETCH(QByteArray, check);
    program().open(window);
    QWidget &form = program().window(window);
    auto *checkButton = control<QPushButton>(form, check.constData());
    click(checkButton);
    QVERIFY(!accessibleText(checkButton, QAccessible::Description).isEmpty());
    auto *announcement = form.findChild<QWidget *>(QStringLiteral("Announcement"));
    QVERIFY(announcement);
    QVERIFY(announcement->isHidden());
    // A notification, said as it appears, again at every press; it takes no room on the screen.
    for (int press = 0; press < 2; ++press) {
        bool appeared = false;
        HideAndShowSpy spy(announcement, &appeared);
        click(control<QAbstractButton>(form, startAgain.constData()));
        QVERIFY(appeared);
        QVERIFY(announcement->isVisible());
        QCOMPARE(accessible(announcement)->role(), QAccessible::Notification);
        QCOMPARE(accessibleText(announcement, QAccessible::Name), QStringLiteral("Ответы стёрты."));
        QVERIFY(announcement->size().isEmpty());
    }
    // The check button, usable again, has nothing more to say than its name.
    QVERIFY(checkButton->isEnabled());
    QCOMPARE(accessibleText(checkButton, QAccessible::Description), QString());
}

void AccessibilityTest::listsKeepTheirNameOnceAnswered_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // Lists with the letter of their row beside them, and one with no label.
    QTest::newRow("А") << QStringLiteral("ComboBox1") << QStringLiteral("3")
                       << QStringLiteral("А) Спидометр");
    QTest::newRow("В") << QStringLiteral("ComboBox3") << QStringLiteral("1")
                       << QStringLiteral("В) Термометр");
    QTest::newRow("middle portrait") << QStringLiteral("ComboBox5") << QStringLiteral("Гей")
                                     << QStringLiteral("Средний портрет");
}

void AccessibilityTest::listsKeepTheirNameOnceAnswered()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    auto *box = program().window(Window::PartA).findChild<controls::CompletingComboBox *>(list);
    QVERIFY(box);
    typeText(box->lineEdit(), typed);
    QVERIFY(box->currentIndex() >= 0);

    QAccessibleInterface *iface = accessible(box);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), box->currentText());
    // A screen reader would say a label (the letter beside the list) in place of the name.
    QVERIFY(iface->relations(QAccessible::Label).isEmpty());
}

void AccessibilityTest::focusOnAListIsTheList()
{
    // Qt's UI Automation bridge raises a focus event on the focused element's focus child where
    // it has children: the list, named and described, and not its nameless text box.
    program().open(Window::PartA);
    auto *box = program()
                    .window(Window::PartA)
                    .findChild<controls::CompletingComboBox *>(QStringLiteral("ComboBox1"));
    QVERIFY(box);
    box->setFocus();
    WAIT_VERIFY(box->hasFocus());
    QAccessibleInterface *list = accessible(box);
    QVERIFY(list->childCount() > 0);
    QAccessibleInterface *raised = list->focusChild();
    QVERIFY(raised);
    QCOMPARE(raised->object(), box);
}

void AccessibilityTest::nothingNamelessToStopOn_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("menu") << Window::Menu;
    QTest::newRow("part A") << Window::PartA;
    QTest::newRow("part B") << Window::PartB;
}

void AccessibilityTest::nothingNamelessToStopOn()
{
    // A container a screen reader moves onto says its name, and has nothing else to say: a shown
    // one without a name (a memo's drawing surface, part A's line) is a stop with nothing in it.
    QFETCH(Window, window);
    if (window != Window::Menu)
        program().open(window);
    QWidget &form = program().window(window);
    QVERIFY(testing_support::waitForWindowExposed(&form));
    QStringList nameless;
    std::function<void(QAccessibleInterface *)> visit = [&](QAccessibleInterface *iface) {
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (!child || child->state().invisible)
                continue;
            const QAccessible::Role role = child->role();
            const bool container = role == QAccessible::Client || role == QAccessible::Grouping ||
                                   role == QAccessible::Pane;
            if (container && child->text(QAccessible::Name).isEmpty())
                nameless << child->object()->objectName() + QLatin1Char('/') +
                                QString::fromLatin1(child->object()->metaObject()->className()) +
                                QLatin1String(" in ") + iface->object()->objectName();
            visit(child);
        }
    };
    visit(accessible(&form));
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QLatin1String(", "))));
}

void AccessibilityTest::textBoxesReportOneAttributeRun()
{
    // Orca joins the runs it is given into the text it says: empty runs lose the last character.
    auto *edit = control<QLineEdit>(program().window(Window::PartB), "Edit1");
    typeText(edit, QStringLiteral("659"));
    QAccessibleTextInterface *text = accessible(edit)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("659"));
    for (int offset = 0; offset < 3; ++offset) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
    }
}

void AccessibilityTest::windowsAreFramesWithoutDecoration_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("hidden"); // decoration a screen reader is not shown
    QTest::newRow("menu") << Window::Menu << QStringLiteral("Физика.Тест.")
                          << QStringList{QStringLiteral("Image1"), QStringLiteral("Label5")};
    QTest::newRow("part A") << Window::PartA << QStringLiteral("Часть А")
                            << QStringList{QStringLiteral("Shape1")};
    QTest::newRow("part B") << Window::PartB << QStringLiteral("Часть Б") << QStringList();
}

void AccessibilityTest::windowsAreFramesWithoutDecoration()
{
    QFETCH(Window, window);
    QFETCH(QString, title);
    QFETCH(QStringList, hidden);
    // A screen reader meets shown windows; a window never shown has no accessible name from Qt
    // 6.11 on.
    if (window != Window::Menu)
        program().open(window);
    QWidget &form = program().window(window);
    QVERIFY(testing_support::waitForWindowExposed(&form));
    QAccessibleInterface *iface = accessible(&form);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), title);
    QStringList children;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        QVERIFY(child);
        QCOMPARE(iface->indexOfChild(child), i);
        children << child->object()->objectName();
    }
    for (const QString &name : hidden)
        QVERIFY2(!children.contains(name), qPrintable(name));
    // Everything else the window holds is there.
    QCOMPARE(children.size() + hidden.size(),
             form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size());
}

void AccessibilityTest::picturesDescribeWithoutGivingAnswers_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("nameStart");
    QTest::addColumn<QStringList>("mentions"); // what the description must say
    QTest::newRow("circuit") << QStringLiteral("Image1") << QStringLiteral("Рисунок к вопросу 3")
                             << QStringList{QStringLiteral("буквой А, слева от него цифра 1"),
                                            QStringLiteral("буквой V"), QStringLiteral("цифра 2"),
                                            QStringLiteral("цифра 4")};
    QTest::newRow("left portrait")
        << QStringLiteral("Image2") << QStringLiteral("Портрет учёного-физика слева")
        << QStringList();
    QTest::newRow("middle portrait")
        << QStringLiteral("Image3") << QStringLiteral("Портрет учёного-физика посередине")
        << QStringList();
    QTest::newRow("right portrait")
        << QStringLiteral("Image4") << QStringLiteral("Портрет учёного-физика справа")
        << QStringList();
    QTest::newRow("graphs") << QStringLiteral("Image5") << QStringLiteral("Рисунок к вопросу 9")
                            << QStringList{QStringLiteral("График 1"), QStringLiteral("График 2"),
                                           QStringLiteral("График 3"), QStringLiteral("График 4")};
}

void AccessibilityTest::picturesDescribeWithoutGivingAnswers()
{
    QFETCH(QString, picture);
    QFETCH(QString, nameStart);
    QFETCH(QStringList, mentions);
    QWidget *box = program().window(Window::PartA).findChild<QWidget *>(picture);
    QVERIFY(box);
    QAccessibleInterface *iface = accessible(box);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    const QString said =
        iface->text(QAccessible::Name) + QLatin1Char(' ') + iface->text(QAccessible::Description);
    QVERIFY2(said.startsWith(nameStart), qPrintable(said));
    for (const QString &mention : mentions)
        QVERIFY2(said.contains(mention), qPrintable(mention));
    // Neither a physicist's name nor what an instrument is for.
    const auto *portraitList =
        program().window(Window::PartA).findChild<QComboBox *>(QStringLiteral("ComboBox4"));
    for (int i = 0; i < portraitList->count(); ++i)
        QVERIFY(!said.contains(portraitList->itemText(i).trimmed()));
    for (const char *giveaway : {"амперметр", "вольтметр", "скорост"})
        QVERIFY(!said.contains(QString::fromUtf8(giveaway), Qt::CaseInsensitive));
}

void AccessibilityTest::graphsAreDescribedAlike()
{
    // Every graph by the same measures, so that a learner compares them as a sighted one does;
    // a word for how steep one line is would point at the answer.
    const QString said = accessibleText(
        program().window(Window::PartA).findChild<QWidget *>(QStringLiteral("Image5")),
        QAccessible::Description);
    static const QRegularExpression graph(
        QStringLiteral("График (\\d): в начале (минус )?\\d+, в конце (минус )?\\d+\\."));
    QStringList numbers;
    for (auto match = graph.globalMatch(said); match.hasNext();)
        numbers << match.next().captured(1);
    QCOMPARE(numbers, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                   QStringLiteral("4")}));
    for (const char *slope : {"крут", "полог", "быстр", "медлен", "наклон", "вверх", "вниз"})
        QVERIFY2(!said.contains(QString::fromUtf8(slope), Qt::CaseInsensitive), slope);
}

void AccessibilityTest::portraitsAreToldApart_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("list"); // the list under it
    QTest::addColumn<QStringList>("others");
    QTest::newRow("left") << QStringLiteral("Image2") << QStringLiteral("ComboBox4")
                          << QStringList{QStringLiteral("Image3"), QStringLiteral("Image4")};
    QTest::newRow("middle") << QStringLiteral("Image3") << QStringLiteral("ComboBox5")
                            << QStringList{QStringLiteral("Image2"), QStringLiteral("Image4")};
    QTest::newRow("right") << QStringLiteral("Image4") << QStringLiteral("ComboBox6")
                           << QStringList{QStringLiteral("Image2"), QStringLiteral("Image3")};
}

// A sighted learner tells the three faces apart; a blind one hears each portrait described by
// what it shows, at the portrait's list and at the question, never by who it is (see
// picturesDescribeWithoutGivingAnswers).
void AccessibilityTest::portraitsAreToldApart()
{
    QFETCH(QString, picture);
    QFETCH(QString, list);
    QFETCH(QStringList, others);
    QWidget &form = program().window(Window::PartA);
    const QString shown =
        accessibleText(control<QWidget>(form, qPrintable(picture)), QAccessible::Description);
    QVERIFY2(shown.split(QLatin1Char(' ')).size() >= 12, qPrintable(shown));
    for (const QString &other : others) {
        const QString otherShown =
            accessibleText(control<QWidget>(form, qPrintable(other)), QAccessible::Description);
        QVERIFY2(otherShown != shown, qPrintable(other));
    }
    const QString atList =
        accessibleText(control<QWidget>(form, qPrintable(list)), QAccessible::Description);
    QVERIFY2(atList.startsWith(QStringLiteral("5.Установите")) && atList.endsWith(shown),
             qPrintable(atList));
    const QString atQuestion =
        accessibleText(control<QWidget>(form, "Memo5"), QAccessible::Description);
    QVERIFY2(atQuestion.contains(shown), qPrintable(atQuestion));
}

void AccessibilityTest::spokenTextsUseTheLettersMeant_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("control"); // empty for the window itself
    QTest::addColumn<QString>("shown");   // its text or title, with Latin letters
    QTest::addColumn<QString>("said");    // its accessible name starts with this
    QTest::newRow("menu heading A") << Window::Menu << QStringLiteral("Label3")
                                    << QStringLiteral("Часть A") << QStringLiteral("Часть А");
    QTest::newRow("menu heading B") << Window::Menu << QStringLiteral("Label4")
                                    << QStringLiteral("Часть B") << QStringLiteral("Часть Б");
    QTest::newRow("part A heading") << Window::PartA << QStringLiteral("Label5")
                                    << QStringLiteral("Часть A") << QStringLiteral("Часть А");
    QTest::newRow("part B heading") << Window::PartB << QStringLiteral("Label1")
                                    << QStringLiteral("Часть B") << QStringLiteral("Часть Б");
    QTest::newRow("part B title") << Window::PartB << QString() << QStringLiteral("Часть B")
                                  << QStringLiteral("Часть Б");
    QTest::newRow("B q1 box")
        << Window::PartB << QStringLiteral("Edit1") << QString()
        << QStringLiteral("1.Какое количество теплоты выделится при превращении 250г "
                          "стоградусного пара в воду, температура которой 20 градусов Цельсия?");
}

// A Russian voice reads a Latin letter as an English one ("часть би"): what a screen reader says
// uses the letters and words the learner reads there, while the windows show their texts as
// written. Part A's heading then sounds as its window's title does.
void AccessibilityTest::spokenTextsUseTheLettersMeant()
{
    QFETCH(Window, window);
    QFETCH(QString, control);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    if (window != Window::Menu)
        program().open(window);
    QWidget &form = program().window(window);
    QWidget *widget = control.isEmpty() ? &form : form.findChild<QWidget *>(control);
    QVERIFY(widget);
    if (!shown.isEmpty()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        QCOMPARE(label ? label->text() : widget->windowTitle(), shown);
    }
    const QString name = accessibleText(widget, QAccessible::Name);
    QVERIFY2(name.startsWith(said), qPrintable(name));
}

// No name or description of any control of the three windows holds a capital Latin letter that
// looks like a Russian one, standing alone or beside digits as in «Часть B» or «20C»; the V of
// the voltmeter has no Russian look-alike and stays.
void AccessibilityTest::nothingSaidHasLatinLookAlikes()
{
    static const QRegularExpression lookAlike(
        QStringLiteral("(?<![A-Za-z])[ABCEHKMOPTX](?![A-Za-z])"));
    for (Window window : {Window::Menu, Window::PartA, Window::PartB}) {
        if (window != Window::Menu)
            program().open(window);
        QWidget &form = program().window(window);
        QList<QWidget *> widgets = form.findChildren<QWidget *>();
        widgets.prepend(&form);
        for (QWidget *widget : std::as_const(widgets)) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            if (!iface)
                continue;
            QStringList said{iface->text(QAccessible::Name), iface->text(QAccessible::Description)};
            // A question box's own text, which a screen reader reads out as its content.
            if (QAccessibleTextInterface *text = iface->textInterface())
                said << text->text(0, text->characterCount());
            for (const QString &spoken : std::as_const(said))
                QVERIFY2(!spoken.contains(lookAlike),
                         qPrintable(widget->objectName() + QStringLiteral(": ") + spoken));
        }
    }
}

// Part B's first question shows «20C» and is read "20 градусов Цельсия": a screen reader that
// moves the caret or selects by the offsets of what it was told lands where it meant to in the
// text shown, and back.
void AccessibilityTest::questionSaidOtherwiseKeepsItsCaretAndSelection()
{
    auto *memo = control<QPlainTextEdit>(program().window(Window::PartB), "Memo1");
    const QString shown = memo->toPlainText();
    const int shownAt = static_cast<int>(shown.indexOf(QStringLiteral("20C")));
    QVERIFY2(shownAt > 0, qPrintable(shown));
    QAccessibleTextInterface *text = accessible(memo)->textInterface();
    QVERIFY(text);
    const QString said = text->text(0, text->characterCount());
    const QString meant = QStringLiteral("20 градусов Цельсия");
    const int saidAt = static_cast<int>(said.indexOf(meant));
    QCOMPARE(saidAt, shownAt);
    QCOMPARE(said.mid(saidAt + meant.size()), shown.mid(shownAt + 3));

    // The question mark after the temperature, by its offset in the text said.
    const int markSaid = saidAt + static_cast<int>(meant.size());
    text->setCursorPosition(markSaid);
    QCOMPARE(memo->textCursor().position(), shownAt + 3);
    QCOMPARE(text->cursorPosition(), markSaid);
    // Inside the words said for «20C»: the caret goes to where «20C» starts.
    text->setCursorPosition(saidAt + 5);
    QCOMPARE(memo->textCursor().position(), shownAt);

    text->setSelection(0, saidAt, markSaid + 1);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("20C?"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), meant + QLatin1Char('?'));
}

// A screen reader reads a question line by line as the box shows it, wrapped at its width, and in
// the words said: the lines follow one another over the whole text said, none twice, none left out.
void AccessibilityTest::questionIsReadByItsLinesAsShown()
{
    program().open(Window::PartB);
    auto *memo = control<QPlainTextEdit>(program().window(Window::PartB), "Memo1");
    // Narrower than designed, where its stored lines fit, so that it wraps as on another dpi.
    memo->resize(memo->width() / 2, memo->height());
    int linesShown = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        linesShown += block.layout()->lineCount();
    QVERIFY2(linesShown > memo->document()->blockCount(), "the question wraps nowhere");

    QAccessibleTextInterface *text = accessible(memo)->textInterface();
    QVERIFY(text);
    QString read;
    int start = -1;
    int end = -1;
    QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    int lines = 0;
    while (!line.isEmpty() && lines <= linesShown) {
        QCOMPARE(start, static_cast<int>(read.size()));
        read += line;
        ++lines;
        line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    }
    QCOMPARE(lines, linesShown);
    QCOMPARE(read, text->text(0, text->characterCount()));
    QVERIFY(read.contains(QStringLiteral("20 градусов Цельсия?")));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
