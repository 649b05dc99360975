// The pointer and the keys as the program uses them, on the mouse driver of
// INT 33h in either of its dialects.
#pragma once
#include <cstdint>

enum MouseDialect { dialect_microsoft, dialect_nec };
extern int mouse_dialect;

// The last pointer reading, which the program's region tests look at.
extern int16_t mouse_x, mouse_y;
// The pointer's settings, which the start-up takes from -m and -g: the
// driver's mickey ratio (its sensitivity) and the step of a glide in dots.
extern int16_t mickey_ratio;
extern int16_t warp_speed;

int mouse_init();          // 1 when a driver answers
int check_mouse_driver();  // 1, or 0 without a driver
void mouse_show();
void mouse_hide();
void mouse_read();  // the position into mouse_x, mouse_y
int left_button();  // 1 while down: a fresh reading each time
int right_button();
void mouse_set_ratio(int horizontal, int vertical);
void mouse_set_range(int x1, int y1, int x2, int y2);
void mouse_move_to(int x, int y);
int mouse_in_rect(int x1, int y1, int x2, int y2);
// Waits for Enter or Esc (giving 13 or 27) or a button (giving the character
// of a key seen in the same instant, normally 0). Other keys are dropped.
int wait_click_or_key();
// Moves the pointer to (x, y) in steps of warp_speed dots.
void mouse_glide_to(int x, int y);
// Loops until neither button is down.
void wait_buttons_released();
