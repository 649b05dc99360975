// DOS text streams over a binary stream of the host file layer, one file for
// each system (text_stream_posix.cpp, text_stream_windows.cpp); used by the
// DOS file services of dos.cpp. On reading, CR is dropped and Ctrl-Z ends
// the text; on writing, LF is written as CR LF.
#pragma once
#include <cstdio>

// The text stream over raw, or nullptr (raw stays open) when none can be
// made. A stream for reading owns raw and closes it with itself; a stream
// for writing leaves raw open, all its text written into it, for the file
// layer to finish.
FILE* text_stream(FILE* raw, int writing);
