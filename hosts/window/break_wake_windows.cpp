// The event from the console's handler to SDL's event queue, and the end of
// the session as the window hears it.
#include <SDL.h>
#include <SDL_syswm.h>
#include <windows.h>

#include <cstdio>

#include "hosts/window/break_wake.h"
#include "machine/pacing.h"

static HANDLE wake_event;  // set by the console's handler for a wake
static SDL_Thread* waiter;
static volatile LONG stopping;

// Blocks on the event; each wake becomes an event that ends SDL's wait,
// until the window closes.
static int wait_for_breaks(void*) {
    for (;;) {
        WaitForSingleObject(wake_event, INFINITE);
        if (stopping) return 0;
        SDL_Event e;
        SDL_zero(e);
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    }
}

void break_wake_start() {
    if (waiter) return;
    if (!wake_event) wake_event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!wake_event) return;
    stopping = 0;
    waiter = SDL_CreateThread(wait_for_breaks, "break wake", nullptr);
    if (waiter) terminal_break_wake_event = wake_event;
}

// The event stays open to the end of the process: a handler that took it
// just before it was given back still sets this event, never another.
void break_wake_stop() {
    if (!waiter) return;
    terminal_break_wake_event = nullptr;
    stopping = 1;
    SetEvent(wake_event);
    SDL_WaitThread(waiter, nullptr);
    waiter = nullptr;
}

static WNDPROC sdl_window_proc;
static void (*session_ended)();

// Windows asks first whether the session may end, and SDL says yes; once it
// ends, Windows may end the process as soon as the window has heard it, so
// the host's end runs before the window answers, and the process ends then
// whatever the host did.
static LRESULT CALLBACK watch_session_end(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_ENDSESSION && w) {
        session_ended();
        fflush(stdout);
        fflush(stderr);
        ExitProcess(1);
    }
    return CallWindowProcW(sdl_window_proc, window, message, w, l);
}

void session_end_watch(SDL_Window* window, void (*ended)()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (sdl_window_proc || !SDL_GetWindowWMInfo(window, &info)) return;
    session_ended = ended;
    HWND hwnd = info.info.win.window;
    sdl_window_proc = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watch_session_end));
}
