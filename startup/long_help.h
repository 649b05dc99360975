// The long options --help and --version, which a desktop user expects of
// any program; start-up prints them and ends with status 0.
#pragma once

void print_long_help();
void print_long_version();
