// The program's questions and notices (machine.h's host_ask and host_tell)
// as the window host shows them: in the desktop's own dialog, and where the
// desktop cannot show one (an X server without core fonts, Wayland without
// zenity), in a screen of the window's own.
#pragma once
#include <cstdint>

struct HostQuestion;
struct SDL_Window;

// The desktop's dialog, over window when there is one: the choice taken
// (the last when the dialog is closed), or -1 when none could be shown.
int ask_in_dialog(SDL_Window* window, const HostQuestion& question);

// The question drawn in the window itself with the machine's glyphs, in
// frame (640 x 400), until a choice is taken: a click on it, its number,
// Enter for the first, Esc or the close button for the last. given_up is
// asked while it waits; when it gives 1 (a break), the last choice is taken.
int ask_in_screen(SDL_Window* window, const HostQuestion& question, uint32_t* frame,
                  int (*given_up)());
