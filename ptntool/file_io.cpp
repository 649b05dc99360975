// Files of the host: binary files replaced whole, names in Shift_JIS for the
// program's file functions, and the pattern file saved with its backup.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/file_names.h"
#include "files/pattern_text.h"
#include "formats/sjis.h"
#include "machine/dos/host_files.h"
#include "machine/machine.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

// Failures travel through these functions as text: an empty string means success, anything else is
// the finished message for the user. Reading gathers a file in memory up to a limit, and writing
// goes through a HostWrite, whose flags tell what state a failure left the file in. A caller that
// replaces a file it wants kept runs keep_backup_of first and hands its result flag on to
// save_file; save_pattern_set shows that order for a pattern file.
enum { sjis_name_bytes = 1024 };

void warn(const std::string& message) {
    fprintf(stderr, "ptntool: warning: %s\n", message.c_str());
}

// Why a file could not be written, as the user reads it.
static std::string write_refusal(const std::string& path, int outcome) {
    // Two of the answers quote errno, so this has to run straight after the host call that
    // refused, before another library call can change it.
    switch (outcome) {
        case host_write_is_directory:
            return path + " is a directory";
        case host_write_protected:
            return "cannot write " + path + ": you may not write that file (" + strerror(errno) +
                   "); it is left as it was";
        case host_write_special:
            return path + " is no regular file; nothing was written";
        case host_write_in_place_only:
            return "cannot write " + path +
                   ": no new file can take its place, and without a backup of it on the disk it "
                   "is not written in place; it is left as it was";
        default:
            return "cannot write " + path + ": " + strerror(errno);
    }
}

std::string save_file(const std::string& path, const std::vector<uint8_t>& bytes, bool backed_up) {
    HostWrite w;
    // backed_up may be true only when a backup was really made. Without it, a file that no new one
    // can replace is refused with host_write_in_place_only.
    int outcome = host_write_open(&w, path.c_str(), host_replace | (backed_up ? host_backed_up : 0),
                                  nullptr, static_cast<long long>(bytes.size()));
    if (outcome != host_write_opened) return write_refusal(path, outcome);
    // A short write does not return here: the stream still has to be closed, so the result goes
    // into host_write_close and both kinds of failure share the messages below. Empty bytes count
    // as written, since 0 == 0.
    bool written = fwrite(bytes.data(), 1, bytes.size(), w.stream) == bytes.size();
    if (host_write_close(&w, written)) return "";
    // Taken before the messages are put together, as building strings may change errno.
    std::string why = strerror(errno);
    if (w.in_place) return "cannot write " + path + ": " + why + "; the file may be damaged";
    if (w.replaced) {
        return "cannot write " + path + ": " + why +
               "; the new file is in its place, but it may not be on the disk";
    }
    return "cannot write " + path + ": " + why + "; the file is left as it was";
}

std::string read_refusal(const std::string& path, int why) {
    if (why == EFBIG) return "cannot read " + path + ": it is larger than a pattern file can be";
    // The caller passes the error in as why, because this look at the file may set errno itself.
    switch (host_file_kind(path.c_str())) {
        case host_directory:
            return path + " is a directory";
        case host_special_file:
            return "cannot open " + path + ": it is no regular file (a device, FIFO or socket)";
        default:
            return "cannot open " + path + ": " + strerror(why);
    }
}

// On success the caller owns the stream and must close it, and failure is left untouched; on null
// it holds the message.
FILE* open_input(const std::string& path, std::string* failure) {
    FILE* file = host_open_read(path.c_str());
    if (!file) *failure = read_refusal(path, errno);
    return file;
}

std::string load_file(const std::string& path, size_t max_size, std::vector<uint8_t>* out) {
    std::string failure;
    FILE* file = open_input(path, &failure);
    if (!file) return failure;
    out->clear();
    uint8_t block[65536];
    size_t got;
    // The limit is tested after each block, so at most one block more than max_size is held. With
    // a limit of 1 << 22, a file of exactly 4194304 bytes passes after 64 full blocks, and one
    // more byte makes it too large.
    while ((got = fread(block, 1, sizeof block, file)) > 0 && out->size() <= max_size) {
        out->insert(out->end(), block, block + got);
    }
    // fread gives 0 at the end and on an error alike; only the stream can tell them apart, and
    // only until it is closed.
    bool failed = ferror(file);
    fclose(file);
    if (failed) return "cannot read " + path;
    if (out->size() > max_size) return path + " is too large";
    return "";
}

std::string to_sjis_name(const std::string& name, std::string* out) {
    char sjis_name[sjis_name_bytes];
    if (utf8_to_sjis(name.c_str(), sjis_name, sizeof sjis_name) < 0) {
        return "the name " + name + " has characters that Shift_JIS cannot hold";
    }
    *out = sjis_name;
    return "";
}

// The file that is there is kept as its backup first: the editor's .bak for
// a pattern file, NAME.bak beside any other file.
std::string keep_backup_of(const std::string& path, bool pattern, bool* made) {
    *made = false;
    int kind = host_file_kind(path.c_str());
    if (kind == host_directory) return path + " is a directory";
    if (host_file_protected(path.c_str())) return write_refusal(path, host_write_protected);
    // With no file there, nothing needs keeping: that is success with *made still false. A special
    // file also passes, and is left for save_file to deal with.
    if (kind != host_regular_file) return "";
    std::string name;
    std::string failure = to_sjis_name(path, &name);
    if (!failure.empty()) return failure + "; no backup could be kept, nothing was written";
    char backup[dos_path_bytes];
    // Either branch is true when the name does not fit. snprintf returns the length it wanted
    // without the closing zero, so a result equal to the buffer size already means a cut name.
    if (pattern ? !backup_name(name.c_str(), backup, sizeof backup)
                : snprintf(backup, sizeof backup, "%s.bak", name.c_str()) >= int(sizeof backup)) {
        return "the name " + path + " is too long for a backup beside it; nothing was written";
    }
    // Only the pattern branch can end here, as adding .bak always makes a longer name.
    if (name == backup) return path + " would be its own backup; nothing was written";
    if (copy_to_backup(name.c_str(), backup, pattern ? 0 : 1) != backup_made) {
        char shown[sjis_name_bytes];
        sjis_to_utf8(backup, shown, sizeof shown);
        return "cannot keep a backup of " + path + " as " + shown + " (" + backup_failure() +
               "); nothing was written";
    }
    *made = take_backup_made(name.c_str());
    return "";
}

std::string save_pattern_set(const std::string& path, int count) {
    bool backed_up;
    std::string failure = keep_backup_of(path, true, &backed_up);
    if (!failure.empty()) return failure;
    // The count reaches the writer through this global, not as an argument, so it is set before
    // the text is formatted.
    save_count = int16_t(count);
    std::vector<uint8_t> text(pattern_text_max_bytes);
    int length = format_pattern_text(reinterpret_cast<char*>(text.data()), int(text.size()));
    text.resize(size_t(length));
    return save_file(path, text, backed_up);
}
