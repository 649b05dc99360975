// make-examples: writes the example set into a directory: demo.ptn (also as
// vodad.ptn, the editor's default), zired.mag, rokum.mag and vodad.efs. The pattern file
// goes through the program's own writer, the pictures through its MAG
// encoder. Files that are there already are replaced only with --force,
// which keeps each as its backup first (demo.bak, vodad.bak, zired.mag.bak
// ...), so that the command never loses work; a file that holds the
// example already is left as it is.
#include <sys/stat.h>

#include <cstdio>

#include "editor/pattern_store.h"
#include "files/pattern_text.h"
#include "ptntool/commands.h"
#include "ptntool/demo_set.h"
#include "ptntool/examples.h"
#include "ptntool/tool.h"

namespace {

struct ExampleFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// demo.ptn as the program's writer writes it.
std::string demo_pattern_file(std::vector<uint8_t>* out) {
    put_demo_set();
    save_count = file_char_count;
    out->resize(pattern_text_max_bytes);
    int length = format_pattern_text(reinterpret_cast<char*>(out->data()), int(out->size()));
    if (length < 0) return "the demo set does not fit a pattern file";
    out->resize(size_t(length));
    return "";
}

std::string mag_file(const Canvas& canvas, const char* comment, std::vector<uint8_t>* out) {
    return encode_mag(to_picture(canvas, demo_levels), comment, out);
}

}  // namespace

int run_make_examples(const CommandLine& line) {
    const std::string& dir = line.words[0];
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 && mkdir(dir.c_str(), 0777) != 0) {
        return fail("cannot make the directory " + dir);
    }
    std::vector<ExampleFile> files(5);
    files[0].name = "demo.ptn";
    files[1].name = "zired.mag";
    files[2].name = "rokum.mag";
    files[3].name = "vodad.efs";
    // The same set under the name the editor opens when it is given none.
    files[4].name = "vodad.ptn";
    std::string failure = demo_pattern_file(&files[0].bytes);
    if (failure.empty())
        failure = mag_file(editor_background(), "ZireD editor background", &files[1].bytes);
    if (failure.empty()) failure = mag_file(splash_picture(), "ZireD splash", &files[2].bytes);
    if (!failure.empty()) return fail(failure);
    std::string effects = demo_effect_text();
    files[3].bytes.assign(effects.begin(), effects.end());
    files[4].bytes = files[0].bytes;

    bool force = line.options.count("--force") > 0;
    std::vector<bool> same(files.size());
    for (size_t i = 0; i < files.size(); i++) {
        std::string path = dir + "/" + files[i].name;
        std::vector<uint8_t> there;
        if (stat(path.c_str(), &st) != 0) continue;
        same[i] = load_file(path, 1 << 22, &there).empty() && there == files[i].bytes;
        if (same[i] || force) continue;
        return fail(path +
                    " is there and differs from the example; nothing was written "
                    "(--force replaces it)");
    }
    // What --force replaces is kept as its backup first, as a save keeps it.
    for (size_t i = 0; i < files.size(); i++) {
        if (same[i]) continue;
        std::string path = dir + "/" + files[i].name;
        bool pattern = path.size() > 4 && path.compare(path.size() - 4, 4, ".ptn") == 0;
        bool backed_up;
        failure = keep_backup_of(path, pattern, &backed_up);
        if (failure.empty()) failure = save_file(path, files[i].bytes, backed_up);
        if (!failure.empty()) return fail(failure);
    }
    return status_ok;
}
