#include "tests/support/input.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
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
    // One key press per user-perceived character, so that a surrogate pair travels whole.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (characters.toNextBoundary() != -1) {
        const QString character = text.mid(start, characters.position() - start);
        QTest::sendKeyEvent(QTest::Click, target, keyFor(character), character, Qt::NoModifier);
        start = characters.position();
    }
}

void pasteText(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

} // namespace testing_support
