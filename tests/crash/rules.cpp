/*
 * Reads the rules and holds the disk states a crash may leave against them. The order matters:
 * read_rules parses the text, take_versions turns the written versions into target contents from
 * the model as it stands at that moment, and check_point compares against those targets. For each
 * choice of names, check_point asks what the matched files may contain and notes a fault when a
 * rule does not hold. Faults gather in the rules; state counts and the marks for sampling go to
 * the report.
 */
#include "rules.h"

#include <fnmatch.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "views.h"

static int matches(const std::string& glob, const std::string& path) {
    // With FNM_PATHNAME a star does not cross a slash: *.db matches a.db but not sub/a.db.
    return fnmatch(glob.c_str(), path.c_str(), FNM_PATHNAME) == 0;
}

static std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string piece;
    while (std::getline(in, piece, by)) {
        // Empty pieces are dropped, so several blanks in a row part two words just as one does.
        if (!piece.empty()) out.push_back(piece);
    }
    return out;
}

int read_rules(const std::string& path, std::vector<Rule>* rules, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return 0;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line. A '#' ends the rule
        // wherever it stands, even inside a glob or a command.
        line = line.substr(0, line.find('#'));
        std::vector<std::string> words = split(line, ' ');
        if (words.empty()) continue;
        Rule r;
        r.text = line;
        r.kind = words[0];
        if ((r.kind != "file" && r.kind != "kept" && r.kind != "inside") || words.size() < 3) {
            *error = "not a rule: " + line;
            return 0;
        }
        r.globs = split(words[1], ',');
        size_t i = 2;
        // Stops at a ':' that stands alone as a word. Without one, i ends at words.size() and the
        // loop that builds the command does nothing.
        for (; i < words.size() && words[i] != ":"; i++) {
            if (words[i] == "absent") {
                r.absent = 1;
            } else if (words[i].compare(0, 7, "before:") == 0 ||
                       words[i].compare(0, 6, "after:") == 0 ||
                       words[i].compare(0, 6, "bytes:") == 0) {
                r.versions.push_back(words[i]);
            } else {
                *error = "not a version: " + words[i];
                return 0;
            }
        }
        // The words are joined again with single blanks, so wider spacing in the command is not
        // kept.
        for (size_t j = i + 1; j < words.size(); j++)
            r.command += (j > i + 1 ? " " : "") + words[j];
        if ((r.kind == "inside") != !r.command.empty()) {
            *error = "an inside rule, and only one, names its command after a ':': " + line;
            return 0;
        }
        rules->push_back(r);
    }
    return 1;
}

