#include "ptntool/commands.h"
#include "ptntool/demo_set.h"
#include "ptntool/tool.h"
int run_make_examples(const CommandLine& line) {
    put_demo_set();
    return fail(save_pattern_set(line.words[0] + "/demo.ptn", 27));
}
