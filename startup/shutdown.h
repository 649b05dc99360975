// The orderly end: memory back, the standard palette, graphics stopped and
// cleared, keyboard click on, mouse sensitivity reset, cursor and
// function-key row shown again.
#pragma once

void shutdown();
// The handler of the interrupt signal (Ctrl-C, STOP).
void on_break(int signal_number);
