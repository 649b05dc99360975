// What a crash may leave on the disk of the files of a model (file_model.h),
// under each of two models of the disk. In the weak one, a file's data is on
// the disk only after its fsync, a new name, a removal or a rename only
// after its folder's fsync, and nothing else is ordered: any of the pending
// changes of names may be lost, each file keeps any of its versions block by
// block, and the size of any. In the ext4 one (data=ordered, the default),
// changes of names and sizes reach the disk in the order they were made and
// every fsync commits all of them made before it, data written past a
// file's end is on the disk before the size that covers it, blocks that held
// data are written over in no order, and a rename over an existing name
// carries the data of the file it moves.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "contents.h"
#include "file_model.h"

enum Model { weak_model, ext4_model, model_count };
extern const char* const model_names_shown[model_count];

// One way the pending changes of names (and, on ext4, of sizes) reach the
// disk or not.
struct Choice {
    std::vector<char> applied;              // by change
    std::set<std::pair<int, int>> resized;  // ext4: (inode, version) of sizes committed
    std::string told;                       // what was lost, for reports
};

// Every way, or (beyond a dozen pending changes of names, in the weak model)
// a sample of them; sampled says so.
std::vector<Choice> disk_choices(const FileModel& m, Model model, int* sampled);
// The folders' entries on the disk under the choice.
Folders folders_after(const FileModel& m, const Choice& c, Model model);
// What a file may hold under the model and the choice: one Contents, or on
// ext4 one for each number of its versions whose appended data is kept.
std::vector<Contents> contents_of(const FileModel& m, int inode, const Choice& c, Model model);
