// The manual pages and the Windows zip's README.txt say what the programs'
// own --help says, taken from it at build time, so that they cannot drift
// apart. A template holds what a page needs beyond the help; each of its
// lines "@NAME WORDS" is replaced by the block of NAME's help (lines between
// blank lines) that begins with WORDS. The first line of a help that begins
// with "Usage:" is a block of its own.
//
//   make_page man TEMPLATE OUT NAME=HELP...    roff, for man(7): a list of
//       entries ("  term  text", text going on in deeper lines) becomes
//       tagged paragraphs, and WORDS that end in ":" are a heading, left
//       out (the section has its own); every block of every help must
//       have its place
//   make_page text TEMPLATE OUT NAME=HELP...   the blocks as they are; and
//       where WORDS begin with "#", NAME is a Markdown file (the README) and
//       the line takes its section of that heading: the heading and what
//       follows it up to the next heading of its level or above
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct Block {
    std::vector<std::string> lines;
    int placed = 0;
};

struct Help {
    std::string name;
    std::vector<std::string> lines;
    std::vector<Block> blocks;
};

static int fail(const std::string& message) {
    fprintf(stderr, "make_page: %s\n", message.c_str());
    return 1;
}

static int read_lines(const std::string& path, std::vector<std::string>* lines) {
    std::ifstream in(path);
    if (!in) return 0;
    std::string line;
    while (std::getline(in, line)) lines->push_back(line);
    return 1;
}

static int starts_with(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

static std::vector<Block> split_blocks(const std::vector<std::string>& lines) {
    std::vector<Block> blocks(1);
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string& line = lines[i];
        if (line.empty()) {
            if (!blocks.back().lines.empty()) blocks.emplace_back();
            continue;
        }
        blocks.back().lines.push_back(line);
        if (i == 0 && (starts_with(line, "Usage:") || starts_with(line, "usage:"))) {
            blocks.emplace_back();
        }
    }
    if (blocks.back().lines.empty()) blocks.pop_back();
    return blocks;
}

static size_t indent_of(const std::string& line) {
    size_t n = line.find_first_not_of(' ');
    return n == std::string::npos ? line.size() : n;
}

// Text for roff: a backslash is "\e", a dash that starts a word (an option)
// or follows one is a minus sign, and a line never starts with a control
// character.
static std::string roff_text(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        char before = i ? text[i - 1] : ' ';
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-' && strchr(" -([,|/=", before)) {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

// An entry's term in bold, its <placeholders> in italic.
static std::string roff_term(const std::string& term) {
    std::string out = "\\fB";
    size_t at = 0;
    while (at < term.size()) {
        size_t open = term.find('<', at), close = term.find('>', open);
        if (open == std::string::npos || close == std::string::npos) {
            out += roff_text(term.substr(at));
            break;
        }
        out += roff_text(term.substr(at, open - at));
        out += "\\fI" + roff_text(term.substr(open + 1, close - open - 1)) + "\\fB";
        at = close + 1;
    }
    return out + "\\fR";
}

// A block as roff: lines at the margin are running text, "  term  text" an
// entry whose text goes on in the deeper lines below it.
static void write_roff(const std::vector<std::string>& lines, std::ostream& out) {
    int in_entry = 0;
    for (const std::string& line : lines) {
        size_t indent = indent_of(line);
        std::string body = line.substr(indent);
        if (indent == 0 && in_entry) {
            out << ".PP\n";
            in_entry = 0;
        }
        if (indent != 2) {
            out << roff_text(body) << "\n";
            continue;
        }
        size_t gap = body.find("  ");
        out << ".TP\n" << roff_term(body.substr(0, gap)) << "\n";
        size_t text = gap == std::string::npos ? gap : body.find_first_not_of(' ', gap);
        if (text != std::string::npos) out << roff_text(body.substr(text)) << "\n";
        in_entry = 1;
    }
}

// The level of a Markdown heading ("## Saving" is 2), 0 for other lines.
static size_t heading_level(const std::string& line) {
    size_t n = line.find_first_not_of('#');
    return n != std::string::npos && n > 0 && line[n] == ' ' ? n : 0;
}

// The section of a Markdown text that begins with the heading line: 0 when
// there is none.
static int write_section(const Help& text, const std::string& heading, std::ostream& out) {
    size_t level = heading_level(heading);
    for (size_t i = 0; i < text.lines.size(); i++) {
        if (text.lines[i] != heading) continue;
        out << heading << "\n";
        for (i++; i < text.lines.size(); i++) {
            size_t next = heading_level(text.lines[i]);
            if (next && next <= level) break;
            out << text.lines[i] << "\n";
        }
        return 1;
    }
    return 0;
}

static Help* find_help(std::vector<Help>& helps, const std::string& name) {
    for (Help& help : helps) {
        if (help.name == name) return &help;
    }
    return nullptr;
}

int main(int argc, char** argv) {
    if (argc < 5 || (strcmp(argv[1], "man") != 0 && strcmp(argv[1], "text") != 0)) {
        fprintf(stderr, "usage: make_page man|text TEMPLATE OUT NAME=HELP...\n");
        return 2;
    }
    int roff = strcmp(argv[1], "man") == 0;
    std::vector<Help> helps;
    for (int i = 4; i < argc; i++) {
        const char* equals = strchr(argv[i], '=');
        if (!equals) return fail(std::string("not NAME=HELP: ") + argv[i]);
        std::vector<std::string> lines;
        if (!read_lines(equals + 1, &lines))
            return fail(std::string("cannot read ") + (equals + 1));
        helps.push_back(
            {std::string(argv[i], size_t(equals - argv[i])), lines, split_blocks(lines)});
    }
    std::vector<std::string> page;
    if (!read_lines(argv[2], &page)) return fail(std::string("cannot read ") + argv[2]);

    std::ostringstream out;
    for (const std::string& line : page) {
        size_t space = line.find(' ');
        Help* help = line[0] == '@' && space != std::string::npos
                         ? find_help(helps, line.substr(1, space - 1))
                         : nullptr;
        if (!help) {
            out << line << "\n";
            continue;
        }
        std::string words = line.substr(space + 1);
        if (!roff && words[0] == '#') {
            if (!write_section(*help, words, out)) {
                return fail(argv[2] + std::string(": ") + help->name + " has no section \"" +
                            words + "\"");
            }
            continue;
        }
        Block* found = nullptr;
        for (Block& block : help->blocks) {
            std::string first = block.lines[0].substr(indent_of(block.lines[0]));
            if (starts_with(first, words)) found = &block;
        }
        if (!found) {
            return fail(argv[2] + std::string(": the help of ") + help->name +
                        " has no block that begins with \"" + words + "\"");
        }
        found->placed = 1;
        std::vector<std::string> lines = found->lines;
        if (roff && words.back() == ':') {
            std::string& first = lines[0];
            first = first.substr(indent_of(first) + words.size());
            first = first.substr(indent_of(first));
            if (first.empty()) lines.erase(lines.begin());
        }
        if (roff) {
            write_roff(lines, out);
        } else {
            for (const std::string& kept : lines) out << kept << "\n";
        }
    }
    if (roff) {
        for (const Help& help : helps) {
            for (const Block& block : help.blocks) {
                if (!block.placed) {
                    return fail(argv[2] + std::string(": the help of ") + help.name +
                                " has a block that the page leaves out: \"" + block.lines[0] +
                                "\"");
                }
            }
        }
    }
    std::ofstream written(argv[3]);
    written << out.str();
    written.close();
    if (!written) return fail(std::string("cannot write ") + argv[3]);
    return 0;
}
