#include "tests/support/input.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QWindow>
#include <QtTest>

namespace testing_support {

namespace {

QPoint reactivePoint(const QAbstractButton &button)
{
    QStyle::SubElement area;
    if (qobject_cast<const QRadioButton *>(&button))
        area = QStyle::SE_RadioButtonClickRect;
    else if (qobject_cast<const QCheckBox *>(&button))
        area = QStyle::SE_CheckBoxClickRect;
    else
        return button.rect().center();
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.iconSize = button.iconSize();
    return button.style()->subElementRect(area, &option, &button).center();
}

// The key a keyboard sends with a character: its capital for letters and digits of any script.
Qt::Key keyFor(const QString &character)
{
    const char32_t first = character.toUcs4().value(0);
    return static_cast<Qt::Key>(QChar::toUpper(first));
}

// Calls `press` with each user-perceived character of `text` and the key that sends it, so that a
// surrogate pair or a composed character travels whole.
template <typename Press> void forEachCharacter(const QString &text, Press press)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (characters.toNextBoundary() != -1) {
        const QString character = text.mid(start, characters.position() - start);
        press(keyFor(character), character);
        start = characters.position();
    }
}

} // namespace

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, reactivePoint(*button));
}

void clickThroughWindow(QWidget *control)
{
    const auto *button = qobject_cast<const QAbstractButton *>(control);
    const QPoint point = button ? reactivePoint(*button) : control->rect().center();
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, point));
}

void typeText(QWidget *target, const QString &text)
{
    forEachCharacter(text, [target](Qt::Key key, const QString &character) {
        QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
    });
}

void typeText(QWindow *window, const QString &text)
{
    const QPointer<QWindow> target(window);
    forEachCharacter(text, [&target](Qt::Key key, const QString &character) {
        // A key may close the window it went to (a pop-up menu): the rest goes nowhere.
        if (target)
            QTest::sendKeyEvent(QTest::Click, target.data(), key, character, Qt::NoModifier);
    });
}

void pasteText(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

bool dropThroughWindow(QWidget *window, const QPoint &point, const QString &text)
{
    QMimeData data;
    data.setText(text);
    constexpr Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QWindow *handle = window->windowHandle();
    // As Qt's platform drags do: an enter and a move at the point, then the drop where the move
    // was accepted, and a leave where it was not.
    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &enter);
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    if (!move.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(handle, &leave);
        return false;
    }
    QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);
    return drop.isAccepted();
}

} // namespace testing_support
