/*
 * Replays recorded system calls on a copy in memory of a folder tree, and keeps for each file what
 * its last sync left and every version since, and for the folders a list of name changes.
 * model_load reads the tree, model_apply takes the calls one at a time in recorded order, and
 * model_begin_window declares all that came so far to be on the disk. Changes of names and of data
 * are stamped from one sequence counter, which gives their order across files. Descriptors and
 * working folders live in statics outside FileModel, so loading any model forgets those of the one
 * before.
 */
#include "file_model.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

// An open file: what a descriptor stands for, shared by its duplicates.
struct OpenFile {
    int inode = -1;  // -1: outside the root
    long long offset = 0;
    int append = 0;
    int close_on_exec = 0;
};

// Copying a Process, as a fork does, copies the pointers to its open files, so parent and child
// move one shared offset, as the kernel has it.
struct Process {
    std::map<int, std::shared_ptr<OpenFile>> descriptors;
    std::string folder;  // the working folder
};

static std::map<int, Process> processes;
// Where a process starts when the replay meets its pid without having seen the fork that made it.
static std::string first_folder;

// ---- Paths --------------------------------------------------------------

// "/a/./b/../c" as "/a/c".
static std::string normal(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '/')) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the top, ".." stays there: "/../a" becomes "/a".
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// The path relative to the root, or 0 when it lies outside.
static int inside(const FileModel& m, const std::string& absolute, std::string* relative) {
    if (absolute == m.root) {
        *relative = "";
        return 1;
    }
    // The slash is part of the comparison, so that a root "/x/run" does not take in "/x/run2/f".
    if (absolute.compare(0, m.root.size() + 1, m.root + "/") != 0) return 0;
    *relative = absolute.substr(m.root.size() + 1);
    return 1;
}

// Where a path names: the folder that holds its last name, the name, and
// the inode there (-1 for none). outside when it leads out of the root.
struct Place {
    int outside = 0;
    int folder = -1;
    std::string name;
    int inode = -1;
};

// Walks down from the root one name at a time. When the last name is missing, folder and name are
// still set and inode is -1, which is what a caller needs to create it. When something on the way
// is missing or is no folder, folder is -1 too, and callers that need a place for a name refuse
// the call. follow_last is 0 for calls that act on a link itself, such as rename and unlink.
static Place locate(const FileModel& m, std::string absolute, int follow_last) {
    // Each pass follows at most one symbolic link and starts again from the top with the new path.
    // The bound ends a ring of links, which then counts as not found.
    for (int hops = 0; hops < 40; hops++) {
        Place p;
        std::string relative;
        if (!inside(m, normal(absolute), &relative)) {
            p.outside = 1;
            return p;
        }
        if (relative.empty()) {
            // Inode 0 is the root, which model_load makes first. It has no folder or name here, so
            // it cannot be renamed or replaced.
            p.inode = 0;
            return p;
        }
        std::vector<std::string> parts;
        std::stringstream in(relative);
        std::string part;
        while (std::getline(in, part, '/')) parts.push_back(part);
        int at = 0;
        std::string walked = m.root;
        int relinked = 0;
        for (size_t i = 0; i < parts.size(); i++) {
            const Inode& dir = m.inodes[static_cast<size_t>(at)];
            if (dir.kind != folder) return Place{};
            auto e = dir.entries.find(parts[i]);
            int next = e == dir.entries.end() ? -1 : e->second;
            int last = i + 1 == parts.size();
            if (next >= 0 && m.inodes[static_cast<size_t>(next)].kind == symbolic_link &&
                (!last || follow_last)) {
                const std::string& t = m.inodes[static_cast<size_t>(next)].target;
                std::string rest;
                for (size_t j = i + 1; j < parts.size(); j++) rest += "/" + parts[j];
                // A relative target starts from the folder that holds the link: "/r/a/l" pointing
                // to "../b", with "/c" still to walk, becomes "/r/a/../b/c", and the next pass
                // makes it "/r/b/c".
                absolute = (t[0] == '/' ? t : walked + "/" + t) + rest;
                relinked = 1;
                break;
            }
            if (last) {
                p.folder = at;
                p.name = parts[i];
                p.inode = next;
                return p;
            }
            if (next < 0) return Place{};
            at = next;
            walked += "/" + parts[i];
        }
        if (!relinked) return p;
    }
    return Place{};
}

