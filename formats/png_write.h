// Screenshots and pictures as PNG files.
#pragma once
#include <cstdint>

// Writes width x height pixels of 0xAARRGGBB as an RGB PNG; 0 on success.
int write_png(const char* path, const uint32_t* rgba, int width, int height);
