// DOS text streams on POSIX: a stream of its own over the binary one
// (fopencookie), which drops every CR and ends at Ctrl-Z as it reads, and
// writes LF as CR LF.
#include <sys/types.h>

#include <cerrno>
#include <cstdio>

#include "machine/dos/text_stream.h"

// Each open stream borrows one slot of a fixed table; the slot's address is the cookie through
// which the callbacks find their state, and text_close gives it back. With every slot taken, or no
// stream made, text_stream fails with EMFILE.
enum { text_stream_count = 8 };

struct TextStream {
    FILE* raw;
    int ended;
    int in_use;
    int owns_raw;
};
static TextStream text_streams[text_stream_count];

static ssize_t text_read(void* cookie, char* buffer, size_t size) {
    TextStream* s = static_cast<TextStream*>(cookie);
    size_t produced = 0;
    // A chunk of nothing but CRs keeps no byte, and returning 0 would pass for the end of the
    // text, so it reads on.
    while (produced == 0 && !s->ended) {
        char raw[512];
        size_t want = size < sizeof raw ? size : sizeof raw;
        size_t got = fread(raw, 1, want, s->raw);
        if (got == 0) return ferror(s->raw) ? -1 : 0;
        for (size_t i = 0; i < got; i++) {
            if (raw[i] == 0x1A) {
                // Stays set, so later reads give 0 even when raw holds more.
                s->ended = 1;
                break;
            }
            if (raw[i] != '\r') buffer[produced++] = raw[i];
        }
    }
    return static_cast<ssize_t>(produced);
}

static ssize_t text_write(void* cookie, const char* buffer, size_t size) {
    TextStream* s = static_cast<TextStream*>(cookie);
    for (size_t i = 0; i < size; i++) {
        if (buffer[i] == '\n' && fputc('\r', s->raw) == EOF) return -1;
        if (fputc(buffer[i], s->raw) == EOF) return -1;
    }
    // Counts the caller's bytes, not the added CRs: "a\n" puts three bytes into raw and returns 2.
    return static_cast<ssize_t>(size);
}

static int text_close(void* cookie) {
    TextStream* s = static_cast<TextStream*>(cookie);
    int failed = fflush(s->raw) != 0 || ferror(s->raw);
    if (s->owns_raw) failed |= fclose(s->raw) != 0;
    s->in_use = 0;
    return failed ? -1 : 0;
}

FILE* text_stream(FILE* raw, int writing) {
    for (TextStream& s : text_streams) {
        if (s.in_use) continue;
        s = TextStream{raw, 0, 1, !writing};
        cookie_io_functions_t functions = {text_read, text_write, nullptr, text_close};
        FILE* stream = fopencookie(&s, writing ? "w" : "r", functions);
        if (stream) return stream;
        // Without a stream text_close will not run, so the slot is freed here.
        s.in_use = 0;
        break;
    }
    errno = EMFILE;
    return nullptr;
}