// The absolute path of name relative to the descriptor argument dir (its
// decoration), or to the process's working folder.
static std::string path_of(const Process& process, const std::string& dir,
                           const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    std::string base = dir.empty() ? process.folder : decoration(dir);
    if (base.empty()) base = process.folder;
    return base + "/" + name;
}

// ---- Changes ------------------------------------------------------------

static int new_inode(FileModel* m, InodeKind kind) {
    // Inodes are numbered by their place in the list and are never removed, so a file that lost
    // its last name can still be written through an open descriptor. base grows in step to keep
    // the same numbering.
    Inode inode;
    inode.kind = kind;
    m->inodes.push_back(inode);
    m->base.emplace_back();
    return static_cast<int>(m->inodes.size()) - 1;
}

// Changes the live folders at once and records the change for the crash states. flushes is the
// inode whose data ext4 writes out along with the change, or -1.
static void change_names(FileModel* m, const Call& call, std::vector<NameChange::Entry> entries,
                         int flushes) {
    NameChange c;
    c.line = call.line;
    c.sequence = m->sequence++;
    c.flushes = flushes;
    for (const NameChange::Entry& e : entries) {
        Inode& dir = m->inodes[static_cast<size_t>(e.folder)];
        if (e.inode < 0) {
            dir.entries.erase(e.name);
        } else {
            dir.entries[e.name] = e.inode;
        }
        // Each folder is listed once, as sync_inode compares this count with the folders synced: a
        // rename within one folder needs one fsync, a move between two needs both.
        if (std::find(c.folders.begin(), c.folders.end(), e.folder) == c.folders.end()) {
            c.folders.push_back(e.folder);
        }
    }
    c.entries = std::move(entries);
    m->changes.push_back(c);
}

// A change of a file's data: bytes [begin, end) may differ from before.
static void change_data(FileModel* m, int inode, const Call& call, std::string data, int resizes,
                        size_t begin, size_t end) {
    Inode& f = m->inodes[static_cast<size_t>(inode)];
    f.data = std::move(data);
    Version v;
    // Every version holds the whole content, not a difference, so that any block of any version
    // can be read directly.
    v.data = f.data;
    v.line = call.line;
    v.sequence = m->sequence++;
    v.resizes = resizes;
    v.begin = begin;
    v.end = end;
    f.pending.push_back(v);
}

// A change of a file's size: what lies between the two ends differs.
static void resize(FileModel* m, int inode, const Call& call, size_t size) {
    std::string data = m->inodes[static_cast<size_t>(inode)].data;
    size_t old = data.size();
    // An unchanged size leaves no version behind, and so no new crash point.
    if (size == old) return;
    data.resize(size, '\0');
    // From 100 to 5000 bytes or back, the range is 100 to 5000.
    change_data(m, inode, call, data, 1, std::min(old, size), std::max(old, size));
}

static void write_at(FileModel* m, int inode, const Call& call, long long at,
                     const std::string& bytes) {
    std::string data = m->inodes[static_cast<size_t>(inode)].data;
    size_t begin = static_cast<size_t>(at), end = begin + bytes.size();
    // A write past the end fills the gap with zeros. The range still begins at the written bytes,
    // since the gap reads as zeros in the shorter version too.
    if (end > data.size()) data.resize(end, '\0');
    memcpy(&data[begin], bytes.data(), bytes.size());
    change_data(m, inode, call, data, 0, begin, end);
}

