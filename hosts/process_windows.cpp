// The process's entry on Windows. The program is of the GUI subsystem, so a
// double-click opens no console; started from a console, it writes there.
// The command line arrives as UTF-16 and becomes UTF-8 words; the standard
// streams are binary, so the console mirror is byte for byte that of Linux.
// Ctrl-C and Ctrl-Break in the console are the break, and so is the
// console's closing (as SIGHUP is on POSIX). The window is aware
// of each monitor's scale.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>

#include "hosts/process.h"
#include "machine/pacing.h"
#include "windows/utf8_streams.h"

enum { argument_limit = 256, argument_bytes = 65536 };

static char argument_pool[argument_bytes];
static char* arguments[argument_limit + 1];

static bool usable(DWORD which) {
    HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

// A stream the process was given (a file, a pipe) stays as it is; one it
// lacks reaches the console of the parent, when there is one.
static void reach_console() {
    bool out = usable(STD_OUTPUT_HANDLE), err = usable(STD_ERROR_HANDLE);
    if ((!out || !err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!out) freopen("CONOUT$", "w", stdout);
        if (!err) freopen("CONOUT$", "w", stderr);
    }
    use_utf8_streams();
}

// Sharp dots on every monitor: the window host sizes the window in real
// pixels, so Windows must not stretch it. Asked before any window exists;
// Windows before 10 (1703) keeps its own scaling.
static void aware_of_each_monitor() {
    typedef BOOL(WINAPI * SetContext)(HANDLE);
    HMODULE user = GetModuleHandleW(L"user32.dll");
    FARPROC set = user ? GetProcAddress(user, "SetProcessDpiAwarenessContext") : nullptr;
    // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2
    if (!set) return;
    reinterpret_cast<SetContext>(reinterpret_cast<void*>(set))(reinterpret_cast<HANDLE>(-4));
}

void process_take_arguments(int* argc, char*** argv) {
    reach_console();
    aware_of_each_monitor();
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!words) return;
    if (count > argument_limit) {
        fprintf(stderr, "zired: too many arguments\n");
        exit(1);
    }
    int used = 0;
    for (int i = 0; i < count; i++) {
        int n = WideCharToMultiByte(CP_UTF8, 0, words[i], -1, argument_pool + used,
                                    argument_bytes - used, nullptr, nullptr);
        if (n <= 0) {
            fprintf(stderr, "zired: the command line is too long\n");
            exit(1);
        }
        arguments[i] = argument_pool + used;
        used += n;
    }
    LocalFree(words);
    arguments[count] = nullptr;
    *argc = count;
    *argv = arguments;
}

static BOOL WINAPI on_console_event(DWORD event) {
    // FALSE hands the event on to the default handler, which ends the
    // process: only for a program that no longer polls. Further breaks wait
    // with the first while the work is kept.
    if (terminal_break_raise()) return FALSE;
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
    // The console closed, or the session ends: Windows ends the process when
    // this returns, or a few seconds on if it never does. The raise has woken
    // the program's thread, which keeps the work and ends the process by
    // itself well within that grace; this thread, one of its own, waits for
    // that end rather than cut it short.
    Sleep(INFINITE);
    return TRUE;
}

void process_catch_breaks() {
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

int process_program_file(char* out, int size) {
    wchar_t path[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, path, sizeof path / sizeof path[0]);
    if (n == 0 || n >= sizeof path / sizeof path[0]) return 0;
    return WideCharToMultiByte(CP_UTF8, 0, path, -1, out, size, nullptr, nullptr) > 0;
}
