// Files of the host: binary files replaced whole, names in Shift_JIS for the
// program's file functions, and the pattern file saved with its backup.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "editor/pattern_store.h"
#include "files/file_names.h"
#include "files/pattern_file.h"
#include "formats/sjis.h"
#include "machine/machine.h"
#include "ptntool/commands.h"
#include "ptntool/tool.h"

enum { sjis_name_bytes = 1024 };

void warn(const std::string& message) {
    fprintf(stderr, "ptntool: warning: %s\n", message.c_str());
}

std::string save_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temp = path + ".ptntool-new";
    FILE* file = fopen(temp.c_str(), "wb");
    if (!file) return "cannot write " + path + ": " + strerror(errno);
    bool written = fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    written &= fclose(file) == 0;
    if (!written || rename(temp.c_str(), path.c_str()) != 0) {
        std::string why = strerror(errno);
        remove(temp.c_str());
        return "cannot write " + path + ": " + why;
    }
    return "";
}

std::string load_file(const std::string& path, size_t max_size, std::vector<uint8_t>* out) {
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return "cannot open " + path + ": " + strerror(errno);
    out->clear();
    uint8_t block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0 && out->size() <= max_size) {
        out->insert(out->end(), block, block + got);
    }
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

std::string save_pattern_set(const std::string& path, int count) {
    std::string name;
    std::string failure = to_sjis_name(path, &name);
    if (!failure.empty()) return failure;
    int kind = dos_file_kind(name.c_str());
    if (kind == dos_directory) return path + " is a directory";
    if (kind == dos_regular_file) {
        // The file that is there is kept as its .bak copy, as the editor does.
        char backup[path_field_bytes];
        if (!backup_name(name.c_str(), backup)) {
            return "the name " + path + " is too long for a backup beside it; nothing was written";
        }
        if (name == backup) return path + " would be its own backup; nothing was written";
        if (!make_backup(name.c_str())) {
            char shown[sjis_name_bytes];
            sjis_to_utf8(backup, shown, sizeof shown);
            return "cannot keep a backup of " + path + " as " + shown + "; nothing was written";
        }
    }
    save_count = int16_t(count);
    switch (save_pattern_file(name.c_str())) {
        case pattern_saved:
            return "";
        case pattern_is_directory:
            return path + " is a directory";
        case pattern_cannot_open:
            return "cannot create " + path;
        default:
            return "cannot write " + path + "; the file is left as it was";
    }
}
