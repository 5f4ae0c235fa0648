// CompletingComboBox driven from the keyboard, as the learner answers questions 4 and 5.
#include "controls/completing_combo_box.h"
#include "tests/support/input.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One-character items: typing a digit gives the whole item, so completion has no tail left to
// select.
const QStringList digits{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
// The first letters all differ, so one letter is enough to pick an item. The blank ending the
// second item belongs to its text, and the tests compare it exactly.
const QStringList names{QStringLiteral("Ампер"), QStringLiteral("Ом "),
                        QStringLiteral("Гей-Люссак")};

// A list with no item chosen, in an active window, with the keyboard focus.
std::unique_ptr<controls::CompletingComboBox> focusedList(const QStringList &items)
{
    // The caller owns the box, and each test row gets a fresh one, so no text or index carries
    // over.
    auto box = std::make_unique<controls::CompletingComboBox>();
    box->addItems(items);
    // QComboBox makes the first item current when items are added to an empty list. Without this
    // reset, a test would start at index 0 instead of with nothing chosen.
    box->setCurrentIndex(-1);
    box->show();
    box->activateWindow();
    box->setFocus();
    return box;
}

} // namespace

// Each test builds a focused box with focusedList, sends it real key events, then reads back the
// index, the text and the item list. The _data functions supply the rows, and QFETCH names must
// match their column names.
class CompletingComboBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typingCompletes_data();
    void typingCompletes();
    void deletingDoesNotComplete_data();
    void deletingDoesNotComplete();
    void enterNeverAddsAnItem_data();
    void enterNeverAddsAnItem();
    void popupRowsHaveItemHeight_data();
    void popupRowsHaveItemHeight();
};

void CompletingComboBoxTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

// An index of -1 means that no item is chosen. selectedTail is the part the box added after the
// typed text, empty when nothing was added.
void CompletingComboBoxTest::typingCompletes_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selectedTail");

    QTest::newRow("digit") << digits << QStringLiteral("2") << 1 << QStringLiteral("2")
                           << QString();
    QTest::newRow("first letter") << names << QStringLiteral("Г") << 2
                                  << QStringLiteral("Гей-Люссак") << QStringLiteral("ей-Люссак");
    // The first letter completes the item and selects the rest, so the second letter overwrites
    // that selection and completion runs again, now leaving 8 characters selected instead of 9.
    QTest::newRow("typing on replaces the tail")
        << names << QStringLiteral("Ге") << 2 << QStringLiteral("Гей-Люссак")
        << QStringLiteral("й-Люссак");
    // Matching ignores case, and the text takes the item's own capital letter.
    QTest::newRow("small letter, trailing blank kept")
        << names << QStringLiteral("о") << 1 << QStringLiteral("Ом ") << QStringLiteral("м ");
    QTest::newRow("whole item") << names << QStringLiteral("Ом ") << 1 << QStringLiteral("Ом ")
                                << QString();
    QTest::newRow("digit no item begins with")
        << digits << QStringLiteral("9") << -1 << QStringLiteral("9") << QString();
    QTest::newRow("word no item begins with")
        << names << QStringLiteral("Ньютон") << -1 << QStringLiteral("Ньютон") << QString();
    // The 2 chooses index 1, then the 9 makes a text that no item begins with, so the index must
    // return to -1.
    QTest::newRow("typing on past a chosen digit")
        << digits << QStringLiteral("29") << -1 << QStringLiteral("29") << QString();
    QTest::newRow("typing on past a completed word")
        << names << QStringLiteral("Ая") << -1 << QStringLiteral("Ая") << QString();
}

void CompletingComboBoxTest::typingCompletes()
{
    QFETCH(QStringList, items);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, selectedTail);

    const auto box = focusedList(items);
    // Attached after focusedList has reset the index, so it records only changes caused by typing.
    QSignalSpy indexChanges(box.get(), &QComboBox::currentIndexChanged);
    testing_support::typeText(box.get(), typed);

    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->currentText(), text);
    QCOMPARE(box->lineEdit()->selectedText(), selectedTail);
    // selectionStart() is -1 without a selection, so the position is checked only when a tail is
    // expected.
    if (!selectedTail.isEmpty())
        QCOMPARE(box->lineEdit()->selectionStart(), static_cast<int>(typed.size()));
    if (index >= 0) {
        QVERIFY(!indexChanges.isEmpty());
        // Typing several letters may signal more than once; only the last index reported has to be
        // the final one.
        QCOMPARE(indexChanges.last().at(0).toInt(), index);
    }
    QCOMPARE(box->count(), static_cast<int>(items.size()));
}

void CompletingComboBoxTest::deletingDoesNotComplete_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
}

// What remains after the first deletion still begins an item, so completing again would make the
// tail impossible to delete.
void CompletingComboBoxTest::deletingDoesNotComplete()
{
    QFETCH(int, key);

    const auto box = focusedList(names);
    testing_support::typeText(box.get(), QStringLiteral("Г"));
    QCOMPARE(box->currentIndex(), 2);

    // The first key takes the completed tail away, the second the letter typed.
    QTest::keyClick(box.get(), Qt::Key(key));
    QCOMPARE(box->currentText(), QStringLiteral("Г"));
    QCOMPARE(box->currentIndex(), -1);
    // Backspace in both rows: the caret is now at the end, where Delete has nothing to remove.
    QTest::keyClick(box.get(), Qt::Key_Backspace);
    QCOMPARE(box->currentText(), QString());
    QCOMPARE(box->currentIndex(), -1);
}

void CompletingComboBoxTest::enterNeverAddsAnItem_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("digit") << digits << QStringLiteral("9") << -1 << QStringLiteral("9");
    QTest::newRow("word") << names << QStringLiteral("Ньютон") << -1 << QStringLiteral("Ньютон");
    QTest::newRow("completed item")
        << names << QStringLiteral("Г") << 2 << QStringLiteral("Гей-Люссак");
}

void CompletingComboBoxTest::enterNeverAddsAnItem()
{
    QFETCH(QStringList, items);
    QFETCH(QString, typed);
    QFETCH(int, index);
    QFETCH(QString, text);

    const auto box = focusedList(items);
    testing_support::typeText(box.get(), typed);
    // An editable QComboBox by default inserts unknown text as a new item on Return.
    QTest::keyClick(box.get(), Qt::Key_Return);

    QCOMPARE(box->count(), static_cast<int>(items.size()));
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(box->itemText(i), items.at(i));
    QCOMPARE(box->currentIndex(), index);
    QCOMPARE(box->currentText(), text);
}

void CompletingComboBoxTest::popupRowsHaveItemHeight_data()
{
    QTest::addColumn<int>("itemHeight");
    QTest::newRow("designed 13") << 13;
    QTest::newRow("taller 24") << 24;
}

void CompletingComboBoxTest::popupRowsHaveItemHeight()
{
    QFETCH(int, itemHeight);

    const auto box = focusedList(names);
    box->setItemHeight(itemHeight);
    box->showPopup();
    const QAbstractItemView *view = box->view();
    // Row rectangles are measured only once the popup is showing.
    WAIT_VERIFY(view->isVisible());
    for (int row = 0; row < box->count(); ++row)
        QCOMPARE(view->visualRect(view->model()->index(row, 0)).height(), itemHeight);
    box->hidePopup();
}

QTEST_MAIN(CompletingComboBoxTest)
#include "tst_completing_combo_box.moc"
