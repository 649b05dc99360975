// Sends a console event to every running process of a program, as the
// console does: a thread of the process runs the system's control routine
// with the event, which calls the process's handlers. For the tests of what
// zired.exe does on Ctrl-C and when its console closes.
//
//   console_event PROGRAM.exe c|break|close|logoff|shutdown
//
// Exits with 0 once the event went to at least one process, else 1.
#include <windows.h>
// After windows.h, which they need.
#include <tlhelp32.h>

#include <cstdio>
#include <cstring>

struct EventName {
    const char* name;
    DWORD event;
};

static const EventName event_names[] = {
    {"c", CTRL_C_EVENT},           {"break", CTRL_BREAK_EVENT},       {"close", CTRL_CLOSE_EVENT},
    {"logoff", CTRL_LOGOFF_EVENT}, {"shutdown", CTRL_SHUTDOWN_EVENT},
};

int main(int argc, char** argv) {
    const EventName* chosen = nullptr;
    for (const EventName& e : event_names) {
        if (argc == 3 && strcmp(argv[2], e.name) == 0) chosen = &e;
    }
    if (!chosen) {
        fprintf(stderr, "usage: console_event PROGRAM.exe c|break|close|logoff|shutdown\n");
        return 2;
    }
    // The routine lies at the same address in every process of the system.
    FARPROC routine = GetProcAddress(GetModuleHandleW(L"kernelbase.dll"), "CtrlRoutine");
    if (!routine) routine = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CtrlRoutine");
    if (!routine) {
        fprintf(stderr, "console_event: no CtrlRoutine\n");
        return 1;
    }
    HANDLE all = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof entry;
    int sent = 0;
    for (BOOL more = Process32First(all, &entry); more; more = Process32Next(all, &entry)) {
        if (_stricmp(entry.szExeFile, argv[1]) != 0) continue;
        HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, entry.th32ProcessID);
        if (!process) continue;
        HANDLE thread = CreateRemoteThread(
            process, nullptr, 0,
            reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(routine)),
            reinterpret_cast<void*>(static_cast<ULONG_PTR>(chosen->event)), 0, nullptr);
        if (thread) {
            sent++;
            CloseHandle(thread);
        }
        CloseHandle(process);
    }
    CloseHandle(all);
    if (!sent) fprintf(stderr, "console_event: no running %s took the event\n", argv[1]);
    return sent ? 0 : 1;
}
