// The settings of a run, from the ZIRED_* environment variables. One table
// (settings.cpp) says what each takes, whether a replay needs it and what
// --help says of it; the process's entry reads them all once, before anything
// else happens, into the Settings record that it hands to the host, and into
// the machine's environment, where the program reads the ones it needs.
#pragma once

// A setting that was not given (or given empty) holds its default.
struct Settings {
    const char* host;       // "headless", "window", or nullptr: the window
    const char* language;   // "ja", "en", or nullptr: Japanese
    const char* mouse;      // "ms", "nec", "none", or nullptr: as -i says
    long scale;             // 1 to 8, or 0: the window's own choice
    long mouse_capture;     // 1: the window captures the pointer
    long measure;           // 1: the window or the page measures itself
    long write_us;          // machine time of one graphics write
    long dos_memory;        // far memory free for the program, in bytes
    long kit_memory;        // the kit's share of it, or -1 for no cap
    long kill_at;           // headless: killed at this machine time in ms, or -1
    long break_at;          // headless: a break at this machine time in ms, or -1
    const char* script;     // the script to play, or nullptr
    const char* audio_out;  // the headless beeper's WAV file, or nullptr
    const char* record;     // the recording to write, or nullptr
};

// Reads and checks every setting into *settings and the machine's
// environment: 1, or 0 after saying on standard error which one is not
// valid and what it takes.
int settings_read(Settings* settings);
// The command line's --lang=VALUE, which stands for ZIRED_LANG (and before
// it): the words are taken out of argv. 1, or 0 after saying on standard
// error that the value is not one the setting takes.
int settings_take_options(int* argc, char** argv);

// The settings a replay needs as they were (the mouse driver, machine time,
// memory): note is called with the name and value of each that is set, an
// empty value too.
void settings_for_replay(void (*note)(const char* name, const char* value));
