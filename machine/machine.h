// machine/: the model of the PC-9801 as the program reaches it. This header
// is all the program sees of it; model.h holds the model's records for the
// hosts, host.h the seam a host implements, and machine/dos/ the DOS services
// on the host's file system and memory. The machine may use formats/, never a
// host or the program.
//
// What the program reaches of the machine: I/O ports, the graphics memory of
// the draw page, the BIOS calls, the mouse driver and the DOS services. The
// program's own layers (display/, input/, files/, ...) are built on these
// operations only; none of them knows which host runs the machine.
#pragma once
#include <cstdint>
#include <cstdio>

// I/O ports: 0xA2 graphics controller commands, 0xA0 its status (bit 5 =
// vertical retrace), 0xA4 display page, 0xA6 draw page, 0xA8/0xAC/0xAA/0xAE
// palette entry/red/green/blue, 0x6A colour mode.
void port_out(int port, int value);
int port_in(int port);

// Graphics memory: four planes (blue, red, green, intensity) of 80 bytes a
// line, 400 lines, of the page that port 0xA6 selects.
enum { plane_count = 4, plane_bytes = 32000, plane_line_bytes = 80 };
uint8_t* const* graphics_planes();
// One read-modify-write of a byte offset in all four planes takes its machine
// time; the program's plane writer calls this once for each.
void graphics_memory_cycle();
// A block move or clear of graphics memory outside the plane writer.
void graphics_memory_touched();

// Graphics BIOS, INT 18h AH=42h: display mode (CH=C0h: 640x400 in colour).
void int18_graphics_mode(int ch);

// Keyboard BIOS, INT 18h. Key words have the scan code in the high byte and
// the character code in the low byte.
int int18_key_read();            // AH=00h: waits for a key and takes it
int int18_key_peek();            // AH=01h: the next key left in place, or 0
int int18_key_sense(int group);  // AH=04h: the state byte of a key group
// Key group 1, bit 7: the Tab key held down.
enum { tab_key_group = 1, tab_key_bit = 7 };

// The BIOS work area (byte 0000:0500h: bit 5 = keyboard click off).
uint8_t bios_work_byte(int address);
void bios_work_byte_set(int address, uint8_t value);

// INT 33h, the mouse driver; the function number goes in ax.
struct MouseRegs {
    int ax, bx, cx, dx;
};
void int33(MouseRegs* regs);

// DOS console and keyboard (INT 21h).
void dos_console_write(const char* bytes, int length);  // AH=02h/09h: obeys escapes
void dos_key_flush_buffer();                            // AX=0C00h
int dos_key_waiting();                                  // AH=0Bh: 1 when a key waits
int dos_read_char();                                    // AH=07h: waits, no echo

// The text screen written directly: the bytes go to the cells at the cursor
// with an attribute, and BS, 12 (cursor right), CR and LF move the cursor.
void text_vram_write(const char* bytes, int length, uint8_t attribute);
void text_cursor_set(int column, int row);  // 1-based
uint8_t console_attribute();

// Files. Names are Shift_JIS with "\" or "/" separating directories; the
// host file layer (machine/dos/host_files.h) does the work. Only an existing
// regular file can be opened for reading, and the open never waits: a FIFO,
// socket, device or directory cannot be opened. Mode "r" is DOS text (CR
// dropped and Ctrl-Z ending the text), "rb" binary.
enum { dos_path_bytes = 4096 };  // the longest name a host path holds, with its NUL
FILE* dos_fopen(const char* name, const char* mode);
enum DosFileKind { dos_no_file = 0, dos_regular_file = 1, dos_directory = 2, dos_device = 3 };
int dos_file_kind(const char* name);  // what the name denotes
int dos_remove(const char* name);     // 0 or -1
// 1 when the name is an existing file that may not be written (this user
// may not, or its mode lets no one).
int dos_file_protected(const char* name);
// The size of the regular file the name stands for, or -1.
long long dos_file_bytes(const char* name);
// Why a file could not be opened or written (an errno value), in the
// host's words ("No space left on device").
const char* dos_error_text(int error);
// When the file was last written: in nanoseconds since 1970 (-1 for no
// file), or as local time text ("2026-12-31 17:40:02", dos_when_bytes; 0
// for no file). dos_file_time_like gives the file the time of another: 1,
// or 0 when it cannot.
long long dos_file_modified(const char* name);
int dos_file_time(const char* name, char* when);
int dos_file_time_like(const char* name, const char* like);
// The name as the host stores the file: where it drops dots and blanks at
// the end of the last part, without them. The name alone when it does not
// fit size bytes.
void dos_stored_name(const char* name, char* out, int size);

