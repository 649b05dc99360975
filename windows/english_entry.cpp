// zired-english.exe, the zip's second way in: double-clicked, it starts the
// zired.exe beside it in English (as "zired --lang=en"), in the folder a
// double-click starts programs in, with the words it was given after the
// option, and ends with its status. A shortcut could pass the option too,
// but could not name zired.exe wherever the zip was unpacked.
#include <windows.h>

#include <string>

// The command line past its first word, the program's own name.
static const wchar_t* words_after_program(const wchar_t* line) {
    if (*line == L'"') {
        line++;
        while (*line && *line != L'"') line++;
        if (*line) line++;
    } else {
        while (*line && *line != L' ' && *line != L'\t') line++;
    }
    while (*line == L' ' || *line == L'\t') line++;
    return line;
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    static wchar_t self[32768];
    DWORD n = GetModuleFileNameW(nullptr, self, 32768);
    if (n == 0 || n >= 32768) return 1;
    std::wstring program(self, n);
    program.resize(program.find_last_of(L"\\/") + 1);
    program += L"zired.exe";
    std::wstring line = L"\"" + program + L"\" --lang=en " + words_after_program(GetCommandLineW());
    STARTUPINFOW start = {};
    start.cb = sizeof start;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(program.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &start, &process)) {
        std::wstring why = L"zired.exe could not be started from " + program;
        MessageBoxW(nullptr, why.c_str(), L"ZireD in English", MB_OK | MB_ICONERROR);
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}