// ext4 commits its journal at every fsync: every change of names and sizes
// made so far.
static void commit_journal(FileModel* m) {
    for (NameChange& c : m->changes) c.durable_ext4 = 1;
    for (Inode& f : m->inodes) {
        // Only sizes are in the journal; the bytes of plain writes stay pending until their own
        // file is synced.
        for (Version& v : f.pending) v.journaled |= v.resizes;
    }
}

static void sync_inode(FileModel* m, int inode) {
    Inode& f = m->inodes[static_cast<size_t>(inode)];
    if (f.kind == regular_file) {
        // The synced content becomes version 0 and the older versions can no longer come back, so
        // the numbering of pending starts again.
        f.durable = f.data;
        f.pending.clear();
    } else if (f.kind == folder) {
        for (NameChange& c : m->changes) {
            if (std::find(c.folders.begin(), c.folders.end(), inode) == c.folders.end()) continue;
            // A second fsync of the same folder must not count as the other one's. For a move
            // between two folders, the first folder synced gives 1 of 2, not durable, and the
            // second makes it durable.
            if (std::find(c.synced.begin(), c.synced.end(), inode) == c.synced.end()) {
                c.synced.push_back(inode);
            }
            c.durable_weak = c.synced.size() == c.folders.size();
        }
    }
    // Outside the kind tests on purpose: on ext4 the fsync of any file or folder commits the names
    // and sizes of all.
    commit_journal(m);
}

static void sync_everything(FileModel* m) {
    for (size_t i = 0; i < m->inodes.size(); i++) sync_inode(m, static_cast<int>(i));
}

// ---- Calls --------------------------------------------------------------

static std::shared_ptr<OpenFile> open_file(Process& p, int fd) {
    // Null for a descriptor whose opening was not replayed, such as one the run inherited; callers
    // then pass over the call.
    auto d = p.descriptors.find(fd);
    return d == p.descriptors.end() ? nullptr : d->second;
}

// Returns 0, so that a caller can report and stop in one statement.
static int fail(std::string* error, const Call& call, const std::string& why) {
    *error = "line " + std::to_string(call.line) + ": " + why + ": " + call.text;
    return 0;
}

static int apply_open(FileModel* m, Process& p, const Call& call, const std::string& dir,
                      const std::string& name, const std::string& flags, std::string* error) {
    auto file = std::make_shared<OpenFile>();
    file->close_on_exec = has_flag(flags, "O_CLOEXEC");
    file->append = has_flag(flags, "O_APPEND");
    int fd = static_cast<int>(call.result);
    std::string resolved = call.result_path;
    // The path names a folder here, and the new file has no name. No change of names is recorded
    // until a link gives it one.
    if (has_flag(flags, "O_TMPFILE")) {
        Place where = locate(*m, path_of(p, dir, name), 1);
        if (!where.outside) file->inode = new_inode(m, regular_file);
        p.descriptors[fd] = file;
        return 1;
    }
    // The path the recording gives for the result is preferred, and the arguments serve only when
    // there is none.
    if (resolved.empty()) resolved = path_of(p, dir, name);
    Place where = locate(*m, resolved, 1);
    if (!where.outside) {
        if (where.inode < 0) {
            // The run did open the file, so a model without it has gone astray; stopping here is
            // better than inventing an empty file.
            if (!has_flag(flags, "O_CREAT") || where.folder < 0) {
                return fail(error, call, "an open of a file the model does not hold");
            }
            where.inode = new_inode(m, regular_file);
            change_names(m, call, {{where.folder, where.name, where.inode}}, -1);
        } else if (has_flag(flags, "O_TRUNC") &&
                   m->inodes[static_cast<size_t>(where.inode)].kind == regular_file &&
                   !m->inodes[static_cast<size_t>(where.inode)].data.empty()) {
            resize(m, where.inode, call, 0);
        }
        file->inode = where.inode;
    }
    // Files outside the root are kept as well, with inode -1, so that later calls on the
    // descriptor are recognised and change nothing.
    p.descriptors[fd] = file;
    return 1;
}

