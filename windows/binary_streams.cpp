// ptntool on Windows writes its standard streams byte for byte as on Linux
// (no CR before each LF), so its reports and sheets piped out stay the same.
// Set before main runs, since ptntool's entry is shared with Linux.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

namespace {
struct BinaryStreams {
    BinaryStreams() {
        // A stream with no descriptor is left alone: the C library takes a
        // bad descriptor for a fault of the program.
        for (FILE* stream : {stdin, stdout, stderr}) {
            if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
        }
    }
} binary_streams;
}  // namespace
