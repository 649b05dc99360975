// The window's class and icon. A dock shows a running program by its window:
// the class must be the one the menu entry names (StartupWMClass) on X11,
// and the app id the entry's own id on Wayland, or the editor shows apart
// from its launcher; the icon is the program's, not a generic one.
#include "hosts/window/window_identity.h"

#include <cstdlib>

#include "hosts/window/window_icon.h"

// ZIRED_WINDOW_CLASS and ZIRED_APP_ID come from the build (CMakeLists.txt),
// where whoever publishes the package names them.

// SDL's X11 and Wayland drivers read these from the environment when the
// video subsystem starts; Windows takes the program's own.
void name_the_window_class() {
#if !defined(_WIN32)
    setenv("SDL_VIDEO_X11_WMCLASS", ZIRED_WINDOW_CLASS, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", ZIRED_APP_ID, 0);
#endif
}

void show_window_icon(SDL_Window* window) {
    // SDL copies the dots; the surface only lends them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<unsigned char*>(window_icon_rgba), window_icon_side, window_icon_side, 32,
        window_icon_side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
