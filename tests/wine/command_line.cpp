// Starts a program with a command line given as one text, exactly as written: wine itself quotes
// every argument with a blank in it, so a test could never pass an installer an unquoted folder
// with a blank, or quotes inside an argument, as a script on Windows does. Waits for the program;
// its status is this one's.
//
// usage: command_line.exe PROGRAM.EXE "ARGUMENTS AS ONE TEXT"
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        return 2;
    std::wstring commandLine = std::wstring(L"\"") + argv[1] + L"\" " + argv[2];
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return 3;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