// Files written whole (see host_files.h): dos_replace puts a new text in the
// place of the file only once all of it is written, keeping what the user
// set on the file; dos_new_file creates a file that is not there yet;
// dos_backup writes a backup name, replacing a link there rather than
// following it. A file that no new file can take the place of (its folder
// takes none, or it is another user's) gives dos_write_in_place_only, and is
// written in place once the caller adds dos_backed_up: its previous version
// is kept (its backup on the disk), or the caller chose to go without one.
// Mode "w" is DOS text (LF written as CR LF), "wb" binary. like, when given,
// names a file whose permissions the new one may not go beyond (with
// dos_private added, a new file that has no such file is for this user
// alone); size is the bytes the file will hold, or -1.
enum DosWriteHow { dos_replace = 0, dos_new_file = 1, dos_backup = 2 };
enum { dos_backed_up = 8, dos_private = 16 };
enum DosWriteOutcome {
    dos_write_opened = 1,
    dos_write_cannot_create = 0,  // no such directory, no room for a file
    dos_write_is_directory = -1,
    dos_write_protected = -2,      // the file is there and this user may not write it
    dos_write_special = -3,        // a FIFO, socket or block device
    dos_write_exists = -4,         // dos_new_file, and the name is taken
    dos_write_bad_name = -5,       // the name cannot become a file name of the host
    dos_write_in_place_only = -6,  // only an in-place write can save it: dos_backed_up first
};
// A DosWriteOutcome; *stream is open for writing when it is dos_write_opened,
// and nothing on disk has changed otherwise.
int dos_write_open(const char* name, const char* mode, int how, const char* like, FILE** stream,
                   long long size = -1);
// 1 when the stream writes over the text of an existing file in place, so
// that the old text is gone from the first byte written.
int dos_write_in_place(FILE* stream);
// Closes a stream of dos_write_open: 1 when, with keep 1, everything was
// written and the file is in its place, on the disk; 0 when the file was not
// written (the old one stays, unless it was written in place), or when a
// flush to the disk failed (errno EIO).
int dos_write_close(FILE* stream, int keep);

// Far memory: whole paragraphs from the free conventional memory.
void* dos_alloc(long bytes);  // nullptr when there is not enough
void dos_free(void* block);

// The environment: the settings the machine was started with (ZIRED_...),
// read as a DOS program reads its environment. The value of a setting that
// was given, or nullptr; a setting given empty is none.
const char* dos_getenv(const char* name);
// Every setting the machine may be started with, as --help tells it: its
// name, its value as the help shows it ("N", "FILE") and what it does, for
// index 0 up to the last; nullptr past it.
struct SettingHelp {
    const char* name;
    const char* shown;
    const char* effect;
};
const SettingHelp* setting_help(int index);

// The break (Ctrl-C, STOP): the handler runs on the program's own thread at
// the next poll or wait. Without one the program ends with status 1.
typedef void (*BreakHandler)(int signal_number);
enum { signal_interrupt = 2 };
void dos_set_break_handler(BreakHandler handler);

[[noreturn]] void dos_exit(int status);

// The timer interrupt, as the kit's sound driver takes it: tick is called
// every period_us of machine time until it is given back with nullptr.
void timer_hook(void (*tick)(), long period_us);

// The beeper: a tone generator the kit's sound driver drives.
void beeper_set(int frequency_hz, int on);

// Machine time: returns at the start of the next vertical retrace.
void machine_wait_retrace();

// A watch on the user's input, for work the program keeps on the user's
// behalf. Once set, the first input after the handler last ran (a key, a
// button, the pointer) arms it, and the handler runs once, delay_ms of
// machine time later, on the program's own thread at a poll or while the
// machine idles past that time; input_watch_arm arms it from the program
// itself. It is work beside the machine's: it never adds a poll nor moves
// machine time, so the program does the same with it and without it. An
// idle host wakes for it only while it is armed. nullptr takes it away.
void input_watch_set(void (*handler)(), long delay_ms);
void input_watch_arm();

