/*
 * Turns strace's log into Call records. read_recording takes it line by line, joins the halves of
 * an interrupted call by pid and hands each whole line to parse_call, which finds the end of the
 * arguments by bracket depth and splits them at the top-level commas. Arguments stay as strace
 * wrote them; the small functions that take one argument decode it on demand. A line that cannot
 * be parsed in that loop empties the whole result and leaves its reason in the error string.
 */
#include "recording.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

static int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The bytes of \xHH escapes from at up to the closing mark; at moves past it.
static std::string unescape(const std::string& s, size_t* at, char close) {
    std::string out;
    size_t i = *at;
    while (i < s.size() && s[i] != close) {
        // The bound keeps both digits inside the string. \x2f gives 2 * 16 + 15 = 47, a slash.
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
            out += static_cast<char>(hex_digit(s[i + 2]) * 16 + hex_digit(s[i + 3]));
            i += 4;
        } else if (s[i] == '\\' && i + 1 < s.size()) {
            // strace writes a few bytes as C escapes even with -xx.
            static const char from[] = "nrt\\\"";
            // Parallel to from: the letter at index 0, n, becomes the newline at index 0.
            static const char to[] = "\n\r\t\\\"";
            const char* hit = strchr(from, s[i + 1]);
            out += hit ? to[hit - from] : s[i + 1];
            i += 2;
        } else {
            out += s[i++];
        }
    }
    *at = i < s.size() ? i + 1 : i;
    return out;
}

std::string string_argument(const std::string& arg) {
    size_t at = arg.find('"');
    if (at == std::string::npos) return "";
    at++;
    return unescape(arg, &at, '"');
}

int descriptor_argument(const std::string& arg) {
    // The working folder follows the name, as in AT_FDCWD<...>, so only the first eight characters
    // are compared.
    if (arg.compare(0, 8, "AT_FDCWD") == 0) return -100;
    // atoi stops at the '<' of 3<...>, which leaves 3.
    return atoi(arg.c_str());
}

std::string decoration(const std::string& arg) {
    size_t at = arg.find('<');
    if (at == std::string::npos) return "";
    at++;
    return unescape(arg, &at, '>');
}

long long number_argument(const std::string& arg) {
    // Base 0 takes the base from the prefix: 0x10 is 16, and an octal mode such as 0644 is 420.
    return strtoll(arg.c_str(), nullptr, 0);
}

std::string vector_argument(const std::string& arg) {
    std::string out;
    size_t at = 0;
    while ((at = arg.find("iov_base=\"", at)) != std::string::npos) {
        // Past the ten characters of iov_base=" to the first byte. unescape then leaves at behind
        // the closing quote, where the next search starts.
        at += 10;
        out += unescape(arg, &at, '"');
    }
    return out;
}

int has_flag(const std::string& arg, const char* flag) {
    size_t n = strlen(flag);
    // A flag counts only as a whole word between bars. O_DIRECT is found at 0 in
    // O_DIRECTORY|O_RDONLY, but an O follows it instead of a bar, so the search goes on from 1.
    for (size_t at = arg.find(flag); at != std::string::npos; at = arg.find(flag, at + 1)) {
        int starts = at == 0 || arg[at - 1] == '|';
        int ends = at + n == arg.size() || arg[at + n] == '|';
        if (starts && ends) return 1;
    }
    return 0;
}

// Splits "a, b, {c, d}, [e]" at its top-level commas. Strings and paths are
// all escapes, so no bracket or comma hides in them.
static std::vector<std::string> split_arguments(const std::string& s) {
    std::vector<std::string> args;
    int depth = 0;
    std::string piece;
    for (char c : s) {
        // The '<' counts as a bracket too, so a descriptor and its path stay one argument.
        if (c == '{' || c == '[' || c == '(' || c == '<') depth++;
        if (c == '}' || c == ']' || c == ')' || c == '>') depth--;
        if (c == ',' && depth == 0) {
            args.push_back(piece);
            piece.clear();
            continue;
        }
        if (piece.empty() && c == ' ') continue;
        piece += c;
    }
    if (!piece.empty()) args.push_back(piece);
    return args;
}

// The argument list of "name(args) = result": the offset just past its ')'.
static size_t arguments_end(const std::string& s, size_t open) {
    // open is the offset of the '(', so depth is 1 after the first step and the call's own ')' is
    // the one that brings it back to 0.
    int depth = 0;
    for (size_t i = open; i < s.size(); i++) {
        char c = s[i];
        // Brackets inside a string must not count. A backslash takes the next character with it,
        // so an escaped quote does not end the string.
        if (c == '"') {
            size_t j = i + 1;
            while (j < s.size() && s[j] != '"') j += s[j] == '\\' ? 2 : 1;
            // On the closing quote; the loop's own step moves past it. An unclosed string runs to
            // the end and gives npos.
            i = j;
            continue;
        }
        if (c == '(' || c == '{' || c == '[' || c == '<') depth++;
        if (c == ')' || c == '}' || c == ']' || c == '>') {
            depth--;
            if (depth == 0 && c == ')') return i + 1;
        }
    }
    return std::string::npos;
}

