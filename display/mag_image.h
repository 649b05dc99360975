// Full-screen MAG pictures: the editor background and the splash.
#pragma once

// Reads the picture through the kit, takes over its palette at the current
// palette level and copies its 400 rows of 640 dots into the draw page. When
// the file cannot be read as a picture nothing changes, on the screen or in
// the palette. The caller picks the draw and display pages beforehand.
void show_mag_image(const char* name);
