// Where the screen sits in the window host's window, and how a frame gets
// there: the largest whole-number scale that fits, centred, with black bars
// where the aspect leaves room. The host draws the window itself, with no
// GPU driver loaded, which keeps the start quick and the memory small.
#pragma once
#include <cstdint>

struct SDL_Surface;
struct SDL_Window;

struct WindowView {
    int scale;  // window pixels a screen dot is wide and high
    int x, y;   // the window pixel of the screen's top-left dot
};
extern WindowView window_view;

// A window of w x h pixels shows the screen at the largest whole-number
// scale that fits (1 when none does), centred.
void fit_window_view(int w, int h);
// The largest whole-number scale, at most largest, at which the window and
// its frame (frame_w x frame_h pixels around it) fit an area of the
// desktop; 1 when none does.
int largest_fitting_scale(int area_w, int area_h, int frame_w, int frame_h, int largest);
// A window position to the screen dot under it, and back.
int view_dot_x(int window_x);
int view_dot_y(int window_y);
int view_window_x(int dot_x);
int view_window_y(int dot_y);

// Draws a 640 x 400 frame into the window's surface and sends it to the
// window: only the rows that changed since the last frame, unless all is 1
// (the window was exposed) or the surface is new (its size changed).
void show_frame_in_window(SDL_Window* window, SDL_Surface* surface, const uint32_t* frame, int all);
