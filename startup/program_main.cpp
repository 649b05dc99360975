// The program's main, called by the machine's runtime with the command-line
// words in Shift_JIS.
#include "dispatch/main_loop.h"
#include "dispatch/script_targets.h"
#include "machine/machine.h"
#include "startup/shutdown.h"
#include "startup/start_editor.h"

int program_main(int argc, char** argv) {
    // Before anything else, so that a script that names a place the editor
    // lacks stops the run before the program has done anything.
    name_editor_targets();
    if (!start_editor(argc, argv)) return 1;
    main_loop();
    shutdown();
    return 0;
}
