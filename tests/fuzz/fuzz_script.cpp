// The script parser on any text, with the places that the editor names: it
// either names the line it cannot take or gives a timeline in order of time
// whose events stay within the screen, the buttons, the key words and the
// text screen, in which nothing happens during a glide, ending when the last
// command has finished.
#include <cstdint>
#include <string>

#include "dispatch/script_targets.h"
#include "hosts/script/script.h"
#include "machine/machine.h"
#include "tests/fuzz/fuzz_support.h"

static void check_event(const ScriptEvent& e) {
    switch (e.action) {
        case act_move:
        case act_expect_pointer:
            FUZZ_CHECK(e.a >= 0 && e.a <= 639 && e.b >= 0 && e.b <= 399);
            break;
        case act_glide:
            FUZZ_CHECK(e.a >= 0 && e.a <= 639 && e.b >= 0 && e.b <= 399);
            FUZZ_CHECK(e.c >= 0 && e.c <= 60'000);
            break;
        case act_press:
        case act_release:
            FUZZ_CHECK(e.a == 0 || e.a == 1);
            break;
        case act_key:
            FUZZ_CHECK(e.a > 0 && e.a <= 0xFFFF);
            break;
        case act_hold:
            FUZZ_CHECK(e.a == 0 || e.a == 1);
            break;
        case act_shot:
        case act_indices:
        case act_text:
            FUZZ_CHECK(!e.text.empty());
            break;
        case act_expect_text:
            FUZZ_CHECK(e.a >= 1 && e.a <= 25 && e.b >= 1 && e.b <= 80 && !e.text.empty());
            break;
        case act_expect_pixel:
            FUZZ_CHECK(e.a >= 0 && e.a <= 639 && e.b >= 0 && e.b <= 399 && e.c >= 0 && e.c <= 15);
            break;
        case act_expect_palette:
            for (int v : {e.a, e.b, e.c, e.d}) FUZZ_CHECK(v >= 0 && v <= 15);
            break;
        case act_break:
        case act_close:
        case act_kill:
            break;
        case act_answer:
            FUZZ_CHECK(e.a >= 0 && e.a < host_choice_limit);
            break;
        default:
            FUZZ_CHECK(!"an action the host does not know");
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Script script;
    std::string error;
    ScriptTargets places;
    places.kinds = editor_targets(&places.count);
    int parsed = script_parse(reinterpret_cast<const char*>(data), size, &script, &error, &places);
    if (parsed != 0) {
        FUZZ_CHECK(parsed == -1);
        FUZZ_CHECK(error.rfind("script line ", 0) == 0);
        return 0;
    }
    int64_t previous = 0;
    int lines = 1;
    for (size_t i = 0; i < size; i++) lines += data[i] == '\n';
    for (const ScriptEvent& e : script.events) {
        FUZZ_CHECK(e.at_ns >= previous);
        FUZZ_CHECK(e.line >= 1 && e.line <= lines);
        check_event(e);
        previous = e.at_ns;
        // The player takes a glide's steps with nothing else between them.
        if (e.action == act_glide) previous += e.c * int64_t{1'000'000};
    }
    FUZZ_CHECK(script.end_ns >= previous);
    return 0;
}