// An argument as a report shows it: a string or a descriptor's path in
// plain bytes (the last 40), anything else as written.
static std::string shown(const std::string& arg) {
    std::string plain;
    if (arg[0] == '"') {
        plain = string_argument(arg);
    } else if (arg.find('<') != std::string::npos) {
        plain = decoration(arg);
        size_t slash = plain.rfind('/');
        // Only the last part of a path is shown; one that ends in a slash stays whole.
        if (slash != std::string::npos && slash + 1 < plain.size()) plain = plain.substr(slash + 1);
    } else {
        return arg.size() > 40 ? arg.substr(0, 37) + "..." : arg;
    }
    for (char& c : plain) {
        // A newline or another control byte would break up the report's line.
        if (static_cast<unsigned char>(c) < 32) c = '.';
    }
    // Three dots and the last 37 bytes make 40. Here the end is kept, while other arguments keep
    // their beginning.
    if (plain.size() > 40) plain = "..." + plain.substr(plain.size() - 37);
    return arg[0] == '"' ? "\"" + plain + "\"" : plain;
}

// Fills call from one whole line, such as 12 close(3<...>) = 0. On a return of 0 the call is only
// partly filled and must not be used.
static int parse_call(const std::string& text, int line, Call* call, std::string* error) {
    char* end;
    call->line = line;
    call->pid = static_cast<int>(strtol(text.c_str(), &end, 10));
    size_t at = static_cast<size_t>(end - text.c_str());
    while (at < text.size() && text[at] == ' ') at++;
    size_t open = text.find('(', at);
    if (open == std::string::npos) {
        *error = "line " + std::to_string(line) + ": no call";
        return 0;
    }
    call->name = text.substr(at, open - at);
    size_t close = arguments_end(text, open);
    if (close == std::string::npos) {
        *error = "line " + std::to_string(line) + ": unbalanced arguments";
        return 0;
    }
    // close is just past the ')', so two characters are left out. In f(ab), open is 1 and close is
    // 5, which leaves 2 characters.
    std::string inside = text.substr(open + 1, close - open - 2);
    // strace puts dots right behind the closing quote of a string it shortened. The missing bytes
    // cannot be had back, so the line is refused.
    if (inside.find("\"...") != std::string::npos) {
        *error = "line " + std::to_string(line) + ": a string was cut short (raise -s)";
        return 0;
    }
    call->args = split_arguments(inside);
    // Searched from close on, so that an equals sign within the arguments is not taken for the
    // result.
    size_t equals = text.find(" = ", close);
    if (equals == std::string::npos) {
        // A call that never returned: the process ended inside it.
        call->result = -1;
    } else {
        std::string result = text.substr(equals + 3);
        call->result = result[0] == '?' ? -1 : strtoll(result.c_str(), nullptr, 0);
        // Only the first word can carry a path. The error name and message behind a -1 are left
        // out of the search.
        call->result_path = decoration(result.substr(0, result.find(' ')));
    }
    call->text = call->name + "(";
    for (size_t i = 0; i < call->args.size(); i++)
        call->text += (i ? ", " : "") + shown(call->args[i]);
    call->text += ")";
    return 1;
}

std::vector<Call> read_recording(const std::string& path, std::string* error) {
    std::vector<Call> calls;
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read " + path;
        return calls;
    }
    // A thread is inside one system call at a time, so its pid is enough to find the first half
    // again.
    std::map<int, std::string> unfinished;  // by pid
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        line++;
        // Notes of exits and signals, not calls.
        if (text.find(" +++ ") != std::string::npos || text.find(" --- ") != std::string::npos) {
            continue;
        }
        int pid = atoi(text.c_str());
        size_t cut = text.find(" <unfinished ...>");
        if (cut != std::string::npos) {
            unfinished[pid] = text.substr(0, cut);
            continue;
        }
        size_t resumed = text.find("<... ");
        if (resumed != std::string::npos) {
            size_t rest = text.find(" resumed>", resumed);
            if (rest == std::string::npos || !unfinished.count(pid)) {
                *error = "line " + std::to_string(line) + ": a resumed call that never began";
                return {};
            }
            // Nine is the length of " resumed>". The joined call takes its place in the list, and
            // its line number, from where it returned, not from where it began.
            text = unfinished[pid] + text.substr(rest + 9);
            unfinished.erase(pid);
        }
        Call call;
        if (!parse_call(text, line, &call, error)) return {};
        calls.push_back(call);
    }
    // Calls that a kill ended before they returned.
    for (auto& [pid, begun] : unfinished) {
        Call call;
        // The added bracket closes the argument list so that arguments_end finds its end. With no
        // " = " behind it, the call gets the result -1. These calls come last, in order of pid,
        // with the number of the last line.
        if (parse_call(begun + ")", line, &call, error)) calls.push_back(call);
    }
    return calls;
}
