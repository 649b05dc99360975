// The beeper effects of the example set, composed as notes and written as
// the effect file's text: one frequency a driver step, about 100 steps a
// second, each effect closed by 0.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ptntool/examples.h"

namespace {

// A tone held for a number of steps; a note name is turned into hertz.
struct Tone {
    int hz;
    int steps;
};

// Equal temperament from A4 = 440 Hz: note 0 is C4.
int note(const char* name) {
    static const int semitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int n = semitones[name[0] - 'A'];
    int at = 1;
    if (name[at] == '#') n++, at++;
    int octave = name[at] - '0';
    double hz = 440.0 * std::pow(2.0, (n - 9 + 12 * (octave - 4)) / 12.0);
    return int(std::lround(hz));
}

struct Effect {
    const char* comment;
    std::vector<Tone> tones;
};

// Notes with a pluck: the first step of each sounds an octave higher, the
// way a chip tune lets a note start.
std::vector<Tone> plucked(const std::vector<std::pair<const char*, int>>& notes) {
    std::vector<Tone> tones;
    for (auto& n : notes) {
        tones.push_back({2 * note(n.first), 1});
        tones.push_back({note(n.first), n.second - 1});
    }
    return tones;
}

// A glide from one frequency to another over the steps, with a warble of
// depth hertz every other step.
std::vector<Tone> glide(int from, int to, int steps, int depth = 0) {
    std::vector<Tone> tones;
    for (int i = 0; i < steps; i++) {
        double hz = from * std::pow(double(to) / from, double(i) / (steps - 1));
        tones.push_back({int(std::lround(hz)) + (i % 2 ? depth : -depth), 1});
    }
    return tones;
}

std::vector<Tone> join(std::vector<std::vector<Tone>> parts) {
    std::vector<Tone> all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<Effect> effects() {
    return {
        {"pick: a character or a colour is chosen", {{note("A6"), 3}, {note("D7"), 3}}},
        {"cancel: a tool is left with the right button", {{note("A5"), 3}, {note("D5"), 4}}},
        {"tick: one dot", {{note("G7"), 2}}},
        {"tool on: three steps up", {{note("C6"), 2}, {note("E6"), 2}, {note("G6"), 3}}},
        {"tool off: three steps down", {{note("G6"), 2}, {note("E6"), 2}, {note("C6"), 3}}},
        {"a block lands: a short low thud", {{220, 2}, {175, 2}, {147, 2}, {131, 3}, {110, 3}}},
        {"a block cracks: a dry crackle of high and low clicks",
         {{2637, 1}, {1175, 1}, {2093, 1}, {932, 1}, {1661, 1}, {740, 1}, {2349, 1}, {587, 2}}},
        {"a block breaks: a falling burst that rattles", glide(3200, 260, 28, 90)},
        {"a ball rolls: a low wobble",
         join({glide(196, 233, 6), glide(233, 196, 6), glide(196, 233, 6), glide(233, 175, 8)})},
        {"a target is hit: a bright ding that rings on",
         {{note("C7"), 3}, {note("E7"), 3}, {note("G7"), 12}}},
        {"a combo: an arpeggio over two octaves",
         plucked({{"C5", 3}, {"E5", 3}, {"G5", 3}, {"C6", 3}, {"E6", 3}, {"G6", 3}, {"C7", 8}})},
        {"the Pelo comes: a cheeky warble",
         join({{{note("C5"), 3}, {note("E5"), 3}, {note("C5"), 3}, {note("E5"), 3}},
               {{note("D#5"), 3}, {note("G5"), 3}, {note("G5"), 1}, {note("C6"), 8}}})},
        {"warning: two tones, twice",
         {{note("B5"), 8}, {note("F#5"), 8}, {note("B5"), 8}, {note("F#5"), 8}}},
        {"a round is won: a short fanfare",
         plucked({{"G4", 6}, {"C5", 6}, {"E5", 6}, {"G5", 9}, {"E5", 5}, {"G5", 18}})},
        {"the intro: a cheerful jingle of about two seconds, played while\n"
         "; \"Are you a Designer?\" blinks",
         plucked({{"G4", 6},  {"C5", 6}, {"E5", 6}, {"G5", 12}, {"E5", 6}, {"G5", 6},
                  {"A5", 12}, {"F5", 6}, {"A5", 6}, {"C6", 12}, {"B5", 6}, {"A5", 6},
                  {"G5", 12}, {"E5", 6}, {"F5", 6}, {"D5", 6},  {"B4", 6}, {"C5", 8},
                  {"E5", 8},  {"G5", 8}, {"B5", 6}, {"D6", 6},  {"C6", 30}})},
        {"goodbye: a slow slide down with a sigh", glide(784, 392, 40, 6)},
    };
}

void append_numbers(std::string& text, const std::vector<int>& numbers) {
    const size_t per_line = 16;
    for (size_t i = 0; i < numbers.size(); i++) {
        text += std::to_string(numbers[i]);
        text += (i + 1) % per_line == 0 || i + 1 == numbers.size() ? "\n" : " ";
    }
}

}  // namespace

std::string demo_effect_text() {
    std::string text =
        "; vodad.efs: the beeper effects of the example set.\n"
        "; Each number is a tone in hertz for one step of the sound driver, about\n"
        "; 100 steps a second; 0 ends an effect. Effect 15 is the intro's.\n";
    int number = 1;
    for (const Effect& e : effects()) {
        std::vector<int> numbers;
        for (const Tone& t : e.tones) {
            for (int i = 0; i < t.steps; i++) numbers.push_back(t.hz);
        }
        numbers.push_back(0);
        char steps[64];
        snprintf(steps, sizeof steps, " (%zu steps, %.2f s)", numbers.size() - 1,
                 (numbers.size() - 1) / 100.0);
        text += "\n; " + std::to_string(number++) + ". " + e.comment + steps + "\n";
        append_numbers(text, numbers);
    }
    return text;
}
