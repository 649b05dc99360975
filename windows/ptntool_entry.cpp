// ptntool's entry on Windows. Its command line arrives as UTF-16 and its
// main (ptntool/main.cpp, built here as ptntool_main) gets UTF-8 words, as
// the host file layer takes names, so any file name reaches the file it
// names. Its standard streams are binary, so its reports and sheets piped
// out are byte for byte those of Linux, and a console shows its UTF-8.
#include <windows.h>

#include <string>
#include <vector>

#include "windows/utf8_streams.h"

int ptntool_main(int argc, char** argv);

int wmain(int argc, wchar_t** wide_argv) {
    use_utf8_streams();
    std::vector<std::string> words;
    for (int i = 0; i < argc; i++) {
        int n = WideCharToMultiByte(CP_UTF8, 0, wide_argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string word(n > 0 ? size_t(n) : 1, '\0');
        if (n > 0) WideCharToMultiByte(CP_UTF8, 0, wide_argv[i], -1, &word[0], n, nullptr, nullptr);
        word.resize(word.size() - 1);
        words.push_back(word);
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(&word[0]);
    argv.push_back(nullptr);
    return ptntool_main(argc, argv.data());
}
