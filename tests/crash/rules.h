// What every state a crash may leave must hold, one rule a line (# starts
// a note):
//
//   file GLOB VERSION...         every file GLOB names holds one of the versions
//   kept GLOB,GLOB... VERSION... one of the files they name holds one of them
//   inside GLOB VERSION... : COMMAND...
//                                every file GLOB names, read through the
//                                command (views.h), gives one of the versions
//
// where a VERSION is "absent" (the file may be missing), before:GLOB (what a
// file held when the crash states begin), after:GLOB (what it held when the
// run ended), or bytes:FILE (the content of a file outside the root); an
// inside rule reads its before: and after: versions through its command too.
// Globs are relative to the root.
#pragma once
#include <string>
#include <vector>

#include "disk_states.h"
#include "file_model.h"
#include "recording.h"

struct Rule {
    std::string kind;  // file, kept, inside
    std::vector<std::string> globs;
    std::vector<std::string> versions;  // as written
    int absent = 0;
    std::string command;               // inside
    std::vector<std::string> targets;  // the contents the versions stand for
    std::string text;
    int faults[model_count] = {};
    std::vector<std::string> shown[model_count];
};

struct Report {
    int points = 0;
    double states[model_count] = {};
    int sampled_names = 0;     // the weak model tried a sample of the changes of names
    int sampled_contents = 0;  // an inside rule tried a sample of a file's contents
};

int read_rules(const std::string& path, std::vector<Rule>* rules, std::string* error);
// The versions named with prefix ("before:", "after:", "bytes:") as the
// model's files now stand.
void take_versions(std::vector<Rule>* rules, const char* prefix, const FileModel& m);
// Checks every state of one crash point (after the call, or at the start of
// the crash states for nullptr) under one model, noting the faults in the
// rules and the states in the report.
void check_point(const FileModel& m, std::vector<Rule>* rules, const Call* after, Model model,
                 Report* report);
