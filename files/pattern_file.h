// The pattern file: a DOS text file with a .palette section of 16 entries and
// a .bitdata section of 32 rows of hexadecimal digits per character.
#pragma once

// Read modes: which sections go into the pattern store.
enum { read_images = 0, read_palette_and_images = 1, read_palette = 2 };

// 0 when the file cannot be opened or read, 1 otherwise (whatever its content).
int read_pattern_file(const char* path, int mode);
// Writes the palette and slots 0..save_count-1 to save_path and tells the
// user the outcome on the status line.
void write_pattern_file();
// Reads load_path with its palette and tells the user the outcome; the
// caller redraws the editor screen.
void load_pattern_file();
