// ptntool's entry on Windows. Its command line arrives as UTF-16 and its
// main (ptntool/main.cpp, built here as ptntool_main) gets UTF-8 words, as
// the host file layer takes names, so any file name reaches the file it
// names. Its standard streams are binary, so its reports and sheets piped
// out are byte for byte those of Linux, and a console shows its UTF-8.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

int ptntool_main(int argc, char** argv);

static UINT console_code_page;

int wmain(int argc, wchar_t** wide_argv) {
    // A stream with no descriptor is left alone: the C library takes a bad
    // descriptor for a fault of the program.
    for (FILE* stream : {stdin, stdout, stderr}) {
        if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
    }
    console_code_page = GetConsoleOutputCP();
    if (console_code_page != 0 && console_code_page != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
        // The console belongs to the shell that started the program.
        atexit([] { SetConsoleOutputCP(console_code_page); });
    }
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
