// Starts a program with environment variables that Wine would not hand on from Linux: Wine keeps
// every QT_* variable to Linux programs, so a Windows Qt program started by wine never sees
// QT_QPA_PLATFORM or QT_ENABLE_HIGHDPI_SCALING. Its status is the program's.
//
// usage: with_environment.exe NAME=VALUE... -- PROGRAM.EXE ARGUMENT...
#include "run_and_wait.h"

#include <windows.h>

#include <string>

namespace {

// One command-line argument, quoted as the C runtime reads it back.
std::wstring quoted(const std::wstring &argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    int i = 1;
    for (; i < argc && std::wstring(argv[i]) != L"--"; ++i) {
        const std::wstring setting = argv[i];
        const std::size_t equals = setting.find(L'=');
        if (equals == std::wstring::npos)
            return 2;
        SetEnvironmentVariableW(setting.substr(0, equals).c_str(),
                                setting.substr(equals + 1).c_str());
    }
    if (i + 1 >= argc)
        return 2;
    std::wstring commandLine;
    for (int j = i + 1; j < argc; ++j)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoted(argv[j]);
    return runAndWait(commandLine);
}
