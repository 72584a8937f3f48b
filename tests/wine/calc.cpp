// A stand-in for the Windows calculator in the test prefix: it records that it was started, with
// its command line, in C:\calc-started.txt, and ends.
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)show;
    HANDLE file = CreateFileA("C:\\calc-started.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, commandLine, (DWORD)lstrlenA(commandLine), &written, nullptr);
    CloseHandle(file);
    return 0;
}
