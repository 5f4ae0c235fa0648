#pragma once
// Starts a Windows program with a whole command line, waits for it and gives its status, for the
// test launchers in this folder.
#include <windows.h>

#include <string>

// commandLine: the program (quoted where it has blanks) and its arguments, as Windows passes them.
// 127 where the program could not be started.
inline int runAndWait(std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 127;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
