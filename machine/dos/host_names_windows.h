// Names on Windows, for the Windows files of machine/dos/: what the host file
// layer and the DOS services there share.
#pragma once
#include <cstdio>

// 1 when Windows would open the UTF-8 path as something other than a file:
// a device name as its last part (CON, NUL, AUX, PRN, COM1-COM9, LPT1-LPT9
// and the console's own, with or without an extension), a path of the
// device namespace ("\\.\", "\\?\"), or a stream of a file ("set.ptn:more").
int windows_names_device(const char* path);
// The UTF-8 path as UTF-16 with "\" between folders; -1 (errno set) when it
// names a device or is no UTF-8.
int windows_path(const char* path, wchar_t* out, int out_size);
// The file that a write to the path reaches: a link or junction comes back as
// the final path of what it stands for, any other path as it is. -1 when a
// link cannot be followed or the result does not fit.
int windows_true_path(const wchar_t* path, wchar_t* out, int out_size);

// Temporary files of the host file layer, shared with the state folder: a
// new one beside target (UTF-16), its name in temp, after the folder is
// swept of those that killed writes left (windows_sweep_temps, a UTF-8
// folder); the stream, or nullptr.
FILE* windows_create_temp(const wchar_t* target, wchar_t* temp);
void windows_sweep_temps(const char* folder);
// The errno of a system error.
int windows_errno(unsigned long error);