// at is the place in the file, or negative to write at the descriptor's own offset, or at the end
// when it appends. Only the negative case moves the offset, as pwrite leaves it alone.
static int apply_write(FileModel* m, Process& p, const Call& call, const std::string& bytes,
                       long long at) {
    auto file = open_file(p, descriptor_argument(call.args[0]));
    if (!file || call.result <= 0) return 1;
    // A short write counts for what it wrote: a result of 3 for 10 bytes keeps the first 3.
    std::string put = bytes.substr(0, static_cast<size_t>(call.result));
    if (file->inode >= 0 && m->inodes[static_cast<size_t>(file->inode)].kind == regular_file) {
        long long where = at;
        if (where < 0) {
            where = file->append ? static_cast<long long>(
                                       m->inodes[static_cast<size_t>(file->inode)].data.size())
                                 : file->offset;
        }
        write_at(m, file->inode, call, where, put);
    }
    if (at < 0) file->offset += call.result;
    return 1;
}

// rename, renameat, renameat2; link, linkat; unlink, unlinkat, rmdir.
static int apply_names(FileModel* m, Process& p, const Call& call, std::string* error) {
    const std::vector<std::string>& a = call.args;
    const std::string& n = call.name;
    if (n == "rename" || n == "renameat" || n == "renameat2") {
        int two = n != "rename";
        Place from = locate(*m, path_of(p, two ? a[0] : "", string_argument(a[two ? 1 : 0])), 0);
        Place to = locate(*m, path_of(p, two ? a[2] : "", string_argument(a[two ? 3 : 1])), 0);
        if (from.outside && to.outside) return 1;
        // A rename across the root's border would bring in content the model never read, or take a
        // file out of its sight, so it is refused.
        if (from.outside || to.outside || from.inode < 0 || to.folder < 0) {
            return fail(error, call, "a rename the model cannot follow");
        }
        int exchange = n == "renameat2" && a.size() > 4 && has_flag(a[4], "RENAME_EXCHANGE");
        // A plain rename takes the old name away; an exchange gives it the inode that the new name
        // had.
        std::vector<NameChange::Entry> entries = {
            {to.folder, to.name, from.inode}, {from.folder, from.name, exchange ? to.inode : -1}};
        // Only a rename that replaces an existing name carries the file's data along on ext4. One
        // to a fresh name does not, and an exchange is not treated as a replacement.
        int flushes = to.inode >= 0 && !exchange ? from.inode : -1;
        change_names(m, call, entries, flushes);
        return 1;
    }
    if (n == "link" || n == "linkat") {
        int two = n == "linkat";
        std::string name = string_argument(a[two ? 1 : 0]);
        // Below zero there is nothing in the model to link: -1 when no inode was found, -2 when
        // the path lies outside the root.
        int source = -1;
        if (two && a.size() > 4 && has_flag(a[4], "AT_EMPTY_PATH") && name.empty()) {
            auto file = open_file(p, descriptor_argument(a[0]));
            if (file) source = file->inode;
        } else if (name.compare(0, 14, "/proc/self/fd/") == 0) {
            auto file = open_file(p, atoi(name.c_str() + 14));
            if (file) source = file->inode;
        } else {
            Place from = locate(*m, path_of(p, two ? a[0] : "", name),
                                two && a.size() > 4 && has_flag(a[4], "AT_SYMLINK_FOLLOW"));
            source = from.outside ? -2 : from.inode;
        }
        Place to = locate(*m, path_of(p, two ? a[2] : "", string_argument(a[two ? 3 : 1])), 0);
        if (to.outside && source < 0) return 1;
        if (to.outside || source < 0 || to.folder < 0) {
            return fail(error, call, "a link the model cannot follow");
        }
        // No inode is made: both names lead to the same one, so a write through either is seen
        // through both.
        change_names(m, call, {{to.folder, to.name, source}}, -1);
        return 1;
    }
    // unlink, unlinkat, rmdir
    int at = n == "unlinkat";
    Place gone = locate(*m, path_of(p, at ? a[0] : "", string_argument(a[at ? 1 : 0])), 0);
    if (gone.outside) return 1;
    if (gone.inode < 0) return fail(error, call, "a removal of a name the model does not hold");
    // Only the name goes. The inode stays in the list for its other names and open descriptors.
    change_names(m, call, {{gone.folder, gone.name, -1}}, -1);
    return 1;
}

