// The script parser: each command becomes one or more timed events; the next
// command starts when the one before it has finished.
#include "hosts/script/script.h"

#include <cstring>

#include "formats/sjis.h"
#include "machine/key_codes.h"
#include "machine/machine.h"

static const int64_t ms = 1'000'000;

namespace {

// A word of the line, or an empty word at its end.
struct Cursor {
    // Both pointers lie in the caller's text, which must outlive the cursor. The end is exclusive,
    // and no NUL is needed there.
    const char* p;
    const char* end;

    void skip_blanks() {
        while (p < end && (*p == ' ' || *p == '\t')) p++;
    }
    std::string word() {
        skip_blanks();
        const char* start = p;
        while (p < end && *p != ' ' && *p != '\t') p++;
        return std::string(start, p);
    }
    // The rest of the line after one separating blank.
    std::string rest() {
        // Further blanks belong to the text: after "type" and two blanks, the first character
        // typed is a blank.
        if (p < end && (*p == ' ' || *p == '\t')) p++;
        return std::string(p, end);
    }
    // Nothing but blanks and perhaps a comment is left.
    bool at_end() {
        // Moves the cursor past the blanks as well as testing. A "#" counts as a comment only
        // where a word would begin, so "a#b" stays one word.
        skip_blanks();
        return p == end || *p == '#';
    }
};

bool parse_number(const std::string& word, long limit, int* out) {
    // Nine digits make at most 999,999,999, which fits a 32-bit long, so the sum below cannot
    // overflow. Signs are refused as non-digits.
    if (word.empty() || word.size() > 9) return false;
    long v = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > limit) return false;
    *out = static_cast<int>(v);
    return true;
}

bool parse_button(const std::string& word, int* out) {
    // Gives 0 for left and 1 for right, the numbering that recorder_button writes out as words.
    if (word != "left" && word != "right") return false;
    *out = word == "right";
    return true;
}

struct NamedKey {
    const char* name;
    uint16_t word;
};
const NamedKey named_keys[] = {
    {"enter", key_enter}, {"esc", key_esc},     {"tab", key_tab},     {"bs", key_backspace},
    {"del", key_delete},  {"left", key_left},   {"right", key_right}, {"up", key_up},
    {"down", key_down},   {"space", key_space},
};

bool parse_key(const std::string& word, int* out) {
    // Names are tried first, then a single character, then a word in hexadecimal. The length
    // decides between the last two, so "0" is the character and not a number.
    for (const NamedKey& k : named_keys) {
        if (word == k.name) {
            *out = k.word;
            return true;
        }
    }
    if (word.size() == 1) {
        uint16_t w = key_word_of_char(static_cast<unsigned char>(word[0]));
        if (!w) return false;
        *out = w;
        return true;
    }
    // Exactly four digits, the form in which the recorder writes its keys: "0x0041" gives 65,
    // while "0x41" is refused.
    if (word.size() == 6 && word[0] == '0' && word[1] == 'x') {
        int v = 0;
        for (size_t i = 2; i < 6; i++) {
            char c = word[i];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        // Zero is refused, as it stands for "no key word" in the character case above.
        if (v == 0) return false;
        *out = v;
        return true;
    }
    return false;
}

// One UTF-8 character from p, or 0 bytes when it is malformed.
int utf8_length(const char* p, const char* end) {
    // Needs p before end. The first byte alone sets the length; the check against end keeps the
    // caller's copy within the text, but the following bytes are not looked at.
    unsigned char c = static_cast<unsigned char>(*p);
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || end - p < n) return 0;
    return n;
}

// The words of a list joined for a message: "a, b and c".
std::string word_list(const char* const* words, int count, const char* last_joint) {
    std::string list;
    for (int i = 0; i < count; i++) {
        // With two words the last joint is the only one used; with one word there is none.
        if (i > 0) list += i == count - 1 ? last_joint : ", ";
        list += words[i];
    }
    return list;
}

// A number below limit, or one of the names: 1 with the index.
bool parse_index(const std::string& word, int limit, const char* const* names, int* out) {
    if (limit <= 0) return false;
    // A number in range wins over a name. Out of range, the word is still compared with the names,
    // if the kind has them.
    if (parse_number(word, limit - 1, out)) return true;
    for (int i = 0; names && i < limit; i++) {
        if (word == names[i]) {
            *out = i;
            return true;
        }
    }
    return false;
}

