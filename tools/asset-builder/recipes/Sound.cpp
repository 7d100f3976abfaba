/*
 * Turns a sound statement into a single job. The settings and the notes of the child lines are
 * gathered into a score while planning; synthesis and encoding wait until the job runs. The
 * score's fingerprint goes into the job's input, so a changed note or setting changes the input
 * too.
 */
#include "asset-builder/recipes/Recipes.h"
#include "asset-builder/sound/Mp3.h"
#include "asset-builder/sound/Synthesizer.h"

#include <fmt/core.h>

#include <cmath>

namespace tarrowind::assetbuilder {
namespace {

/// Of a note such as A4, C#5 or Bb2.
double frequencyOf(const std::string& note, double transposition)
{
    // A letter's index is its semitone above C, and the dots stand for the black keys: E is 4, A
    // is 9.
    constexpr std::string_view OCTAVE = "C.D.EF.G.A.B";
    constexpr double A4_FREQUENCY = 440;
    constexpr int A4_SEMITONE = 57;

    const size_t letter = note.size() < 2 ? std::string_view::npos : OCTAVE.find(note[0]);
    if (letter == std::string_view::npos)
        throw std::runtime_error("'" + note + "' is not a note");
    // Bb2 gives 11 - 1 + 12 * 2 = 34, which is 23 semitones below A4, or about 116.5 Hz.
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const int semitone = static_cast<int>(letter) + accidental + 12 * toWhole(note.substr(accidental == 0 ? 1 : 2));
    return A4_FREQUENCY * std::exp2((semitone - A4_SEMITONE + transposition) / 12);
}

/// `play A4 - . C4+E4`: a step for each word, where - holds, . rests and + makes a chord.
void readPlay(const Statement& line, std::vector<Note>& notes)
{
    const auto variables = line.optionsOver(line.scope);
    const auto number = [&](const char* name, double fallback) {
        const auto* value = variables->find(name);
        return value ? toNumber(*value) : fallback;
    };
    const auto voice = Voice::read(*variables);
    const double step = number("step", 0.1);
    const auto words = line.values();

    double time = number("at", 0);
    // Index of the first note of the word that sounds now. It starts at the end of the list, so a
    // leading hold cannot lengthen notes of an earlier line.
    size_t sounding = notes.size();
    for (int pass = 0; pass < number("times", 1); ++pass) {
        for (size_t i = 1; i < words.size(); ++i, time += step) {
            // A rest moves the mark as well, which leaves nothing after it to lengthen.
            if (words[i] != "-")
                sounding = notes.size();
            if (words[i] != "-" && words[i] != ".") {
                for (const auto& name : split(words[i], '+'))
                    notes.push_back({voice, time, 0, frequencyOf(name, number("transpose", 0))});
            }
            // Notes are added with no length and gain a step here, the first in their own word:
            // with a step of 0.1, `A4 -` lasts 0.2 seconds.
            for (auto& note : std::span(notes).subspan(sounding))
                note.length += step;
        }
    }
}

std::string fingerprintOf(const Score& score)
{
    auto text = fmt::format("{} {} {} {}\n", score.seconds, score.loops, score.reverb, score.peak);
    for (const auto& [voice, start, length, frequency] : score.notes) {
        // The bindings must name every field, so a field added to Voice does not compile until it
        // is named here. It must then be added to the text as well.
        const auto& [wave, volume, attack, decay, release, slide, vibrato, detune, cutoff, sweep] = voice;
        text +=
            fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}\n", start, length, frequency, static_cast<int>(wave),
                        volume, attack, decay, release, slide, vibrato, detune, cutoff, sweep);
    }
    return text;
}

} // namespace

std::vector<Job> planSound(const Statement& statement, const Templates&)
{
    const auto path = statement.value(1);
    Score score{.seconds = statement.number("seconds", 1),
                .loops = statement.number("loops", 0) != 0,
                .reverb = statement.number("reverb", 0.2),
                .peak = statement.number("peak", 0.6)};
    for (const auto& line : statement.children)
        line.blame([&] { readPlay(line, score.notes); });

    return {{.names = {path},
             .input = path + fingerprintOf(score),
             .run =
                 [=] {
                     return std::vector<File>{{path, encodeMp3(synthesize(score), SAMPLE_RATE)}};
                 },
             .isSlow = score.loops}};
}

} // namespace tarrowind::assetbuilder
