#pragma once

#include "tests/windows/program.h"

#include <QObject>

#include <memory>

namespace windows_testing {

// Base of the window tests: sets the program's look up once, gives each test function a freshly
// started program, and after each one tears the program down and checks that no window of it is
// left on the screen.
class WindowsTestCase : public QObject
{
    Q_OBJECT

protected:
    // Starts the program, the name prompt answered with `answer`.
    Program &start(PromptAnswer answer);
    // The program of the running test function, started with the offered name on first use.
    Program &program();

private Q_SLOTS:
    void initTestCase();
    void cleanup();

private:
    std::unique_ptr<Program> m_program;
};

} // namespace windows_testing
