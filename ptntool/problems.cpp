// The pattern file read as the editor reads it, with what the reader passes
// over counted by kind. A file of millions of bad lines keeps only the first
// few of each kind, so the tool reads it in as little memory as the editor.
#include <algorithm>
#include <cerrno>

#include "editor/pattern_store.h"
#include "files/pattern_text.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

// The pattern reader calls keep_problem for each thing it passes over, and every report lands in
// the one global tally, found_problems, which problem_lines later turns into messages. Since
// read_pattern_set clears that tally, a caller must fetch the lines of one file before it reads
// the next. The texts are indexed by problem number, so their order has to follow the numbering of
// the kinds.
static const char* const problem_texts[pattern_problem_count] = {
    "a row holds a character that is no hexadecimal digit (read as colour 0)",
    "a row is shorter than 32 dots (the missing dots are colour 0)",
    "a row is longer than 32 dots (the rest of it is dropped)",
    "a palette index or level outside 0 to 15 (the entry is not taken)",
    "palette text that is no entry of four numbers (passed over)",
    "the file ends inside a character (the character is not taken)",
    "a line that starts with \".\" but names no section (passed over)",
    "a row of dots outside the .bitdata section (passed over)",
    "no .palette or .bitdata section: the editor reads nothing from the file",
};

const char* problem_text(int problem) {
    return problem_texts[problem];
}

ProblemTally found_problems;

static void keep_problem(int problem, int line) {
    long long& count = found_problems.count[problem];
    // The count before this report is also the next free index, so the first report goes to 0; at
    // the limit only the counts still grow.
    if (count < problems_kept_per_kind) found_problems.lines[problem][count] = line;
    count++;
    found_problems.total++;
}

std::vector<std::string> problem_lines() {
    struct Kept {
        int line, problem;
    };
    std::vector<Kept> kept;
    for (int p = 0; p < pattern_problem_count; p++) {
        long long shown = std::min<long long>(found_problems.count[p], problems_kept_per_kind);
        for (int i = 0; i < shown; i++) kept.push_back({found_problems.lines[p][i], p});
    }
    // Kinds were pushed in rising order, and a stable sort keeps that order for problems on the
    // same line.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Kept& a, const Kept& b) { return a.line < b.line; });
    std::vector<std::string> lines;
    for (const Kept& k : kept) {
        lines.push_back("line " + std::to_string(k.line) + ": " + problem_texts[k.problem]);
    }
    for (int p = 0; p < pattern_problem_count; p++) {
        // Zero or negative when every report of the kind is listed above; three reports past the
        // limit give "and 3 more".
        long long more = found_problems.count[p] - problems_kept_per_kind;
        if (more > 0) lines.push_back("and " + grouped(more) + " more: " + problem_texts[p]);
    }
    return lines;
}

std::string read_pattern_set(const std::string& path) {
    std::string name;
    std::string failure = to_sjis_name(path, &name);
    if (!failure.empty()) return failure;
    // Cleared only once the name has converted: a refused name leaves the previous tally standing.
    found_problems = {};
    if (!read_pattern_file(name.c_str(), read_palette_and_images, keep_problem)) {
        return read_refusal(path, errno);
    }
    return "";
}
