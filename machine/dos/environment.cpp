// The machine's environment: the settings it was started with, which the
// program reads as a DOS program reads its environment, and what --help
// tells of each.
#include <cstring>

#include "machine/machine.h"
#include "machine/model.h"

static const EnvironmentRow* environment_rows;
static int environment_count;

void environment_set(const EnvironmentRow* rows, int count) {
    environment_rows = rows;
    environment_count = count;
}

const char* dos_getenv(const char* name) {
    for (int i = 0; i < environment_count; i++) {
        const EnvironmentRow& row = environment_rows[i];
        if (strcmp(row.help.name, name) != 0) continue;
        return row.value && *row.value ? row.value : nullptr;
    }
    return nullptr;
}

const SettingHelp* setting_help(int index) {
    if (index < 0 || index >= environment_count) return nullptr;
    return &environment_rows[index].help;
}
