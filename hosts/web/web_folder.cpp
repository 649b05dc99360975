// The page's folder: the page stores the files of its folder and no others,
// so that a file the program wrote anywhere else would be lost. The page
// names the folder before the program starts, and the program writes no file
// outside it, but for its recovery copies in the state folder, which the
// page stores apart.
#include <emscripten.h>

#include "machine/dos/host_files.h"

extern "C" EMSCRIPTEN_KEEPALIVE void web_keep_folder(const char* folder, const char* state_folder) {
    host_keep_folder(folder, state_folder);
}
