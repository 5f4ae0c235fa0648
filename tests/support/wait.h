#pragma once

#include <QTest>

// Waits up to five seconds for events to make a condition true, then checks it as QVERIFY and
// QCOMPARE do, with their messages. These stand in for QTRY_VERIFY and QTRY_COMPARE: from Qt 6.8
// on, those macros narrow a std::chrono count to int inside their own expansion, which GCC 14's
// -Wconversion reports at every use in our code. The wait's own answer is left aside: the check
// after it says what went wrong.
#define WAIT_VERIFY(condition)                                                                     \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(condition); }));          \
        QVERIFY(condition);                                                                        \
    } while (false)

#define WAIT_VERIFY2(condition, message)                                                           \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(condition); }));          \
        QVERIFY2(condition, message);                                                              \
    } while (false)

#define WAIT_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));                \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
