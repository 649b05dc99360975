// The commands of ptntool and what they share: the words of the command line,
// the pattern file read with its problems, and the way a command ends.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "files/pattern_text.h"

enum { max_sheet_scale = 16, status_ok = 0, status_failed = 1, status_usage = 2 };

struct CommandLine {
    std::vector<std::string> words;              // the names, in order
    std::map<std::string, std::string> options;  // "--scale" -> "4"; a switch -> ""

    // The option's value as a whole number from low to high; value keeps its
    // default when the option is not given.
    std::string number(const std::string& option, int low, int high, int* value) const;
};

// Prints a failure to stderr and gives the status: 0 for the empty message.
int fail(const std::string& message);
// Prints the failure and the usage to stderr; status 2.
int usage_error(const std::string& message);

// The problems that the latest read_pattern_set passed over: how many of
// each kind, and the lines of the first few of each.
enum { problems_kept_per_kind = 10 };
struct ProblemTally {
    long long count[pattern_problem_count];
    int lines[pattern_problem_count][problems_kept_per_kind];
    long long total;
};
extern ProblemTally found_problems;
const char* problem_text(int problem);
// The kept problems in the order of their lines, each as "line N: text",
// then one "and N more: text" for each kind that had more.
std::vector<std::string> problem_lines();
// Reads the pattern file (a UTF-8 name) with its palette into the store.
std::string read_pattern_set(const std::string& path);

int run_info(const CommandLine& line);
int run_export(const CommandLine& line);
int run_import(const CommandLine& line);
int run_png2mag(const CommandLine& line);
int run_mag2png(const CommandLine& line);
int run_make_examples(const CommandLine& line);
