// How the desktop knows the window: its class (X11) or app id (Wayland),
// which the menu entry names too, and its icon. Called by the window host
// when it opens the window.
#pragma once

#include <SDL.h>

// Before the video subsystem starts: the class and the app id it gives the
// windows it makes. A value already in SDL's own environment variables wins.
void name_the_window_class();

// Once the window is made: its icon.
void show_window_icon(SDL_Window* window);
