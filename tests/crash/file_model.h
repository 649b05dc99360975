// The files under one folder, the root, as the calls of a recording change
// them: what the processes see, and what of it is on the disk for certain.
// A write is on the disk for certain once its file is fsynced; a new name,
// a removal or a rename once its folder is (both folders for a move between
// two). On ext4 any fsync also commits every change of names and sizes made
// before it. Paths outside the root are not followed.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "recording.h"

enum InodeKind { regular_file, folder, symbolic_link };

// A file's content after one change that is not yet on the disk for certain.
struct Version {
    std::string data;
    int line;                   // of the call that made it
    int sequence;               // its place among all changes
    int resizes = 0;            // a truncate or an allocation: ext4 journals it
    int journaled = 0;          // an fsync has committed that since
    size_t begin = 0, end = 0;  // the bytes that may differ from the version before
};

struct Inode {
    InodeKind kind = regular_file;
    std::string data;                    // as the processes see it
    std::string durable;                 // on the disk for certain
    std::vector<Version> pending;        // since the last fsync, in order
    std::map<std::string, int> entries;  // a folder's names, as now
    std::string target;                  // a link's
};

// One change of names, made whole or not at all: entries of folders set to
// an inode, or taken away (-1).
struct NameChange {
    struct Entry {
        int folder;
        std::string name;
        int inode;
    };
    std::vector<Entry> entries;
    std::vector<int> folders;  // that must be fsynced for it to be on the disk
    std::vector<int> synced;   // of those, the ones fsynced since
    int durable_weak = 0;      // on the disk for certain, in the weak model
    int durable_ext4 = 0;      // committed by an fsync, on ext4
    int line = 0;
    int sequence = 0;
    // A rename over an existing name: ext4 writes the source's data first.
    int flushes = -1;  // that inode
};

using Folders = std::vector<std::map<std::string, int>>;  // entries by folder inode

struct FileModel {
    std::string root;                 // absolute, without a trailing slash
    std::vector<Inode> inodes;        // inode 0 is the root folder
    Folders base;                     // the folders' entries when the window began
    std::vector<NameChange> changes;  // since the window began
    int sequence = 0;
    int changes_made = 0;  // calls that changed anything
};

// The model of the folder at root, made from the folder tree as it stands
// on the disk (a copy of root taken before the run, or root itself): hard
// links shared, links kept as links. working_folder is where the recorded
// process starts. 0 and an error message when it cannot be read.
int model_load(FileModel* model, const std::string& root, const std::string& tree,
               const std::string& working_folder, std::string* error);
// Applies one call; 0 and an error message when the model cannot follow it.
int model_apply(FileModel* model, const Call& call, std::string* error);
// From here on, what has been done counts as on the disk: the crash states
// are those of the calls that follow.
void model_begin_window(FileModel* model);
// The folders' entries as the processes see them now.
Folders model_folders(const FileModel& model);
// Every name under the root in those entries: its path relative to the
// root, and its inode.
std::map<std::string, int> model_names(const FileModel& model, const Folders& folders);
