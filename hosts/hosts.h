// hosts/: the back-ends that run the machine for a person or a script.
// headless/ plays a script in virtual time and writes shots and dumps;
// window/ shows the screen in an SDL window and takes its mouse and keys;
// script/ is the script language, its player and the recorder, which both use.
// A host implements the Host record of machine/host.h and feeds input through
// machine/model.h; it may use machine/, kit/ and formats/, and nothing of the
// program. process_main.cpp is the process's entry: it sets the machine up,
// picks the host and calls the program's main.
#pragma once

// Start a host for a run of the program: 0, or an exit status after saying why
// it cannot run.
int headless_start(const char* script_path, const char* audio_path);
int window_start(const char* script_path, const char* record_path, int argc, char** argv);
