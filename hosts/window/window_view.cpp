// The view of the window host: where the screen sits in the window, and the
// frame drawn into the window's own surface at a whole-number scale.
#include "hosts/window/window_view.h"

#include <SDL.h>

#include <cstring>
#include <vector>

#include "machine/model.h"

WindowView window_view = {1, 0, 0};

static int clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// A window of w x h pixels shows the screen at the largest whole-number
// scale that fits (1 when none does), centred.
void fit_window_view(int w, int h) {
    int s = w / screen_width < h / screen_height ? w / screen_width : h / screen_height;
    window_view.scale = s < 1 ? 1 : s;
    window_view.x = (w - screen_width * window_view.scale) / 2;
    window_view.y = (h - screen_height * window_view.scale) / 2;
}

int largest_fitting_scale(int area_w, int area_h, int frame_w, int frame_h, int largest) {
    int s = largest;
    while (s > 1 && (screen_width * s + frame_w > area_w || screen_height * s + frame_h > area_h)) {
        s--;
    }
    return s;
}

// A window position to the screen dot under it.
int view_dot_x(int window_x) {
    return clamp((window_x - window_view.x) / window_view.scale, 0, screen_width - 1);
}
int view_dot_y(int window_y) {
    return clamp((window_y - window_view.y) / window_view.scale, 0, screen_height - 1);
}

// The window pixel at the middle of a screen dot.
int view_window_x(int dot_x) {
    return window_view.x + dot_x * window_view.scale + window_view.scale / 2;
}
int view_window_y(int dot_y) {
    return window_view.y + dot_y * window_view.scale + window_view.scale / 2;
}

// Window pixels of one scaled row, for surfaces whose pixels are not the
// frame's own 32-bit layout; it grows with the widest window seen.
static std::vector<uint32_t> scaled_row;

// Widens screen row y into n window pixels starting `skip` pixels into the
// scaled row: each dot becomes window_view.scale pixels.
static void widen_row(const uint32_t* frame, int y, int skip, int n, uint32_t* out) {
    const uint32_t* dot = frame + y * screen_width + skip / window_view.scale;
    int left = window_view.scale - skip % window_view.scale;  // pixels left of the current dot
    for (int i = 0; i < n; i++) {
        out[i] = *dot;
        if (--left == 0) {
            dot++;
            left = window_view.scale;
        }
    }
}

// The part of the surface that screen rows [top, bottom) cover at the view,
// cut to the surface.
static SDL_Rect view_rect(const SDL_Surface* surface, int top, int bottom) {
    int x0 = window_view.x < 0 ? 0 : window_view.x;
    int x1 = window_view.x + screen_width * window_view.scale;
    int y0 = window_view.y + top * window_view.scale,
        y1 = window_view.y + bottom * window_view.scale;
    if (y0 < 0) y0 = 0;
    if (x1 > surface->w) x1 = surface->w;
    if (y1 > surface->h) y1 = surface->h;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

// Black around the view.
static void draw_bars(SDL_Surface* surface) {
    SDL_Rect v = view_rect(surface, 0, screen_height);
    SDL_Rect bars[4] = {{0, 0, surface->w, v.y},
                        {0, v.y + v.h, surface->w, surface->h - v.y - v.h},
                        {0, v.y, v.x, v.h},
                        {v.x + v.w, v.y, surface->w - v.x - v.w, v.h}};
    SDL_FillRects(surface, bars, 4, SDL_MapRGB(surface->format, 0, 0, 0));
}

// Screen rows [top, bottom) of the frame into the surface at the view.
static void draw_rows(SDL_Surface* surface, const uint32_t* frame, int top, int bottom) {
    SDL_Rect r = view_rect(surface, top, bottom);
    uint32_t format = surface->format->format;
    int direct = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    int bytes = surface->format->BytesPerPixel;
    if (!direct && scaled_row.size() < static_cast<size_t>(r.w)) scaled_row.resize(r.w);
    uint8_t* pixels = static_cast<uint8_t*>(surface->pixels);
    for (int wy = r.y; wy < r.y + r.h; wy++) {
        uint8_t* line = pixels + wy * surface->pitch + r.x * bytes;
        // The other window rows of a screen row are copies of its first.
        if (wy > r.y && (wy - window_view.y) % window_view.scale != 0) {
            memcpy(line, line - surface->pitch, static_cast<size_t>(r.w) * bytes);
            continue;
        }
        int y = (wy - window_view.y) / window_view.scale;
        if (direct) {
            widen_row(frame, y, r.x - window_view.x, r.w, reinterpret_cast<uint32_t*>(line));
        } else {
            widen_row(frame, y, r.x - window_view.x, r.w, scaled_row.data());
            SDL_ConvertPixels(r.w, 1, SDL_PIXELFORMAT_ARGB8888, scaled_row.data(), r.w * 4, format,
                              line, surface->pitch);
        }
    }
}

// The frame last drawn into the window's surface, and that surface.
static uint32_t frame_shown[screen_width * screen_height];
static const SDL_Surface* drawn_surface;
static int drawn_w, drawn_h;
// Changed rows this close together are sent to the window as one span.
static const int span_gap_rows = 8;

static int row_changed(const uint32_t* frame, int y) {
    const uint32_t* now = frame + y * screen_width;
    return memcmp(now, frame_shown + y * screen_width, screen_width * sizeof *now) != 0;
}

// Shows the frame in the window. The host draws the window itself, with no
// GPU driver loaded, which keeps the start quick and the memory small; it
// draws and sends only the rows that changed since the last frame (a moving
// pointer is a few rows of 400), unless the window needs all of it: a new
// surface (the window's size changed), or the window was exposed.
void show_frame_in_window(SDL_Window* window, SDL_Surface* surface, const uint32_t* frame,
                          int all) {
    int whole = all || surface != drawn_surface || surface->w != drawn_w || surface->h != drawn_h;
    SDL_Rect spans[screen_height];
    int count = 0;
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    if (whole) {
        fit_window_view(surface->w, surface->h);
        draw_bars(surface);
        draw_rows(surface, frame, 0, screen_height);
        memcpy(frame_shown, frame, sizeof frame_shown);
        drawn_surface = surface;
        drawn_w = surface->w;
        drawn_h = surface->h;
    } else {
        for (int y = 0; y < screen_height; y++) {
            if (!row_changed(frame, y)) continue;
            int top = y, bottom = y + 1;
            for (int k = bottom; k < screen_height && k < bottom + span_gap_rows; k++) {
                if (row_changed(frame, k)) bottom = k + 1;
            }
            draw_rows(surface, frame, top, bottom);
            memcpy(frame_shown + top * screen_width, frame + top * screen_width,
                   static_cast<size_t>(bottom - top) * screen_width * sizeof *frame);
            spans[count++] = view_rect(surface, top, bottom);
            y = bottom - 1;
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (whole) {
        SDL_UpdateWindowSurface(window);
    } else if (count > 0) {
        SDL_UpdateWindowSurfaceRects(window, spans, count);
    }
}
