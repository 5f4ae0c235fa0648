// NamePrompt: its measures, what it returns for each way of closing it, and where it appears.
#include "forms/mul_div.h"
#include "forms/name_prompt.h"
#include "tests/support/input.h"
#include "tests/support/modal.h"
#include "tests/support/offscreen_screens.h"
#include "tests/support/plain_look.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Checks the prompt in two ways. The layout test builds a NamePrompt without showing it and
// recomputes each measure from the dialog's font. The other tests call NamePrompt::ask, which does
// not return until the dialog is closed, so each first hands whenModalAppears a callback that
// fills in the edit, notes what it sees and closes the dialog. Checks on what was noted come after
// ask has returned.
const QString caption = QStringLiteral("Внимание");
const QString prompt = QStringLiteral("Введите Ваше имя");
const QString defaultName = QStringLiteral("Ульвир");

QPushButton *buttonWithText(QWidget *dialog, const QString &text)
{
    // The text must match exactly, a mnemonic's ampersand included. Null means no such button,
    // which measuresFollowFont rules out before it uses the result.
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// How the learner fills the edit in.
enum class Entry { Keep, Type, Paste, Erase };
// How the learner leaves the dialog.
enum class Finish {
    OkButton,
    EnterInEdit,
    KeypadEnterInEdit,
    EnterOnOk,
    EnterOnCancel,
    CancelButton,
    Escape,
    EscapeOnOk,
    Close,
    Reject
};

// Moves the focus on from the edit with Tab `presses` times, as the learner does, and presses
// `key` where it lands. A dialog that never became active, where Tab moves nothing, is closed
// instead, so that the row fails on its result.
void pressAfterTabs(QWidget *dialog, int presses, Qt::Key key)
{
    // Without an active window focusWidget() may be null, and a key cannot be sent to that.
    if (!testing_support::waitForWindowActive(dialog)) {
        dialog->close();
        return;
    }
    // The focus widget is asked for anew at each step because every Tab moves it: from the edit,
    // one press reaches OK and two reach Cancel.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), key);
}

// Relies on the default name being selected when the dialog opens: typed or pasted text then
// replaces it instead of being added to it. `text` is used only by Type and Paste.
void enter(QLineEdit *edit, Entry entry, const QString &text)
{
    switch (entry) {
    case Entry::Keep:
        break;
    case Entry::Type:
        testing_support::typeText(edit, text);
        break;
    case Entry::Paste:
        // Goes through the real clipboard and Ctrl+V, so the edit's own paste handling, its length
        // limit included, is what gets tested.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::Erase:
        // One Backspace is enough to empty the edit, since it deletes the whole selection.
        QTest::keyClick(edit, Qt::Key_Backspace);
        break;
    }
}

// Every branch has to end the dialog, or the ask() that is waiting for it would not return.
void finish(QWidget *dialog, QLineEdit *edit, Finish how)
{
    switch (how) {
    case Finish::OkButton:
        QTest::mouseClick(buttonWithText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        break;
    case Finish::EnterInEdit:
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case Finish::KeypadEnterInEdit:
        // The keypad key has its own code, Key_Enter, while the main one is Key_Return, so a
        // dialog that handles just one of them fails a row.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Finish::EnterOnOk:
        pressAfterTabs(dialog, 1, Qt::Key_Return);
        break;
    case Finish::EnterOnCancel:
        pressAfterTabs(dialog, 2, Qt::Key_Return);
        break;
    case Finish::EscapeOnOk:
        pressAfterTabs(dialog, 1, Qt::Key_Escape);
        break;
    case Finish::CancelButton:
        QTest::mouseClick(buttonWithText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        break;
    case Finish::Escape:
        QTest::keyClick(edit, Qt::Key_Escape);
        break;
    case Finish::Close:
        dialog->close();
        break;
    case Finish::Reject:
        // reject() belongs to QDialog, hence the cast from the plain QWidget the callback is
        // given.
        qobject_cast<QDialog *>(dialog)->reject();
        break;
    }
}

// What the dialog showed while it was up.
struct Seen
{
    bool editHadFocus = false;
    QString selected;
    // Includes the window's title bar and borders, if it has them.
    QRect frame;
};

} // namespace

// Lets addColumn and QFETCH carry the two enums. The macro has to stand at global scope, so it
// comes after the unnamed namespace closes.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Finish)

class NamePromptTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void measuresFollowFont_data();
    void measuresFollowFont();
    void returnsWhatTheLearnerChose_data();
    void returnsWhatTheLearnerChose();
    void appearsReadyForTyping();
    void centredAnewOnResizedScreen();
};

void NamePromptTest::initTestCase()
{
    testing_support::setUpPlainLook(*qApp);
}

void NamePromptTest::measuresFollowFont_data()
{
    QTest::addColumn<QString>("promptText");
    QTest::newRow("one-line prompt") << prompt;
    QTest::newRow("prompt wrapped on two lines")
        << QStringLiteral("Введите, пожалуйста, Ваше имя полностью, как оно записано в журнале");
}

void NamePromptTest::measuresFollowFont()
{
    QFETCH(QString, promptText);
    forms::NamePrompt dialog(caption, promptText, defaultName);

    const QFontMetrics metrics(dialog.font());
    // The average letter width, taken over the 52 Latin letters and cut to a whole pixel.
    // Horizontal measures below are in quarters of x and vertical ones in eighths of y: with x =
    // 7, a left margin of 8 units is 8 * 7 / 4 = 14 pixels.
    const int x = metrics.horizontalAdvance(
                      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                  52;
    const int y = metrics.height();
    const auto *label = dialog.findChild<QLabel *>();
    const auto *edit = dialog.findChild<QLineEdit *>();
    const QPushButton *ok = buttonWithText(&dialog, QStringLiteral("OK"));
    const QPushButton *cancel = buttonWithText(&dialog, QStringLiteral("Cancel"));
    QVERIFY(label && edit && ok && cancel);

    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(label->text(), promptText);
    QCOMPARE(label->pos(), QPoint(forms::mulDiv(8, x, 4), forms::mulDiv(8, y, 8)));
    // The label is tall enough for its whole (possibly wrapped) text.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below the
    // label. The gap of 5 is in pixels and does not scale with the font.
    QCOMPARE(edit->geometry(), QRect(forms::mulDiv(8, x, 4), label->geometry().bottom() + 1 + 5,
                                     forms::mulDiv(164, x, 4), edit->height()));
    // For a font 13 pixels high the button height is 14 * 13 / 8 = 22.75, rounded to 23.
    const QSize buttonSize(forms::mulDiv(50, x, 4), forms::mulDiv(14, y, 8));
    const int buttonTop = edit->geometry().bottom() + 1 + 15;
    QCOMPARE(ok->geometry(), QRect(QPoint(forms::mulDiv(38, x, 4), buttonTop), buttonSize));
    // OK starts at 38 units and is 50 wide, which leaves 4 units between it and Cancel at 92.
    QCOMPARE(cancel->geometry(), QRect(QPoint(forms::mulDiv(92, x, 4), buttonTop), buttonSize));

    const QSize client(forms::mulDiv(180, x, 4), buttonTop + buttonSize.height() + 13);
    QCOMPARE(dialog.size(), client);
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    QCOMPARE(dialog.minimumSize(), client);
    QCOMPARE(dialog.maximumSize(), client);
}

void NamePromptTest::returnsWhatTheLearnerChose_data()
{
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("input");
    QTest::addColumn<Finish>("how");
    QTest::addColumn<QString>("expected");

    const QString name = QStringLiteral("Иван");
    // Has to stay longer than NamePrompt::maxLength, or the two rows past the limit would cut
    // nothing.
    const QString tooLong(300, QChar(u'я'));
    const QString cutToLimit(forms::NamePrompt::maxLength, QChar(u'я'));
    // These characters lie outside the 16-bit range and take two QChars each, and the last two
    // form one visible sign. The name must come back with none of them split or dropped.
    const QString emoji = QStringLiteral("Ваня 😀👍🏽");
    const QString rightToLeft = QStringLiteral("שלום עולם");

    QTest::newRow("OK keeps the default")
        << Entry::Keep << QString() << Finish::OkButton << defaultName;
    QTest::newRow("OK with an edited name") << Entry::Type << name << Finish::OkButton << name;
    QTest::newRow("OK with the name erased")
        << Entry::Erase << QString() << Finish::OkButton << QString();
    QTest::newRow("Enter in the edit") << Entry::Type << name << Finish::EnterInEdit << name;
    QTest::newRow("keypad Enter in the edit")
        << Entry::Type << name << Finish::KeypadEnterInEdit << name;
    QTest::newRow("Enter on OK") << Entry::Type << name << Finish::EnterOnOk << name;
    // Enter means OK wherever the focus is.
    QTest::newRow("Enter on Cancel") << Entry::Type << name << Finish::EnterOnCancel << name;
    QTest::newRow("Cancel") << Entry::Type << name << Finish::CancelButton << defaultName;
    QTest::newRow("Esc") << Entry::Type << name << Finish::Escape << defaultName;
    QTest::newRow("Esc on OK") << Entry::Type << name << Finish::EscapeOnOk << defaultName;
    QTest::newRow("closed") << Entry::Type << name << Finish::Close << defaultName;
    // The edit is empty at this point, so getting the default back shows that the result is not
    // read from the edit after a rejection.
    QTest::newRow("rejected") << Entry::Erase << QString() << Finish::Reject << defaultName;
    QTest::newRow("typed past the limit")
        << Entry::Type << tooLong << Finish::OkButton << cutToLimit;
    QTest::newRow("pasted past the limit")
        << Entry::Paste << tooLong << Finish::OkButton << cutToLimit;
    QTest::newRow("emoji") << Entry::Paste << emoji << Finish::OkButton << emoji;
    QTest::newRow("right-to-left")
        << Entry::Paste << rightToLeft << Finish::EnterInEdit << rightToLeft;
}

void NamePromptTest::returnsWhatTheLearnerChose()
{
    QFETCH(Entry, entry);
    QFETCH(QString, input);
    QFETCH(Finish, how);
    QFETCH(QString, expected);

    bool appeared = false;
    // Set up before ask(), which blocks. The lambda may capture locals by reference because they
    // outlive that call.
    testing_support::whenModalAppears([&](QWidget *dialog) {
        appeared = true;
        auto *edit = dialog->findChild<QLineEdit *>();
        enter(edit, entry, input);
        finish(dialog, edit, how);
    });
    const QString result = forms::NamePrompt::ask(caption, prompt, defaultName);
    // Checked first: many rows expect the default name, which might also come back if no dialog
    // had been shown.
    QVERIFY(appeared);
    QCOMPARE(result, expected);
}

void NamePromptTest::appearsReadyForTyping()
{
    Seen seen;
    testing_support::whenModalAppears([&](QWidget *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>();
        // Only noted here. A failing QVERIFY would return from the lambda alone, before the keys
        // that close the dialog, and ask() would keep waiting.
        seen.editHadFocus = QApplication::focusWidget() == edit;
        seen.selected = edit->selectedText();
        seen.frame = dialog->frameGeometry();
        // Typing replaces the selected default.
        testing_support::typeText(edit, QStringLiteral("Петя"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    QCOMPARE(forms::NamePrompt::ask(caption, prompt, defaultName), QStringLiteral("Петя"));

    QVERIFY(seen.editHadFocus);
    QCOMPARE(seen.selected, defaultName);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    const QPoint offCentre = seen.frame.center() - screenCentre;
    // One pixel is allowed each way, because halving an even width or height has to round.
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("frame %1,%2 %3 x %4")
                            .arg(seen.frame.x())
                            .arg(seen.frame.y())
                            .arg(seen.frame.width())
                            .arg(seen.frame.height())));
}

// A projector plugged in while the prompt shows: it is centred on the resized screen.
void NamePromptTest::centredAnewOnResizedScreen()
{
    // Declared first, so it is destroyed last, and also when a QVERIFY returns early.
    const testing_support::OffscreenScreensRestorer restorer;
    // The current screen's name is used again in both layouts, so they describe one screen that
    // changes size.
    const QString screenName = testing_support::offscreenScreens().value(0).name;
    QVERIFY(testing_support::setOffscreenScreens({{screenName, QRect(0, 0, 1280, 1024), 96}}));
    QPoint centreBefore;
    QPoint centreAfter;
    testing_support::whenModalAppears([&](QWidget *dialog) {
        centreBefore = dialog->frameGeometry().center();
        testing_support::setOffscreenScreens({{screenName, QRect(0, 0, 800, 600), 96}});
        (void)testing_support::waitFor([dialog] {
            // QRect::center() of 800 x 600 at the origin is (0 + 799) / 2 = 399 and (0 + 599) / 2
            // = 299. Likewise 1280 x 1024 gives 639 and 511.
            return (dialog->frameGeometry().center() - QPoint(399, 299)).manhattanLength() <= 2;
        });
        // Taken whether or not the wait succeeded. The dialog is then closed in either case, and
        // the comparison after ask() reports a wrong place with its coordinates.
        centreAfter = dialog->frameGeometry().center();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    (void)forms::NamePrompt::ask(caption, prompt, defaultName);

    QVERIFY2((centreBefore - QPoint(639, 511)).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centred at %1,%2 on 1280 x 1024")
                            .arg(centreBefore.x())
                            .arg(centreBefore.y())));
    QVERIFY2((centreAfter - QPoint(399, 299)).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centred at %1,%2 on 800 x 600")
                            .arg(centreAfter.x())
                            .arg(centreAfter.y())));
}

QTEST_MAIN(NamePromptTest)
#include "tst_name_prompt.moc"
