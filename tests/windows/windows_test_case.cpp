/*
 * Holds one Program per test function, made by start() or by the first program() call, and
 * destroyed in cleanup(), which Qt Test runs even after a failure.
 */
#include "tests/windows/windows_test_case.h"

#include "app/program_set_up.h"

#include <QApplication>
#include <QStringList>
#include <QtTest>

namespace windows_testing {

Program &WindowsTestCase::start(PromptAnswer answer)
{
    // On a second call the new program is built before the old one is destroyed; references to the
    // old one then dangle.
    m_program = std::make_unique<Program>(std::move(answer));
    return *m_program;
}

Program &WindowsTestCase::program()
{
    return m_program ? *m_program : start(pressEnter());
}

void WindowsTestCase::initTestCase()
{
    setUpProgram(*qApp);
    // As in main.cpp: hiding a test window must never end the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowsTestCase::cleanup()
{
    // Must come first, or the program's own open windows would count as left over.
    m_program.reset();
    QStringList leftOver;
    for (const QWidget *widget : visibleTopLevelWidgets())
        leftOver << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                        widget->objectName();
    QVERIFY2(leftOver.isEmpty(), qPrintable(leftOver.join(QStringLiteral(", "))));
}

} // namespace windows_testing
