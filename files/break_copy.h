// The break copies: the work that a break, or the next start after a crash,
// keeps in a new file beside the save file, their names and their writing.
#pragma once

// Writes the text of a save to a new file that was not there before, and
// says in one line on standard error which file holds the work (with
// recovered_when, the time of the session it was recovered from), or that
// none could. Beside save_path first: its extension becomes "sav", then
// "sa1" ... "sa9", "s10" ... "s99" while those names are taken. Where no
// such file can be made (the save file is a device, or its folder takes no
// new file), the working folder's zired.sav, .sa1 ... is taken, and then,
// unless the work already lies elsewhere (stays_in names where), the same
// names in the recovery folder. Each is written as a save is, whole or not
// at all, never readable by more users than the save file (by this user
// alone when there is none). Makes no backup and replaces nothing: 1 when
// the work was kept, with the file's name in kept_in when it is given
// (dos_path_bytes).
int keep_break_copy(const char* text, int length, const char* recovered_when = nullptr,
                    const char* stays_in = nullptr, char* kept_in = nullptr);
// The name of break copy number 0, 1 ... of base ("vodad.sav", "vodad.sa1"
// ... for vodad.ptn), up to break_name_count - 1, into out (size bytes): 1,
// or 0 when it does not fit.
enum { break_name_count = 100 };
int break_copy_name(const char* base, int number, char* out, int size);
