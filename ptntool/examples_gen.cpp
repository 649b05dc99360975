#include "ptntool/commands.h"
int run_make_examples(const CommandLine&) {
    return fail("not yet");
}
