// What becomes of unsaved work when the program ends without the exit
// question's save: a break, or a host's user leaving without the question.
#pragma once

// When there is unsaved work, writes it exactly as a save would, as a break
// copy (keep_break_copy); where none can be written, the recovery copy is
// brought up to date and stays for the next start. Called by the break
// handler before the shutdown, on the program's own thread, and by a host
// whose user leaves it without the exit question.
void write_break_copy();
