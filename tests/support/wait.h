#pragma once

#include <QByteArray>
#include <QTest>
#include <QWidget>

namespace testing_support {

// How long any wait in the tests lets pass before its condition counts as failed. It is a bound
// on failure, never a guess of how long things take: every wait ends as soon as its condition
// holds, so a passing test is no slower for a generous bound. 30 s covers a window shown, a
// manager ready or a clipboard answering on a machine loaded far beyond its cores; the build
// multiplies it (FIZTEST_BUILD_WAIT_FACTOR, 3 under the sanitizers, set by CMake for every test)
// and so may the person running the tests on a slow machine (FIZTEST_WAIT_SCALE, a whole number).
// The shell helpers (tests/support/wait.sh) and the Python ones (tests/atspi) read the same two.
inline int waitBoundMilliseconds()
{
    static const int bound = [] {
        const auto factor = [](const char *name) {
            bool ok = false;
            const int value = qEnvironmentVariableIntValue(name, &ok);
            return ok && value > 0 ? value : 1;
        };
        return 30'000 * factor("FIZTEST_BUILD_WAIT_FACTOR") * factor("FIZTEST_WAIT_SCALE");
    }();
    return bound;
}

// QTest's window waits with the bound above instead of their five seconds.
inline bool waitForWindowExposed(QWidget *window)
{
    return QTest::qWaitForWindowExposed(window, waitBoundMilliseconds());
}

inline bool waitForWindowActive(QWidget *window)
{
    return QTest::qWaitForWindowActive(window, waitBoundMilliseconds());
}

// Runs events until `condition` holds or the bound has passed; returns whether it held.
template <typename Condition> bool waitFor(Condition condition)
{
    return QTest::qWaitFor(condition, waitBoundMilliseconds());
}

} // namespace testing_support

// Wait for events to make a condition true, then check it as QVERIFY and QCOMPARE do, with their
// messages. These stand in for QTRY_VERIFY and QTRY_COMPARE: from Qt 6.8 on, those macros narrow a
// std::chrono count to int inside their own expansion, which GCC 14's -Wconversion reports at
// every use in our code. The wait's own answer is left aside: the check after it says what went
// wrong.
#define WAIT_VERIFY(condition)                                                                     \
    do {                                                                                           \
        static_cast<void>(testing_support::waitFor([&] { return static_cast<bool>(condition); })); \
        QVERIFY(condition);                                                                        \
    } while (false)

#define WAIT_VERIFY2(condition, message)                                                           \
    do {                                                                                           \
        static_cast<void>(testing_support::waitFor([&] { return static_cast<bool>(condition); })); \
        QVERIFY2(condition, message);                                                              \
    } while (false)

#define WAIT_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        static_cast<void>(testing_support::waitFor([&] { return (actual) == (expected); }));       \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
