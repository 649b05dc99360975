// The DOS side's names on the host: machine/dos/dos.cpp.
#pragma once

// A Shift_JIS name as the host's file system knows it (UTF-8 with "/", a
// path written out in full for Windows as it is) into out, host_path_bytes
// long: 0, or -1 (EILSEQ) when a byte belongs to no Shift_JIS character.
int dos_host_name(const char* name, char* out);
