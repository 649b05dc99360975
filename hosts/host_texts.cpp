/*
 * Holds the hosts' messages as pairs of printf formats and prints them in the language of the run.
 * host_texts_in sets one flag shared by the whole process, and host_line uses the id as an index
 * into the table, picks a side by that flag and formats the caller's values into it. The language
 * has to be set before the first line that should follow it, since a line already printed stays as
 * it was.
 */
#include "hosts/host_texts.h"

#include <cstdarg>
#include <cstring>

// Both formats of a row get the same argument list, so their conversions must agree in type and
// order.
struct HostTextRow {
    const char* japanese;  // with the English after it
    const char* english;
};

// Rows stand in the order of HostText, with nothing but position to tie them: host_window_open is
// 0 and takes the first. A new id needs its row at the same place, or the later messages shift; a
// row left out at the end would hold null formats.
static const HostTextRow host_text_rows[host_text_count] = {
    {"zired: ウィンドウが開きました。確認はそちらで（Enter）、この端末ではありません / the window "
     "is open: confirm there (Enter), not in this terminal\n",
     "zired: the window is open: confirm there (Enter), not in this terminal\n"},
    {"zired: ウィンドウを開くディスプレイがありません / there is no display to open the window on "
     "(%s).\n"
     "ウィンドウなしで動かすには、ヘッドレスのホストにスクリプトを / To run without a window, "
     "give the headless host a script:\n"
     "  ZIRED_HOST=headless ZIRED_SCRIPT=session.zs zired ...\n",
     "zired: there is no display to open the window on (%s).\n"
     "To run without a window, give the headless host a script:\n"
     "  ZIRED_HOST=headless ZIRED_SCRIPT=session.zs zired ...\n"},
    {"zired: ウィンドウを開けません / cannot open the window: %s\n",
     "zired: cannot open the window: %s\n"},
    {"zired: 画面を書き出しました / wrote %s\n", "zired: wrote %s\n"},
    {"zired: 画面を書き出す名前がありません / no screenshot: zired-0001.png to zired-9999.png all "
     "exist\n",
     "zired: no screenshot: zired-0001.png to zired-9999.png all exist\n"},
    {"zired: スクリプトが終わりました。ここからはあなたの入力です / the script has run out; the %s "
     "takes your input\n",
     "zired: the script has run out; the %s takes your input\n"},
    {"zired: スクリプトを再生しながら記録はしません / the %s records no session while it plays a "
     "script\n",
     "zired: the %s records no session while it plays a script\n"},
    {"zired: 記録の先が再生するスクリプトです / ZIRED_RECORD names the script that ZIRED_SCRIPT "
     "plays\n",
     "zired: ZIRED_RECORD names the script that ZIRED_SCRIPT plays\n"},
    {"zired: 記録を書き出せません / cannot write the recording %s\n",
     "zired: cannot write the recording %s\n"},
    {"スクリプトが読めません / cannot read the script %s\n", "cannot read the script %s\n"},
    {"スクリプトがふつうのファイルではありません / the script %s is not a regular file\n",
     "the script %s is not a regular file\n"},
    {"スクリプトが大きすぎます / the script %s is larger than %ld MB\n",
     "the script %s is larger than %ld MB\n"},
    {"script line %d: 読めない行です / %s\n", "script line %d: %s\n"},
    {"script line %d: 確かめたものと違います / expected %s, found %s\n",
     "script line %d: expected %s, found %s\n"},
    {"script line %d: 書き出せません / cannot write %s\n", "script line %d: cannot write %s\n"},
    {"スクリプトが終わってもプログラムが終わりません / script ended; program still running\n",
     "script ended; program still running\n"},
    {"書き出せません / cannot write %s\n", "cannot write %s\n"},
    {"zired: Shift_JIS で書けない語です / the %s '%s' cannot be written in Shift_JIS\n",
     "zired: the %s '%s' cannot be written in Shift_JIS\n"},
    {"zired: コマンドラインが長すぎます / the command line is too long\n",
     "zired: the command line is too long\n"},
    {"zired: 引数が多すぎます / too many arguments\n", "zired: too many arguments\n"},
};

// Zero until host_texts_in is called, which means Japanese.
static int english;

void host_texts_in(const char* language) {
    // The match is exact: null, "EN" and "en_US" all give Japanese.
    english = language && strcmp(language, "en") == 0;
}

// The id must lie below host_text_count, as it is not checked. The values must have the types the
// format names: host_script_too_large takes a string and then a long, not an int.
void host_line(FILE* stream, int id, ...) {
    const HostTextRow& row = host_text_rows[id];
    va_list values;
    va_start(values, id);
    vfprintf(stream, english ? row.english : row.japanese, values);
    va_end(values);
    // Pushes the line out at once, even on a buffered stream, so that it is not lost if the
    // process ends abruptly.
    fflush(stream);
}
