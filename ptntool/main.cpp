// ptntool: the companion of the editor for the host's own tools. It looks
// into pattern files, turns them into PNG sheets and back, converts pictures
// between PNG and MAG, and writes the example set.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ptntool/commands.h"

#ifndef ZIRED_VERSION
// A build may define its own ZIRED_VERSION; it must be a string literal, since it is printed with
// %s.
#define ZIRED_VERSION "unreleased"
#endif

// One table of commands drives the whole program: main looks up the first argument in it, sorts
// the rest into names and options by the row's lists, checks the number of names and calls the
// row's function. That function can therefore index line.words up to its count without a test, but
// has to check the values of its options itself. Wrong usage ends in usage_error with status 2,
// other failures in fail with status 1.
struct Command {
    const char* name;
    int word_count;
    const char* value_options;   // options that take a value, separated by blanks
    const char* switch_options;  // options that stand alone
    int (*run)(const CommandLine& line);
    const char* usage;
};

// Option names stand here with their dashes, as they are compared with the typed word. A row's
// usage line is shown after an error in that command, while --help prints usage_text, so a change
// to a command has to be made in both.
static const Command commands[] = {
    {"info", 1, "", "--strict", run_info, "info FILE.ptn [--strict]"},
    {"export", 2, "--scale", "", run_export, "export FILE.ptn OUT.png [--scale N]"},
    {"import", 2, "--count", "--keep-palette", run_import,
     "import IN.png OUT.ptn [--count N] [--keep-palette]"},
    {"png2mag", 2, "--palette", "", run_png2mag, "png2mag IN.png OUT.mag [--palette FILE.ptn]"},
    {"mag2png", 2, "", "", run_mag2png, "mag2png IN.mag OUT.png"},
    {"make-examples", 1, "", "--force", run_make_examples, "make-examples DIR [--force]"},
};

static const char usage_text[] =
    "usage: ptntool COMMAND ...\n"
    "\n"
    "  info FILE.ptn [--strict]\n"
    "      print the palette, the number of characters and every problem the\n"
    "      editor would pass over, with its line; --strict fails on any problem\n"
    "  export FILE.ptn OUT.png [--scale N]\n"
    "      write the characters as an indexed PNG sheet of 7 x 4 cells of 32 x 32\n"
    "      (224 x 128), each dot N x N (1 to 16)\n"
    "  import IN.png OUT.ptn [--count N] [--keep-palette]\n"
    "      read a sheet back (any whole scale) and write N characters (1 to 27;\n"
    "      by default as many as OUT.ptn holds, 27 for a new file); an existing\n"
    "      OUT.ptn is kept as OUT.bak; --keep-palette refuses a sheet with a colour\n"
    "      that is not in the palette of OUT.ptn\n"
    "  png2mag IN.png OUT.mag [--palette FILE.ptn]\n"
    "      convert a picture of up to 640 x 400 in at most 16 colours; --palette\n"
    "      numbers its colours as that pattern file's palette has them\n"
    "  mag2png IN.mag OUT.png\n"
    "      convert a MAG picture; of a larger one, the top left 640 x 400\n"
    "  make-examples DIR [--force]\n"
    "      write the example set: demo.ptn and the same as vodad.ptn, zired.mag,\n"
    "      rokum.mag, vodad.efs; --force replaces files of those names that differ,\n"
    "      keeping each as its backup (vodad.bak, zired.mag.bak, ...)\n"
    "\n"
    "A PNG may be indexed, RGB or RGBA. Levels are 4-bit: 8-bit values are rounded,\n"
    "and colours are told apart by their levels. A fully transparent dot is colour\n"
    "0; a partly transparent one is refused. When every colour of a sheet is in\n"
    "the palette of the OUT.ptn it replaces, each dot takes its colour's number\n"
    "there and the palette stays. Otherwise an indexed sheet keeps its indices\n"
    "and its first 16 entries, an RGB sheet is numbered as its colours first\n"
    "appear (the work slot's cell, the last one, gives colour 0), and import\n"
    "prints each palette entry that changed.\n"
    "\n"
    "Exit status: 0 on success; 1 for an error, or a problem in the file for\n"
    "info --strict; 2 for a usage error.\n";

