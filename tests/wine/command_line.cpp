// Starts a program with a command line given as one text, exactly as written: wine itself quotes
// every argument with a blank in it, so a test could never pass an installer an unquoted folder
// with a blank, or quotes inside an argument, as a script on Windows does. Waits for the program;
// its status is this one's (127: it could not be started).
//
// usage: command_line.exe PROGRAM.EXE "ARGUMENTS AS ONE TEXT"
#include "run_and_wait.h"

#include <string>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        return 2;
    return runAndWait(std::wstring(L"\"") + argv[1] + L"\" " + argv[2]);
}