static int apply_new_name(FileModel* m, Process& p, const Call& call, InodeKind kind,
                          std::string* error) {
    const std::vector<std::string>& a = call.args;
    const std::string& n = call.name;
    std::string dir, name, target;
    // The four calls order their arguments differently: the symlink calls put the target first,
    // and the "at" forms put the descriptor just before the new name.
    if (n == "mkdir") name = string_argument(a[0]);
    if (n == "mkdirat") dir = a[0], name = string_argument(a[1]);
    if (n == "symlink") target = string_argument(a[0]), name = string_argument(a[1]);
    if (n == "symlinkat") target = string_argument(a[0]), dir = a[1], name = string_argument(a[2]);
    Place where = locate(*m, path_of(p, dir, name), 0);
    if (where.outside) return 1;
    if (where.folder < 0)
        return fail(error, call, "a new name in a folder the model does not hold");
    // Made only after the checks, so a refused or outside call adds no inode.
    int inode = new_inode(m, kind);
    m->inodes[static_cast<size_t>(inode)].target = target;
    change_names(m, call, {{where.folder, where.name, inode}}, -1);
    return 1;
}

int model_apply(FileModel* m, const Call& call, std::string* error) {
    if (!processes.count(call.pid)) processes[call.pid].folder = first_folder;
    Process& p = processes[call.pid];
    const std::vector<std::string>& a = call.args;
    const std::string& n = call.name;
    // Every decoration of AT_FDCWD says where the process is.
    for (const std::string& arg : a) {
        if (arg.compare(0, 9, "AT_FDCWD<") == 0) p.folder = decoration(arg);
    }
    int changes_before = m->sequence;
    int ok = 1;
    if (n == "clone" || n == "clone3" || n == "fork" || n == "vfork") {
        // The child gets copies of the working folder and the descriptor table. p stays valid
        // while the map grows, since std::map does not move its elements.
        if (call.result > 0) processes[static_cast<int>(call.result)] = p;
        return 1;
    }
    // A failed call changed nothing. The test comes after the decorations are read, since these
    // tell the working folder even when the call fails.
    if (call.result < 0) return 1;
    if (n == "execve") {
        // Descriptors marked close-on-exec end here; the others pass to the new program with their
        // offsets.
        for (auto d = p.descriptors.begin(); d != p.descriptors.end();) {
            d = d->second->close_on_exec ? p.descriptors.erase(d) : std::next(d);
        }
    } else if (n == "openat") {
        ok = apply_open(m, p, call, a[0], string_argument(a[1]), a[2], error);
    } else if (n == "open") {
        ok = apply_open(m, p, call, "", string_argument(a[0]), a[1], error);
    } else if (n == "creat") {
        ok = apply_open(m, p, call, "", string_argument(a[0]), "O_CREAT|O_WRONLY|O_TRUNC", error);
    } else if (n == "write") {
        ok = apply_write(m, p, call, string_argument(a[1]), -1);
    } else if (n == "pwrite64") {
        ok = apply_write(m, p, call, string_argument(a[1]), number_argument(a[3]));
    } else if (n == "writev") {
        ok = apply_write(m, p, call, vector_argument(a[1]), -1);
    } else if (n == "pwritev" || n == "pwritev2") {
        ok = apply_write(m, p, call, vector_argument(a[1]), number_argument(a[3]));
    } else if (n == "read" || n == "readv") {
        // Reads change no file, but a later write through the same descriptor starts where they
        // stopped.
        auto file = open_file(p, descriptor_argument(a[0]));
        if (file) file->offset += call.result;
    } else if (n == "lseek") {
        auto file = open_file(p, descriptor_argument(a[0]));
        // The result is the new offset from the start of the file, whatever the call measured
        // from.
        if (file) file->offset = call.result;
    } else if (n == "ftruncate" || n == "fallocate") {
        auto file = open_file(p, descriptor_argument(a[0]));
        if (file && file->inode >= 0) {
            size_t size = m->inodes[static_cast<size_t>(file->inode)].data.size();
            if (n == "ftruncate") {
                resize(m, file->inode, call, static_cast<size_t>(number_argument(a[1])));
            } else if (a[1] == "0") {
                // Mode 0 can only grow the file: offset 0 and length 8192 bring 5000 bytes to 8192
                // and leave 10000 as they are. With FALLOC_FL_KEEP_SIZE neither size nor bytes
                // change, so nothing is recorded.
                size_t end = static_cast<size_t>(number_argument(a[2]) + number_argument(a[3]));
                if (end > size) resize(m, file->inode, call, end);
            } else if (a[1] != "FALLOC_FL_KEEP_SIZE") {
                return fail(error, call, "an allocation the model does not know");
            }
        }
    } else if (n == "fsync" || n == "fdatasync") {
        auto file = open_file(p, descriptor_argument(a[0]));
        if (file && file->inode >= 0) {
            sync_inode(m, file->inode);
            // A sync makes no version, but it narrows what a crash may leave. Moving the counter
            // makes changes_made rise below, so the states after it are checked as a new crash
            // point.
            m->sequence++;
        }
    } else if (n == "sync" || n == "syncfs") {
        sync_everything(m);
        m->sequence++;
    } else if (n == "close") {
        p.descriptors.erase(descriptor_argument(a[0]));
    } else if (n == "dup" || n == "dup2" || n == "dup3" ||
               (n == "fcntl" && a.size() > 1 && a[1].compare(0, 7, "F_DUPFD") == 0)) {
        auto file = open_file(p, descriptor_argument(a[0]));
        // Both numbers share one OpenFile, and so one offset; a file that dup2 replaces is let go.
        if (file) p.descriptors[static_cast<int>(call.result)] = file;
    } else if (n == "chdir") {
        p.folder = normal(path_of(p, "", string_argument(a[0])));
    } else if (n == "fchdir") {
        p.folder = decoration(a[0]);
    } else if (n == "mkdir" || n == "mkdirat") {
        ok = apply_new_name(m, p, call, folder, error);
    } else if (n == "symlink" || n == "symlinkat") {
        ok = apply_new_name(m, p, call, symbolic_link, error);
    } else if (n == "rename" || n == "renameat" || n == "renameat2" || n == "link" ||
               n == "linkat" || n == "unlink" || n == "unlinkat" || n == "rmdir") {
        ok = apply_names(m, p, call, error);
    } else if (n == "truncate" || n == "copy_file_range" || n == "sendfile" || n == "splice" ||
               n == "io_uring_enter") {
        // These can change files in ways not modelled here, so the replay stops rather than go on
        // with wrong contents. Calls named nowhere in this chain pass without effect.
        return fail(error, call, "a call the model does not follow");
    }
    // Counts calls that changed or synced something, not single changes: a sync of everything adds
    // one.
    if (m->sequence != changes_before) m->changes_made++;
    return ok;
}

