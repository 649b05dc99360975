// The example set that make-examples writes: the demo characters, the editor
// background, the splash and the beeper effects.
#pragma once
#include <string>

#include "ptntool/pixel_art.h"

// The editor background of 640 x 400: the editor's own frames, grid and
// tool icons, drawn by the editor's code, with a decoration around them.
Canvas editor_background();
// The splash picture of 640 x 400.
Canvas splash_picture();
// The text of vodad.efs.
std::string demo_effect_text();
