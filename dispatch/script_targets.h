// The places of the editor screen that a script may name in place of a dot:
// "tool fill" or "tool 14", "cell X Y", "color K", "char N", "slider r|g|b
// LEVEL". The program hands them to the host as it starts.
#pragma once

#include "machine/machine.h"

// The kinds of place, and how many there are.
const TargetKind* editor_targets(int* count);
// Hands them to the host (host_name_targets), which checks a script's lines
// against them; called first thing by the program's main.
void name_editor_targets();