// An empty message is success and prints nothing, which lets a command end with fail(failure)
// whatever came out.
int fail(const std::string& message) {
    if (message.empty()) return status_ok;
    fprintf(stderr, "ptntool: %s\n", message.c_str());
    return status_failed;
}

// The command in hand, whose usage line an error shows.
static const Command* current_command;

int usage_error(const std::string& message) {
    fprintf(stderr, "ptntool: %s\n", message.c_str());
    // Until main has recognised the command there is no single line to show, so the whole text is
    // printed.
    if (current_command) {
        fprintf(stderr, "usage: ptntool %s\n", current_command->usage);
    } else {
        fprintf(stderr, "\n%s", usage_text);
    }
    return status_usage;
}

// When the option was not given, *value is left alone, so the caller sets its default before the
// call.
std::string CommandLine::number(const std::string& option, int low, int high, int* value) const {
    auto found = options.find(option);
    if (found == options.end()) return "";
    const char* text = found->second.c_str();
    char* end = nullptr;
    long n = strtol(text, &end, 10);
    // For a range of 1 to 16, "4" passes, "4x" fails because parsing stops at the x, and an empty
    // text fails on its first character. A number too large for a long comes back as the largest
    // long and fails the range.
    if (!*text || *end || n < low || n > high) {
        return option + " takes a whole number from " + std::to_string(low) + " to " +
               std::to_string(high) + ", not \"" + found->second + "\"";
    }
    *value = int(n);
    return "";
}

// 1 when the word is one of the blank-separated options of the list.
static int listed(const char* list, const std::string& word) {
    // Blanks around both the list and the word make only whole names match: --keep is not found in
    // a list that holds --keep-palette.
    std::string padded = std::string(" ") + list + " ";
    return padded.find(" " + word + " ") != std::string::npos;
}

int main(int argc, char** argv) {
    // This pass comes before any checking, so --help and --version work anywhere on the line, even
    // after an unknown command or without the names it needs.
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(usage_text, stdout);
            return status_ok;
        }
        if (strcmp(argv[i], "--version") == 0) {
            printf("ptntool (zired) %s\n", ZIRED_VERSION);
            printf("Licence: MIT. This is free software: you are free to change and share it.\n");
            printf("There is NO WARRANTY, to the extent permitted by law.\n");
            return status_ok;
        }
    }
    // Has to come before the lookup, which reads argv[1].
    if (argc < 2) return usage_error("no command given");
    const Command* command = nullptr;
    for (const Command& c : commands) {
        if (strcmp(argv[1], c.name) == 0) command = &c;
    }
    if (!command) return usage_error("unknown command \"" + std::string(argv[1]) + "\"");
    // From here on, usage errors show this command's own line.
    current_command = command;
    CommandLine line;
    for (int i = 2; i < argc; i++) {
        std::string word = argv[i];
        // Only two dashes make an option; a word such as -x.png, with one, is taken as a name.
        if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
            line.words.push_back(word);
            continue;
        }
        std::string value;
        size_t equals = word.find('=');
        // The first equals sign splits the word: --palette=a=b.ptn gives the option --palette and
        // the value a=b.ptn. The position is kept, as the tests below still need to know whether
        // there was one.
        if (equals != std::string::npos) {
            value = word.substr(equals + 1);
            word.erase(equals);
        }
        if (listed(command->value_options, word)) {
            if (equals == std::string::npos) {
                if (i + 1 == argc) return usage_error(word + " needs a value");
                // The next argument is taken whatever it looks like, even with leading dashes, and
                // i moves on so that it is not read again as a name.
                value = argv[++i];
            }
        } else if (!listed(command->switch_options, word) || equals != std::string::npos) {
            return usage_error("the " + std::string(command->name) + " command has no option " +
                               word);
        }
        // A repeated option keeps its last value. A switch is stored with an empty one.
        line.options[word] = value;
    }
    // The count is exact: a name too many is an error just like a missing one.
    if (int(line.words.size()) != command->word_count) {
        return usage_error(std::string(command->name) + " takes " +
                           std::to_string(command->word_count) +
                           (command->word_count == 1 ? " name" : " names"));
    }
    return command->run(line);
}