// Adds to the targets and never clears them, so each prefix should be taken once, at the moment
// its versions describe: before: when the crash states begin, after: when the run has ended.
void take_versions(std::vector<Rule>* rules, const char* prefix, const FileModel& m) {
    std::string p = prefix;
    std::map<std::string, int> names = model_names(m, model_folders(m));
    for (Rule& r : *rules) {
        for (const std::string& v : r.versions) {
            if (v.compare(0, p.size(), p) != 0) continue;
            std::string rest = v.substr(p.size());
            if (p == "bytes:") {
                std::ifstream in(rest, std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                // Taken as they are, not through the command: for an inside rule the file must
                // already hold what the command gives.
                r.targets.push_back(bytes.str());
                continue;
            }
            for (const auto& [path, inode] : names) {
                const Inode& f = m.inodes[static_cast<size_t>(inode)];
                if (f.kind != regular_file || !matches(rest, path)) continue;
                // A glob that matches several files adds a target for each, and a checked file may
                // then hold any one of them. The data is what the processes see, not only what is
                // durable.
                r.targets.push_back(r.command.empty() ? f.data : view_through(r.command, f.data));
            }
        }
    }
}

static void fault(Rule* r, Model model, const Call* after, const Choice& c,
                  const std::string& what) {
    r->faults[model]++;
    // Every fault is counted, but only the first three for each model are described.
    if (r->shown[model].size() >= 3) return;
    std::string where = after ? "after " + after->text : "at the start";
    if (!c.told.empty()) where += ", " + c.told;
    r->shown[model].push_back(where + ": " + what);
}

// 1 and what it holds when the file may hold none of the targets.
static int escapes(const std::vector<Contents>& options,
                   const std::vector<const std::string*>& targets, std::string* told) {
    // One content outside the targets is enough. The file passes only when none of its options can
    // escape.
    for (const Contents& c : options) {
        Witness w;
        if (contents_escape(c, targets, &w)) {
            *told = contents_describe(c, w);
            return 1;
        }
    }
    return 0;
}

// The same, of the file read through the command.
static int escapes_inside(const std::vector<Contents>& options, const Rule& r, Report* report,
                          std::string* told) {
    for (const Candidate& one : candidates_of(options, &report->sampled_contents)) {
        std::string seen = view_through(r.command, one.data);
        int found = 0;
        // The command's output must equal a target byte for byte.
        for (const std::string& t : r.targets) found |= t == seen;
        if (found) continue;
        // Every option has the file's versions, numbered alike.
        *told = contents_describe(options[0], one.witness);
        return 1;
    }
    return 0;
}

// The names under the root that one of the rule's globs matches.
static std::vector<std::pair<std::string, int>> named_by(const Rule& r,
                                                         const std::map<std::string, int>& names) {
    std::vector<std::pair<std::string, int>> named;
    for (const auto& [path, inode] : names) {
        for (const std::string& g : r.globs) {
            if (matches(g, path)) {
                named.push_back({path, inode});
                // A path that two globs match is listed once.
                break;
            }
        }
    }
    return named;
}

void check_point(const FileModel& m, std::vector<Rule>* rules, const Call* after, Model model,
                 Report* report) {
    // Each choice settles the names first; the contents are then asked for under that same choice,
    // so the two belong to one crash.
    for (const Choice& c : disk_choices(m, model, &report->sampled_names)) {
        std::map<std::string, int> names = model_names(m, folders_after(m, c, model));
        // Inodes rather than paths: a file with two names, or one that two rules watch, must count
        // once in the product below.
        std::set<int> watched;
        for (Rule& r : *rules) {
            std::vector<const std::string*> targets;
            for (const std::string& t : r.targets) targets.push_back(&t);
            std::vector<std::pair<std::string, int>> named = named_by(r, names);
            for (const auto& [path, inode] : named) watched.insert(inode);
            if (r.kind != "kept") {
                // absent excuses only a missing file. One that is there must still hold a target.
                if (named.empty() && !r.absent)
                    fault(&r, model, after, c, r.globs[0] + " is missing");
                for (const auto& [path, inode] : named) {
                    std::string told;
                    std::vector<Contents> options = contents_of(m, inode, c, model);
                    if (m.inodes[static_cast<size_t>(inode)].kind != regular_file) {
                        fault(&r, model, after, c, path + " is no file");
                    } else if (r.kind == "file" ? escapes(options, targets, &told)
                                                : escapes_inside(options, r, report, &told)) {
                        fault(&r, model, after, c,
                              path + " holds " + told + ", none of its versions");
                    }
                }
                continue;
            }
            // A single file has to keep the work by itself, whatever its contents turn out to be.
            // Two copies that may each be lost do not make up for one another.
            int held = 0;
            std::string told;
            for (const auto& [path, inode] : named) {
                // A folder or link cannot hold the work, but unlike in the other kinds of rule it
                // is no fault by itself.
                if (m.inodes[static_cast<size_t>(inode)].kind != regular_file) continue;
                std::string why;
                if (!escapes(contents_of(m, inode, c, model), targets, &why)) held = 1;
                // why stays empty for a file that holds, but told is read only when none did, and
                // then each entry has its reason.
                told += (told.empty() ? "" : "; ") + path + " may hold " + why;
            }
            if (!held) {
                fault(&r, model, after, c,
                      told.empty() ? "no file is left to hold the work"
                                   : "every copy is lost: " + told);
            }
        }
        // Files vary independently under one choice, so their counts multiply: 3 contents of one
        // and 4 of another make 12 states. With no watched file the choice counts as one. A
        // double, since the product can outgrow an int.
        double states = 1;
        for (int inode : watched) states *= contents_count(contents_of(m, inode, c, model));
        report->states[model] += states;
    }
}
