// The start's question of kept work: the unsaved work of earlier sessions
// of this save file, kept in break copies beside it (vodad.sav, vodad.sa1
// ...) that are newer than it, or just now by the recovery, is offered
// before the summary, in the host's dialog (machine.h's host_ask). Going on
// with one reads it as -lvodad.sav -svodad.ptn would; later leaves the
// files as they are, and the next start asks again, until the save file is
// newer than every copy. A host that asks no one (headless) changes nothing.
#pragma once

#include "startup/options.h"

// Called once the start has read its files and the recovery has kept what
// earlier sessions left; reads the copy chosen, with its palette.
void offer_kept_work(StartupOptions* options);
