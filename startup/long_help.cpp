// The usual long options of a desktop program, in English: --help tells
// everything the command line, the settings and the keys do, --version the
// release. Both end with status 0; the machine's own -h and -v stay as they
// were.
#include "startup/long_help.h"

#include <cstdio>

#include "display/text_layer.h"
#include "machine/machine.h"

#ifndef ZIRED_VERSION
// Taken only when the build defines no version of its own. A build that does must pass a quoted
// string, because print_long_version hands it to %s.
#define ZIRED_VERSION "unreleased"
#endif

// Prints the replies to two long options as console text. The help comes in three parts: these
// fixed lines, one line for each setting the machine reports, and a fixed end. This array closes
// with the settings heading and the end array opens with a blank line, so the reported settings
// fit between them and the three loops must keep their order. Neither function returns a status,
// so ending the program is left to the caller.
static const char* const long_help_lines[] = {
    "Usage: zired [FILE.ptn] [OPTION]...\n",
    "The character editor of a PC-9801 puzzle game: 28 characters of 32 x 32 dots\n",
    "in 16 colours and their palette, kept in the game's .ptn files.\n",
    "\n",
    "A word ending in .ptn (any case) is read and saved, as -l and -s of that\n",
    "name; with -l or -s given it is ignored, as every other plain word is.\n",
    "An option and its argument are one word: -lmine, not -l mine.\n",
    "\n",
    "  -l<file>     read patterns and palette from <file> and save to it\n",
    "               (default vodad.ptn; .ptn is added to a name without one)\n",
    "  -s<file>     save to <file> instead\n",
    "  -p<file>     read the palette from <file>; -p alone reads no palette\n",
    "  -c<number>   characters written when saving, 1 to 27 (default 27)\n",
    "  -m<mickey>   mouse sensitivity as a mickey ratio (default 8)\n",
    "  -g<speed>    dots a step when the program moves the pointer (default 2)\n",
    "  -e           the editor screen is the picture zired.mag, if it is there\n",
    "  -t           the splash (rokum.mag) and the intro (vodad.efs) first\n",
    "  -i           do not check for a mouse driver\n",
    "  -v           the original version text; -h, -? its usage (status 1)\n",
    "  --help       print this help\n",
    "  --version    print the release and its licence\n",
    "  --lang=ja|en the texts in Japanese or English, over ZIRED_LANG; a locale\n",
    "               such as en_US.UTF-8 is taken too\n",
    "\n",
    "After the summary, press Enter (or space, or 5) in the window to start\n",
    "editing; Esc leaves. Keys typed in the terminal are not read. Before it,\n",
    "when unsaved work of an earlier session is kept beside the save file\n",
    "(FILE.sav, newer than the save file), the window asks whether to go on\n",
    "with it (it is read, and saves go to the save file) or later.\n",
    "\n",
    "Keys of the window:\n",
    "  F11          full screen on and off\n",
    "  F12          a screenshot, zired-0001.png, ... in the current folder\n",
    "  Ctrl-C, Pause  break: the editor ends at once with status 1, keeping\n",
    "               unsaved work in FILE.sav beside the save file\n",
    "  the close button  asks, as Esc does\n",
    "\n",
    "Settings (environment):\n",
};

// The settings, each told by the machine as it was started; then the files.
static const char* const long_help_end_lines[] = {
    "\n",
    "Files are read and written in the current folder: the pattern file, its\n",
    "previous version as FILE.bak at every save, FILE.sav after a break (or\n",
    "zired.sav in the current folder, then in the recovery folder, where it\n",
    "cannot be beside the save file), and zired.mag, rokum.mag and vodad.efs\n",
    "when asked for.\n",
    "While the set differs from the files, a recovery copy of it is kept, at\n",
    "most a second behind, in $XDG_STATE_HOME/zired/recovery (by default\n",
    "~/.local/state/zired/recovery; %LOCALAPPDATA%\\ZireD\\recovery on\n",
    "Windows), never beside your files. It goes when the set is saved and\n",
    "when the editor ends, saved or not; after a crash, a kill or a power cut\n",
    "the next start with that save file keeps it as FILE.sav, as a break\n",
    "would, and says so. ZIRED_RECOVERY=0 keeps none.\n",
    "\n",
    "Exit status: 0 after the editor; 1 for an option error, a break, an abort at\n",
    "the summary or no display; 2 when a setting or a script cannot be used; 3\n",
    "when a script's check fails; 4 when a shot, a dump or the sound cannot be\n",
    "written.\n",
};

void print_long_help() {
    for (const char* line : long_help_lines) console_print("%s", line);
    const SettingHelp* setting;
    // The settings have no count here: the index rises from 0 until setting_help answers nullptr.
    // A setting added to the machine's list therefore shows up in the help without a change to
    // this loop.
    for (int i = 0; (setting = setting_help(i)) != nullptr; i++) {
        // Name and value are joined first so that the padding below applies to the pair as a
        // whole. The buffer holds 63 characters and the closing zero; snprintf cuts a longer pair
        // short.
        char assignment[64];
        snprintf(assignment, sizeof assignment, "%s=%s", setting->name, setting->shown);
        // The pair is padded on the right to 21 characters, so the effects line up after 2 + 21 +
        // 2 = 25 columns. A pair of 16 characters, such as ZIRED_RECOVERY=0, gets 5 spaces of
        // padding; one longer than 21 is not cut but pushes its effect to the right.
        console_print("  %-21s  %s\n", assignment, setting->effect);
    }
    // The lines go through %s and never serve as the format themselves: the text holds
    // %LOCALAPPDATA%, whose percent signs would be taken as conversions with no argument behind
    // them.
    for (const char* line : long_help_end_lines) console_print("%s", line);
}

void print_long_version() {
    console_print("zired %s\n", ZIRED_VERSION);
    // This text is fixed and does not follow ZIRED_VERSION, which gives only the release in the
    // line above.
    console_print("%s", "The editor's own version text (zired -v): 0.99d, Jul 16 1995.\n");
    // The binary holds the glyphs of GNU Unifont, compiled in at build time.
    console_print("%s", "Licence: GPL-2.0-or-later for this program as a whole, as it holds\n");
    console_print("%s", "the glyphs of GNU Unifont (GPL-2.0-or-later); its own source code is\n");
    // The licence text runs on from call to call, each string ending its own line, so the calls
    // must stay in this order.
    console_print("%s", "under the MIT licence. This is free software: you are free to change\n");
    console_print("%s", "and share it. There is NO WARRANTY, to the extent permitted by law.\n");
}
