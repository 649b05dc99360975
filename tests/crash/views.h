// Files seen through a command: a disk image holds the files that matter
// inside it, and a command that reads one out of it (given the image as its
// last argument, the file on its standard output) lets a rule check those.
// A file's possible contents are tried one by one, every one when there are
// few, else a sample: each version whole, each block of the first and the
// last version swapped for the other's, and a random draw.
#pragma once
#include <string>
#include <vector>

#include "contents.h"

enum { view_tries = 256 };

// One content a file may hold, and how it is made.
struct Candidate {
    std::string data;
    Witness witness;
};

// The contents the file may hold, or a sample of them; sampled says which.
std::vector<Candidate> candidates_of(const std::vector<Contents>& options, int* sampled);
// What the command prints for a file of these bytes; the same bytes are read
// through it once.
std::string view_through(const std::string& command, const std::string& data);
