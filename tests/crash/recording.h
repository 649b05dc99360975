// A recording of the file-system calls of a run, as strace writes it with
//
//   strace -f -qq -xx -y -s 1048576 -e signal=none -e trace=... -o LOG
//
// one call a line: "PID name(args) = result", every string in \x escapes,
// every descriptor followed by the path it stands for ("3<\x2f...>"), and
// the descriptor of AT_FDCWD by the working folder. A call that another
// process interrupted ("<unfinished ...>", "<... name resumed>") is joined
// back into one.
#pragma once
#include <string>
#include <vector>

struct Call {
    int line;  // in the recording, from 1
    int pid;
    std::string name;
    std::vector<std::string> args;  // as written, split at the top level
    long long result;               // -1 for a failed call
    std::string result_path;        // the path a returned descriptor stands for
    std::string text;               // the call in plain words, shortened, for reports
};

// The calls of the recording at path, in order; an error message when it
// cannot be read or a line cannot be understood.
std::vector<Call> read_recording(const std::string& path, std::string* error);

// The pieces of an argument.
std::string string_argument(const std::string& arg);  // the bytes of "\x.."
int descriptor_argument(const std::string& arg);      // 3 of 3<...>; AT_FDCWD is -100
std::string decoration(const std::string& arg);       // the path of 3<...>, or ""
long long number_argument(const std::string& arg);
// writev's [{iov_base="...", iov_len=N}, ...]: the buffers' bytes, in order.
std::string vector_argument(const std::string& arg);
// 1 when the flags argument (O_WRONLY|O_CREAT, ...) names flag.
int has_flag(const std::string& arg, const char* flag);