// Recovery copies: the unsaved work of a save file, kept while the program
// runs in the user's own private state folder, never beside the user's
// files (machine/dos/recovery_store.cpp). The folder is checked when it is
// opened (this user's alone) and reached through the folder held from then
// on; a link in it is never followed. Each save file has a few places
// named from its full path, each with a lock that the session using it
// holds; the system lets go of the lock however the process ends, so a copy
// whose lock no one holds belongs to a session that ended without removing
// it.
//
// dos_recovery_claim names the save file (Shift_JIS) whose copy this
// session keeps, giving back the place taken before (its copy removed); the
// place itself, and the folder, are taken at the first write. With orphans
// 1, the copies of that save file that no live session holds are held, for
// dos_recovery_orphan and dos_recovery_orphan_done. 1, or 0 when the name
// has no full path.
int dos_recovery_claim(const char* save_name, int orphans);
// The bytes of the index'th copy held by the claim (at most size), with
// when it was written ("2026-12-31 17:40:02", local time) and where it lies
// (Shift_JIS, a mark for what cannot be written so); -1 past the last.
enum { dos_when_bytes = 32 };
int dos_recovery_orphan(int index, char* text, int size, char* when, char* where, int where_size);
// The copy is removed (remove 1) or left for a later start (0).
void dos_recovery_orphan_done(int index, int remove);
// A copy that is no pattern file of this program's is moved aside, under a
// name of the folder that says it could not be read and takes no place: 1
// with where it now lies (Shift_JIS), or 0 when it stays where it is.
int dos_recovery_set_aside(int index, char* where, int where_size);
// This session's copy, written whole as a save is (a temporary file, on the
// disk before it takes the copy's name): 1 when it was, 0 when it was not or
// there is no place for it (no state folder, every place in use).
int dos_recovery_write(const char* bytes, int length);
// 1 while this session's copy and its lock stand where the next start will
// look for them; 0 once either is gone (removed, or the folder moved away).
int dos_recovery_kept();
// This session's copy goes; the place stays held.
void dos_recovery_discard();
// A new file of the state folder, for work that can be kept nowhere else:
// 1 when name (a plain name) holds the bytes, dos_write_exists when the
// name is taken, 0 when it cannot be written; where is the file's path
// (Shift_JIS).
int dos_recovery_new_file(const char* name, const char* bytes, int length, char* where,
                          int where_size);
// Why no copy can be kept, once the folder was refused or a write failed
// (until a write succeeds): 1 with the folder (Shift_JIS) and a short
// reason in English, 0 while copies are kept.
int dos_recovery_trouble(char* folder, int folder_size, char* why, int why_size);
// The save file's previous version, where a save must write the file in
// place and no backup of it could be made beside it: kept beside the copies
// as KEY.bak, the one previous version there of that save file, which the
// next such save replaces and nothing else removes. Written as a copy is,
// as private. 1, with where it lies (Shift_JIS), or 0 when it could not be.
int dos_recovery_keep_previous(const char* bytes, int length, char* where, int where_size);
// At the program's end (dos_exit) the place is given back and its copy
// removed. When the work could be kept nowhere else, the program keeps the
// copy instead: it stays, as if the process had been killed.
void dos_recovery_keep_at_exit();

// The host window's close button: 1 once for each press, which stays pending
// until the program asks.
int close_button_take();

// The file the program saves to (Shift_JIS), for the host to show beside the
// screen: the window names it in its title. The machine itself has no use for
// it.
void host_show_file(const char* name);

// A question for the person at the host, or a thing to tell them, that no
// screen of the program shows: its title, its text and its choices, in
// Shift_JIS. Enter takes the first choice and Esc the last.
enum { host_choice_limit = 4 };
struct HostQuestion {
    const char* title;
    const char* text;
    const char* choices[host_choice_limit];
    int choice_count;
};
// Asked before the program first waits for the user (the start's kept
// work): the choice taken (0 ..), or -1 when no one is asked (the headless
// host, or a script that plays without an answer). A recording keeps the
// choice and its replay takes it again.
int host_ask(const HostQuestion& question);
// What the user must know at once, where the host's user looks (a window's
// dialog); its one choice acknowledges it. The headless host tells nothing:
// the program has said it on standard error.
void host_tell(const HostQuestion& notice);

// The places of the screen that a script may name in place of a dot ("tool
// fill", "cell 3 4", "slider r 15"), for a host that plays a script; the
// machine itself has no use for them. Each kind is a grid of cells counted
// along its rows from the top left, and a named cell stands for the dot at
// its centre.
enum TargetCounting {
    target_by_number,      // KIND N, or KIND NAME where the cells have names
    target_by_column_row,  // KIND COLUMN ROW
    target_by_row_name,    // KIND ROW COLUMN, where the rows have names
};
struct TargetKind {
    const char* word;  // the kind as a script names it
    int counting;
    int left, top;             // the first cell's top-left dot
    int width, height;         // a cell's dots
    int step_x, step_y;        // from a cell to the next
    int columns, count;        // cells in a row, and in all
    const char* const* names;  // of the cells or of the rows, or nullptr
};
// The program names its targets as it starts; the table stays the program's
// for the whole run. A host whose script names a target that is not in it
// ends the run here, with status 2, after saying which line.
void host_name_targets(const TargetKind* kinds, int count);

// The program's entry, called by the machine's runtime with the command-line
// words in Shift_JIS; the first word is the program file's path.
int program_main(int argc, char** argv);