// ---- The model of a folder on the disk ----------------------------------

static int load_tree(FileModel* m, const std::string& path, int into,
                     std::map<std::pair<dev_t, ino_t>, int>* seen, std::string* error) {
    DIR* dir = opendir(path.c_str());
    if (!dir) {
        *error = "cannot read " + path;
        return 0;
    }
    // The names are gathered and the folder closed before going deeper, so that one folder at a
    // time is open however deep the tree is.
    std::vector<std::string> names;
    while (struct dirent* e = readdir(dir)) {
        if (strcmp(e->d_name, ".") != 0 && strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
    }
    closedir(dir);
    for (const std::string& name : names) {
        std::string full = path + "/" + name;
        struct stat st;
        if (lstat(full.c_str(), &st) != 0) continue;
        auto key = std::make_pair(st.st_dev, st.st_ino);
        int inode;
        // A file met before under another name is a hard link and gets the same inode, so its
        // content is shared and read once.
        if (seen->count(key)) {
            inode = (*seen)[key];
        } else {
            InodeKind kind = S_ISDIR(st.st_mode)   ? folder
                             : S_ISLNK(st.st_mode) ? symbolic_link
                                                   : regular_file;
            inode = new_inode(m, kind);
            (*seen)[key] = inode;
            Inode& f = m->inodes[static_cast<size_t>(inode)];
            if (kind == regular_file) {
                std::ifstream in(full, std::ios::binary);
                std::stringstream bytes;
                bytes << in.rdbuf();
                // What is read from the disk counts as durable, with no versions pending.
                f.data = f.durable = bytes.str();
            } else if (kind == symbolic_link) {
                char target[4096];
                ssize_t n = readlink(full.c_str(), target, sizeof target - 1);
                // readlink adds no terminating zero, so the length comes from its result.
                f.target = std::string(target, n > 0 ? static_cast<size_t>(n) : 0);
            } else if (!load_tree(m, full, inode, seen, error)) {
                return 0;
            }
        }
        // Looked up by number again, since loading a subfolder adds inodes to the list.
        m->inodes[static_cast<size_t>(into)].entries[name] = inode;
    }
    return 1;
}

// root is the path by which the recorded calls name the folder; tree is where its files are read
// from, which may be a copy taken earlier.
int model_load(FileModel* m, const std::string& root, const std::string& tree,
               const std::string& working_folder, std::string* error) {
    *m = FileModel{};
    processes.clear();
    m->root = normal(root);
    first_folder = normal(working_folder);
    // Must come before load_tree, so that the root gets number 0, where locate and collect start.
    new_inode(m, folder);
    std::map<std::pair<dev_t, ino_t>, int> seen;
    return load_tree(m, tree, 0, &seen, error);
}

// Offsets, descriptors and the sequence counter carry on, so the calls that follow replay as
// before. Clearing the changes restarts their indexes at 0, and base must be taken from the live
// folders at the same time, since folders_after applies the remaining changes over it.
void model_begin_window(FileModel* m) {
    for (Inode& f : m->inodes) {
        f.durable = f.data;
        f.pending.clear();
    }
    m->base = model_folders(*m);
    m->changes.clear();
}

Folders model_folders(const FileModel& m) {
    Folders folders;
    for (const Inode& f : m.inodes) folders.push_back(f.entries);
    return folders;
}

static void collect(const FileModel& m, const Folders& folders, int at, const std::string& prefix,
                    std::map<std::string, int>* names, int depth) {
    // The bound ends the walk even when folders contain one another.
    if (depth > 64) return;
    for (const auto& [name, inode] : folders[static_cast<size_t>(at)]) {
        std::string path = prefix.empty() ? name : prefix + "/" + name;
        (*names)[path] = inode;
        // Kinds come from the model and entries from folders, so one walk serves both the live
        // tree and the folders a crash left.
        if (m.inodes[static_cast<size_t>(inode)].kind == folder) {
            collect(m, folders, inode, path, names, depth + 1);
        }
    }
}

// Paths are relative to the root, without a leading slash, and the root itself is not listed. A
// file with two names appears under both, with the same inode.
std::map<std::string, int> model_names(const FileModel& m, const Folders& folders) {
    std::map<std::string, int> names;
    collect(m, folders, 0, "", &names, 0);
    return names;
}
