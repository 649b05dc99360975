// ptntool on Windows writes its standard streams byte for byte as on Linux
// (no CR before each LF), so its reports and sheets piped out stay the same.
// Set before main runs, since ptntool's entry is shared with Linux.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {
struct BinaryStreams {
    BinaryStreams() {
        _setmode(_fileno(stdout), _O_BINARY);
        _setmode(_fileno(stderr), _O_BINARY);
        _setmode(_fileno(stdin), _O_BINARY);
    }
} binary_streams;
}  // namespace
