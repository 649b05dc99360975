// The keyboard BIOS: a buffer of 16 key words, the state of held keys by key
// group, the work byte of the keyboard click, and the DOS key services on top.
#include <cstring>

#include "machine/machine.h"
#include "machine/model.h"

KeyboardBios keyboard_bios;

void keyboard_reset() {
    memset(&keyboard_bios, 0, sizeof keyboard_bios);
    keyboard_bios.pending_byte = -1;
}

void input_key(uint16_t word) {
    machine_note_input();
    // A full buffer drops the key, as the BIOS does.
    if (keyboard_bios.count == key_buffer_size) return;
    int tail = (keyboard_bios.head + keyboard_bios.count) % key_buffer_size;
    keyboard_bios.buffer[tail] = word;
    keyboard_bios.count++;
}

void input_key_hold(int group, int bit, int down) {
    machine_note_input();
    if (group < 0 || group >= key_group_count) return;
    uint8_t mask = static_cast<uint8_t>(1 << (bit & 7));
    if (down) {
        keyboard_bios.groups[group] |= mask;
    } else {
        keyboard_bios.groups[group] &= static_cast<uint8_t>(~mask);
    }
}

static int take_key() {
    int word = keyboard_bios.buffer[keyboard_bios.head];
    keyboard_bios.head = (keyboard_bios.head + 1) % key_buffer_size;
    keyboard_bios.count--;
    return word;
}

int int18_key_read() {
    machine_user_wait();
    while (keyboard_bios.count == 0) machine_poll();
    return take_key();
}

int int18_key_peek() {
    machine_user_wait();
    machine_poll();
    return keyboard_bios.count ? keyboard_bios.buffer[keyboard_bios.head] : 0;
}

int int18_key_sense(int group) {
    machine_poll();
    if (group < 0 || group >= key_group_count) return 0;
    return keyboard_bios.groups[group];
}

uint8_t bios_work_byte(int address) {
    return address == 0x500 ? keyboard_bios.work_500 : 0;
}

void bios_work_byte_set(int address, uint8_t value) {
    if (address == 0x500) keyboard_bios.work_500 = value;
}

void dos_key_flush_buffer() {
    // Keys typed while the program was busy have arrived by now; they go too.
    machine_poll();
    keyboard_bios.head = 0;
    keyboard_bios.count = 0;
    keyboard_bios.pending_byte = -1;
}

int dos_key_waiting() {
    machine_user_wait();
    machine_poll();
    return keyboard_bios.pending_byte >= 0 || keyboard_bios.count > 0;
}

int dos_read_char() {
    machine_user_wait();
    if (keyboard_bios.pending_byte >= 0) {
        int byte = keyboard_bios.pending_byte;
        keyboard_bios.pending_byte = -1;
        return byte;
    }
    while (keyboard_bios.count == 0) machine_poll();
    int word = take_key();
    // A key without a character (a cursor key) comes as 0, then its scan code.
    if ((word & 0xFF) == 0) keyboard_bios.pending_byte = (word >> 8) & 0xFF;
    return word & 0xFF;
}