int row_count(const TargetKind& kind) {
    // Rounds up, so a short last row counts: 10 cells in 4 columns make 3 rows. The columns must
    // not be 0.
    return (kind.count + kind.columns - 1) / kind.columns;
}

// What a kind's cell is named by, for the message of a line that names none
// of its cells.
std::string usage(const TargetKind& kind) {
    std::string k = kind.word;
    std::string last_column = std::to_string(kind.columns - 1);
    // The ranges come from the same counts that cell_of tests, so the message agrees with what is
    // accepted. A kind counted by number falls out of the switch to the text below.
    switch (kind.counting) {
        case target_by_column_row:
            return "expected a " + k + "'s column 0.." + last_column + " and row 0.." +
                   std::to_string(row_count(kind) - 1);
        case target_by_row_name:
            return "expected a " + k + "'s row (" + word_list(kind.names, row_count(kind), " or ") +
                   ") and column 0.." + last_column;
    }
    std::string text = "expected a " + k + " 0.." + std::to_string(kind.count - 1);
    if (kind.names) text += " or its name (" + word_list(kind.names, kind.count, ", ") + ")";
    return text;
}

// The cell that a kind's argument words name: 1 with its column and row.
bool cell_of(const TargetKind& kind, const std::string* args, int* column, int* row) {
    int index;
    switch (kind.counting) {
        case target_by_number:
            // Cells are numbered along the rows: with 4 columns, index 7 is column 3 of row 1.
            if (!parse_index(args[0], kind.count, kind.names, &index)) return false;
            *column = index % kind.columns;
            *row = index / kind.columns;
            return true;
        case target_by_column_row:
            if (!parse_index(args[0], kind.columns, nullptr, column) ||
                !parse_index(args[1], row_count(kind), nullptr, row)) {
                return false;
            }
            // Column and row may each be in range and still miss a short last row: of 10 cells in
            // 4 columns, column 3 of row 2 would be cell 11, and is refused.
            return *column + kind.columns * *row < kind.count;
        case target_by_row_name:
            if (!parse_index(args[0], row_count(kind), kind.names, row) ||
                !parse_index(args[1], kind.columns, nullptr, column)) {
                return false;
            }
            return *column + kind.columns * *row < kind.count;
    }
    return false;
}

// Compiles one line. Its events are appended to the caller's list, stamped with now_, and now_
// moves on by the time the command takes. A command that fails sets the caller's error and returns
// false; events it had already appended stay in the list.
class Compiler {
  public:
    Compiler(std::vector<ScriptEvent>* events, std::string* error, int64_t now,
             const ScriptTargets* targets, int unseen_targets)
        : events_(events),
          error_(error),
          now_(now),
          targets_(targets),
          unseen_targets_(unseen_targets) {}

