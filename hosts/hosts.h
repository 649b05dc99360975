// hosts/: the back-ends that run the machine for a person or a script.
// headless/ plays a script in virtual time and writes shots and dumps;
// window/ shows the screen in an SDL window and takes its mouse and keys, and
// holds what the page shares with it: the pacer that holds machine time to
// real time, the pending input, the measures; web/ is the browser build's
// page, which stands where the window does (page_host). script/ is the script
// language, its player and the recorder, which all of them use.
// A host implements the Host record of machine/host.h and feeds input through
// machine/model.h; it may use machine/, kit/ and formats/, and nothing of the
// program. process_main.cpp is the process's entry: it reads the settings
// (settings.h), sets the machine up, picks the host and calls the program's
// main.
#pragma once

#include "hosts/settings.h"

// Start a host for a run of the program: 0, or an exit status after saying why
// it cannot run. A build has the window or the page, never both.
int headless_start(const char* script_path, const char* audio_path);
int window_start(const Settings& settings, int argc, char** argv);
int page_start(const Settings& settings, int argc, char** argv);
