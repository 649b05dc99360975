// Writing a file whole, so that a failed write never damages it: the new
// text takes the file's place only once all of it is written, and the file
// keeps what the user set on it (machine.h's dos_write_open). A name that is
// a link replaces the file it stands for; a device is written in place.
#pragma once

// What write_whole_file gives besides a DosWriteOutcome of the open.
enum { file_written = 1, file_write_failed = -10 };
// Writes size bytes to name whole (how: a machine.h DosWriteHow, with
// dos_backed_up where the backup is on the disk), as they are, or with text
// 1 as DOS text (LF written as CR LF): file_written, file_write_failed when
// they could not all be written (no file has changed, unless it was written
// in place after its backup), or the DosWriteOutcome that kept the file from
// opening (dos_write_exists too for a new file whose name was taken while it
// was written). like, when given, names a file whose permissions the
// written one may not go beyond.
int write_whole_file(const char* name, const char* bytes, int size, int how,
                     const char* like = nullptr, int text = 0);