    bool line(int number, Cursor c) {
        // Set before anything can fail, since both the messages and the events carry it.
        number_ = number;
        // A blank line or a bare comment succeeds and takes no time.
        if (c.at_end()) return true;
        std::string command = c.word();
        int x = 0, y = 0, t = 0, b = 0;
        if (command == "wait") {
            if (!number_arg(c, 3'600'000, &t, "a time in milliseconds")) return false;
            // ms is 64 bits wide, so the product is too: an hour is 3,600,000,000,000 ns, far past
            // what an int holds.
            now_ += t * ms;
        } else if (command == "move") {
            if (!place(c, &x, &y)) return false;
            add(act_move, x, y);
        } else if (command == "glide") {
            // One event; the player takes its steps, one a millisecond. A
            // minute is plenty for a pointer crossing the screen.
            std::string time;
            if (!place(c, &x, &y, &time)) return false;
            if (!parse_number(time, 60'000, &t)) return fail("expected a glide of 0..60000 ms");
            add(act_glide, x, y, t);
            // The event keeps the starting time, and the next command waits for the pointer to
            // arrive: a glide of 500 ms begun at 0 lets it start at 500 ms.
            now_ += t * ms;
        } else if (command == "release") {
            if (!button(c, &b)) return false;
            add(act_release, b);
        } else if (command == "press" || command == "click") {
            if (!button(c, &b)) return false;
            // A place first is a move to it, at the same instant.
            if (!c.at_end()) {
                if (!place(c, &x, &y)) return false;
                add(act_move, x, y);
            }
            // Comes after the move in the list, so at the shared instant the pointer is moved
            // before the button goes down.
            add(act_press, b);
            if (command == "click") {
                // A click begun at 0 presses at 0, releases at 60 ms and lets the next command
                // start at 120 ms, which keeps two clicks in a row apart.
                now_ += 60 * ms;
                add(act_release, b);
                now_ += 60 * ms;
            }
        } else if (command == "key") {
            std::string name = c.word();
            int word;
            // The name is read without looking for a comment first, so "key #" means the character
            // "#".
            if (!parse_key(name, &word)) return fail("unknown key '" + name + "'");
            add(act_key, word);
            now_ += 30 * ms;
        } else if (command == "keys") {
            // Several key words at the same instant, as an input method hands
            // over its text: no time passes.
            std::string name = c.word();
            if (name.empty()) return fail("keys needs at least one key");
            // From the second key on, a word starting with "#" ends the list as a comment. If a
            // later key is unknown, the earlier ones have already been added.
            for (; !name.empty(); name = c.at_end() ? std::string() : c.word()) {
                int word;
                if (!parse_key(name, &word)) return fail("unknown key '" + name + "'");
                add(act_key, word);
            }
        } else if (command == "type") {
            // The whole rest of the line is text, "#" and trailing blanks included, so the check
            // for leftover words at the end is passed by.
            if (!type(c.rest())) return false;
            return true;
        } else if (command == "hold" || command == "let") {
            if (c.word() != "tab") return fail("only tab can be held");
            add(act_hold, command == "hold");
        } else if (command == "break") {
            add(act_break);
        } else if (command == "close") {
            add(act_close);
        } else if (command == "kill") {
            add(act_kill);
        } else if (command == "answer") {
            // The choice a person took when the program asked: the first, the
            // second ... as the question lists them.
            if (!number_arg(c, host_choice_limit, &t, "a choice from 1 up")) return false;
            if (t < 1) return fail("choices count from 1");
            // Stored from 0, the way recorder_answer receives it.
            add(act_answer, t - 1);
        } else if (command == "shot") {
            // The name is one word, so a file name with a blank in it cannot be given.
            std::string file = c.word();
            if (file.empty()) return fail("shot needs a file name");
            int with_pointer = 0;
            if (!c.at_end()) {
                if (c.word() != "pointer")
                    return fail("shot takes only the word pointer after its file");
                with_pointer = 1;
            }
            add(act_shot, with_pointer, 0, 0, 0, file);
        } else if (command == "indices" || command == "text") {
            std::string file = c.word();
            if (file.empty()) return fail(command + " needs a file name");
            add(command == "text" ? act_text : act_indices, 0, 0, 0, 0, file);
        } else if (command == "expect") {
            // Makes its own check of the line's end, because "expect text" takes everything that
            // is left.
            return expect(c);
        } else {
            return fail("unknown command '" + command + "'");
        }
        if (!c.at_end()) return fail("unexpected text after the command");
        return true;
    }

    int64_t now() const { return now_; }

  private:
    bool expect(Cursor& c) {
        std::string what = c.word();
        int a = 0, b = 0, cc = 0, d = 0;
        if (what == "text") {
            if (!number_arg(c, 25, &a, "a row") || !number_arg(c, 80, &b, "a column")) return false;
            if (a < 1 || b < 1) return fail("rows and columns count from 1");
            std::string expected = c.rest();
            if (expected.empty()) return fail("expect text needs the text to find");
            char sjis_text[512];
            // The converted text serves to measure the length in bytes, where a two-byte character
            // counts as two columns. The event keeps the UTF-8 text.
            int length = utf8_to_sjis(expected.c_str(), sjis_text, sizeof sjis_text);
            if (length < 0) return fail("the text cannot be shown on the text screen");
            // A text that runs past the end of its row could never be found.
            if (length > 80 - b + 1) return fail("the text runs past column 80");
            add(act_expect_text, a, b, 0, 0, expected);
            return true;
        }
        if (what == "pixel") {
            // The tests stop at the first failure, so the message names the first argument that is
            // wrong.
            if (!point(c, &a, &b) || !number_arg(c, 15, &cc, "a colour 0..15")) return false;
            add(act_expect_pixel, a, b, cc);
        } else if (what == "palette") {
            // The entry comes first, then its three levels, each 0..15.
            if (!number_arg(c, 15, &a, "an entry 0..15") || !number_arg(c, 15, &b, "a level") ||
                !number_arg(c, 15, &cc, "a level") || !number_arg(c, 15, &d, "a level")) {
                return false;
            }
            add(act_expect_palette, a, b, cc, d);
        } else if (what == "pointer") {
            if (!point(c, &a, &b)) return false;
            add(act_expect_pointer, a, b);
        } else {
            return fail("expect text, pixel, palette or pointer");
        }
        if (!c.at_end()) return fail("unexpected text after the command");
        return true;
    }

    bool type(const std::string& utf8) {
        const char* p = utf8.c_str();
        const char* end = p + utf8.size();
        while (p < end) {
            int n = utf8_length(p, end);
            if (n == 0) return fail("the text is not UTF-8");
            // The zeros put a NUL after the character, so that the conversion sees this one alone.
            char one[8] = {0};
            memcpy(one, p, static_cast<size_t>(n));
            char bytes[4];
            int length = utf8_to_sjis(one, bytes, sizeof bytes);
            // Unlike live typing, which drops such a character, a script stops with an error here.
            if (length <= 0) return fail("'" + std::string(one) + "' has no Shift_JIS form");
            if (length == 1) {
                uint16_t word = key_word_of_char(static_cast<unsigned char>(bytes[0]));
                add(act_key, word ? word : key_word_of_typed_byte(static_cast<uint8_t>(bytes[0])));
            } else {
                // Both bytes carry the same time, so the character arrives whole.
                for (int i = 0; i < length; i++) {
                    add(act_key, key_word_of_typed_byte(static_cast<uint8_t>(bytes[i])));
                }
            }
            // Counted once a character, not once a byte: "ab" typed at 0 gives keys at 0 and 30
            // ms, and the next command starts at 60 ms.
            now_ += 30 * ms;
            p += n;
        }
        return true;
    }

    bool number_arg(Cursor& c, long limit, int* out, const char* what) {
        std::string w = c.word();
        if (!parse_number(w, limit, out)) return fail(std::string("expected ") + what);
        return true;
    }
    bool point(Cursor& c, int* x, int* y) {
        return number_arg(c, 639, x, "an x of 0..639") && number_arg(c, 399, y, "a y of 0..399");
    }

    // A dot: X Y, or a place the program names (KIND CELL, or KIND COLUMN
    // ROW), which stands for the dot at the centre of its cell. With then,
    // the word after the place (a glide's time) goes there.
    bool place(Cursor& c, int* x, int* y, std::string* then = nullptr) {
        c.skip_blanks();
        // A small letter opens a named place; anything else has to be a pair of numbers.
        if (c.p == c.end || *c.p < 'a' || *c.p > 'z') {
            if (!point(c, x, y)) return false;
            // May come out empty when the time is missing; the glide's number check then refuses
            // it.
            if (then) *then = c.word();
            return true;
        }
        enum { most_words = 4 };  // a kind, two words of its cell and a time
        std::string words[most_words];
        int n = 0;
        // All the words are gathered first, because how many belong to the place is known only
        // from its kind. A comment ends them.
        while (!c.at_end()) {
            if (n == most_words) return fail("unexpected text after the command");
            words[n++] = c.word();
        }
        const TargetKind* kind = nullptr;
        int used;  // the words of the place
        if (targets_ && targets_->kinds) {
            kind = find_kind(words[0]);
            if (!kind) return false;
            // The kind's word and a number or name, or the kind's word with two words for column
            // and row.
            used = kind->counting == target_by_number ? 2 : 3;
            if (n < used) return fail(usage(*kind));
        } else if (unseen_targets_) {
            // Without the kinds, the split is made by position: a glide's last word is taken as
            // the time and the others as the place. Two or three words can be a place, so the form
            // is checked but not the names.
            used = then ? n - 1 : n;
            if (used < 2) return fail("expected the cell of '" + words[0] + "'");
            if (used > 3) return fail("unexpected text after the command");
        } else {
            return fail("the program names no targets: '" + words[0] + "' is not one");
        }
        if (then) *then = used < n ? words[used] : std::string();
        // One word more is allowed when a time is wanted, none otherwise.
        if (n > used + (then ? 1 : 0)) return fail("unexpected text after the command");
        // With no kind there is no geometry to work from, so the dot is set to 0, 0 and the line
        // counts as well formed.
        if (!kind) {
            *x = *y = 0;
            return true;
        }
        int column, row;
        // The cell's words start after the kind. The count check above made sure that cell_of
        // finds as many as it reads.
        if (!cell_of(*kind, words + 1, &column, &row)) return fail(usage(*kind));
        *x = kind->left + kind->step_x * column + kind->width / 2;
        *y = kind->top + kind->step_y * row + kind->height / 2;
        return true;
    }

    // Gives a pointer into the caller's targets, or null with the error already set, so place
    // returns false without a message of its own.
    const TargetKind* find_kind(const std::string& word) {
        for (int i = 0; i < targets_->count; i++) {
            if (word == targets_->kinds[i].word) return &targets_->kinds[i];
        }
        std::vector<const char*> kinds;
        for (int i = 0; i < targets_->count; i++) kinds.push_back(targets_->kinds[i].word);
        fail("no target '" + word + "': the program names " +
             word_list(kinds.data(), targets_->count, " and "));
        return nullptr;
    }
    bool button(Cursor& c, int* b) {
        if (!parse_button(c.word(), b)) return fail("expected left or right");
        return true;
    }
    void add(ScriptAction action, int a = 0, int b = 0, int c = 0, int d = 0,
             const std::string& text = std::string()) {
        // now_ does not go back within a script, so the list is in order of time, and events of
        // one instant keep the order of their commands.
        events_->push_back(ScriptEvent{now_, action, number_, a, b, c, d, text});
    }
    // Returns false so that a caller can report and give up in one statement.
    bool fail(const std::string& why) {
        *error_ = "script line " + std::to_string(number_) + ": " + why;
        return false;
    }

    std::vector<ScriptEvent>* events_;
    std::string* error_;
    int64_t now_;
    const ScriptTargets* targets_;
    int unseen_targets_;
    int number_ = 0;
};

}  // namespace

// A line holds one command: a long text to type or a long comment fits, and
// no line gives the player more events at once than a few thousand.
static const size_t line_bytes_limit = 4096;

// The reader points into the text and the targets without copying them, so both must outlive it.
ScriptReader script_reader(const char* text, size_t length, const ScriptTargets* targets) {
    return ScriptReader{text, length, 0, 0, 0, targets, 0};
}

// Gives 1 for a line read, blank ones included, 0 at the end of the text and -1 for a line with an
// error. Reading a line at a time lets a caller take events as it needs them.
int script_read_line(ScriptReader* reader, std::vector<ScriptEvent>* events, std::string* error) {
    if (reader->offset >= reader->length) return 0;
    const char* p = reader->text + reader->offset;
    const char* end = reader->text + reader->length;
    const char* line_end = static_cast<const char*>(memchr(p, '\n', static_cast<size_t>(end - p)));
    if (!line_end) line_end = end;
    const char* stop = line_end;
    // Drops the carriage return of a CR LF ending, which would otherwise stick to the last word.
    if (stop > p && stop[-1] == '\r') stop--;
    reader->line++;
    // The position moves on before the line is compiled, and a last line without a newline leaves
    // it exactly at the end.
    reader->offset = static_cast<size_t>((line_end < end ? line_end + 1 : end) - reader->text);
    if (static_cast<size_t>(stop - p) > line_bytes_limit) {
        *error = "script line " + std::to_string(reader->line) + ": the line is longer than " +
                 std::to_string(line_bytes_limit) + " bytes";
        return -1;
    }
    Compiler compiler(events, error, reader->now_ns, reader->targets, reader->unseen_targets);
    if (!compiler.line(reader->line, Cursor{p, stop})) return -1;
    // Carries the time over to the next line's compiler; a failed line leaves it unchanged.
    reader->now_ns = compiler.now();
    return 1;
}

int script_parse(const char* text, size_t length, Script* script, std::string* error,
                 const ScriptTargets* targets) {
    script->events.clear();
    script->end_ns = 0;
    ScriptReader reader = script_reader(text, length, targets);
    int read;
    while ((read = script_read_line(&reader, &script->events, error)) > 0) {
    }
    // On failure the events of the earlier lines remain in the script and its end stays 0.
    if (read < 0) return -1;
    // The end counts the time the last command takes, so it can lie after the last event, as with
    // a closing wait.
    script->end_ns = reader.now_ns;
    return 0;
}
