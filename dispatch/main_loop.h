// The editor's main loop and its dispatch of buttons and keys.
#pragma once

// Runs the editor until the user has left it and answered the save question.
void main_loop();
int on_left_button();
int on_right_button();
int on_key(int character);
int run_tool(int x, int y, int button);
