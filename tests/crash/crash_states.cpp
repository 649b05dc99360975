// The states a crash may leave of a recorded run, checked against what the
// run promises of its files:
//
//   crash_states ROOT BEFORE RECORDING RULES [--working FOLDER] [--mark PATH]
//
// ROOT is the folder the run worked in (its files as the run left them),
// BEFORE a copy of it taken before the run, RECORDING the run's calls
// (recording.h), FOLDER where the run started (default ROOT). With --mark,
// the crash states are those of the calls after the first open of PATH (a
// file outside ROOT that the run writes just before the work to be checked),
// and what came before counts as on the disk; else those of every call.
//
// A crash may stop the run after any call, and then keep, of what was not
// yet on the disk for certain, any part, as the weak model of the disk and
// the ext4 one say (disk_states.h).
//
// RULES says what every state must hold (rules.h). The replay of the whole
// recording must leave ROOT as the run did, or the model has not followed it.
//
// Prints what it found under each model; exits 0 when every state of both
// models holds the rules, 1 when a state breaks one, 2 on an error.
#include <cstdio>
#include <set>

#include "file_model.h"
#include "recording.h"
#include "rules.h"

namespace {

struct Arguments {
    std::string root, before, recording, rules, working, mark;
};

int replay(const Arguments& a, const std::vector<Call>& calls, FileModel* m, size_t* window,
           std::string* error) {
    if (!model_load(m, a.root, a.before, a.working, error)) return 0;
    *window = 0;
    if (a.mark.empty()) return 1;
    *window = calls.size();
    for (size_t i = 0; i < calls.size(); i++) {
        if (!model_apply(m, calls[i], error)) return 0;
        if (calls[i].result_path == a.mark) {
            *window = i + 1;
            return 1;
        }
    }
    *error = "the run never opened the mark " + a.mark;
    return 0;
}

// The replay must leave the files as the run did.
int same_as_disk(const FileModel& m, const Arguments& a, std::string* error) {
    FileModel disk;
    if (!model_load(&disk, a.root, a.root, a.working, error)) return 0;
    std::map<std::string, int> ours = model_names(m, model_folders(m));
    std::map<std::string, int> theirs = model_names(disk, model_folders(disk));
    std::set<std::string> all;
    for (const auto& [p, i] : ours) all.insert(p);
    for (const auto& [p, i] : theirs) all.insert(p);
    for (const std::string& p : all) {
        auto o = ours.find(p), t = theirs.find(p);
        if (o == ours.end() || t == theirs.end()) {
            *error = "the replay " + std::string(o == ours.end() ? "lacks " : "leaves ") + p +
                     ", which the run " + (o == ours.end() ? "left" : "did not leave");
            return 0;
        }
        const Inode &x = m.inodes[static_cast<size_t>(o->second)],
                    &y = disk.inodes[static_cast<size_t>(t->second)];
        if (x.kind != y.kind || x.data != y.data || x.target != y.target) {
            *error = "the replay leaves " + p + " other than the run did (" +
                     std::to_string(x.data.size()) + " bytes, not " +
                     std::to_string(y.data.size()) + ")";
            return 0;
        }
    }
    return 1;
}

int usage() {
    fprintf(stderr,
            "usage: crash_states ROOT BEFORE RECORDING RULES [--working FOLDER] [--mark PATH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments a;
    std::vector<std::string> plain;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if ((arg == "--working" || arg == "--mark") && i + 1 < argc) {
            (arg == "--working" ? a.working : a.mark) = argv[++i];
        } else {
            plain.push_back(arg);
        }
    }
    if (plain.size() != 4) return usage();
    a.root = plain[0];
    a.before = plain[1];
    a.recording = plain[2];
    a.rules = plain[3];
    if (a.working.empty()) a.working = a.root;
    std::string error;
    std::vector<Rule> rules;
    std::vector<Call> calls = read_recording(a.recording, &error);
    if (!error.empty() || !read_rules(a.rules, &rules, &error)) {
        fprintf(stderr, "crash_states: %s\n", error.c_str());
        return 2;
    }
    // First the versions: the files as the window begins and as the run ends.
    FileModel m;
    size_t window;
    if (!replay(a, calls, &m, &window, &error)) {
        fprintf(stderr, "crash_states: %s\n", error.c_str());
        return 2;
    }
    take_versions(&rules, "before:", m);
    for (size_t i = window; i < calls.size(); i++) {
        if (!model_apply(&m, calls[i], &error)) {
            fprintf(stderr, "crash_states: %s\n", error.c_str());
            return 2;
        }
    }
    if (!same_as_disk(m, a, &error)) {
        fprintf(stderr, "crash_states: the model does not follow the recording: %s\n",
                error.c_str());
        return 2;
    }
    take_versions(&rules, "after:", m);
    take_versions(&rules, "bytes:", m);
    // Then every crash point of the window.
    replay(a, calls, &m, &window, &error);
    model_begin_window(&m);
    Report report;
    int changes = -1;
    for (size_t i = window; i <= calls.size(); i++) {
        const Call* after = i > window ? &calls[i - 1] : nullptr;
        if (m.changes_made != changes) {
            changes = m.changes_made;
            report.points++;
            for (int model = 0; model < model_count; model++) {
                check_point(m, &rules, after, static_cast<Model>(model), &report);
            }
        }
        if (i < calls.size() && !model_apply(&m, calls[i], &error)) break;
    }
    int failed = 0;
    printf("%zu calls from line %d, %d crash points\n", calls.size() - window,
           window < calls.size() ? calls[window].line : 0, report.points);
    for (int model = 0; model < model_count; model++) {
        int faults = 0;
        for (const Rule& r : rules) faults += r.faults[model];
        std::string sampled =
            model == weak_model && report.sampled_names ? ", changes of names sampled" : "";
        if (report.sampled_contents) sampled += ", contents read through a command sampled";
        printf("  %s: %.4g states%s, %s\n", model_names_shown[model], report.states[model],
               sampled.c_str(),
               faults ? (std::to_string(faults) + " break a rule").c_str() : "all hold");
        for (const Rule& r : rules) {
            if (!r.faults[model]) continue;
            printf("    %s: %d\n", r.text.c_str(), r.faults[model]);
            for (const std::string& s : r.shown[model]) printf("      %s\n", s.c_str());
        }
        failed |= faults > 0;
    }
    return failed ? 1 : 0;
}
