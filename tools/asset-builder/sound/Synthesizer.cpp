/*
 * Renders a score as mono samples: the notes are summed into one buffer, echo is added, the buffer
 * is brought to the score's length and the result is scaled to its peak. Echo comes before the cut
 * so that its tail fades or wraps with the notes, and scaling comes last because each earlier step
 * can change the loudest sample. One generator with the default seed serves all the noise, so
 * equal scores give equal samples.
 */
#include "asset-builder/sound/Synthesizer.h"

#include "asset-builder/language/Functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace tarrowind::assetbuilder {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double VIBRATO_RATE = 5;
// Seconds of room behind a loop for releases and echoes to ring out before they are folded back;
// what would ring longer is dropped.
constexpr double LONGEST_TAIL = 5;

size_t samplesIn(double seconds)
{
    return static_cast<size_t>(seconds * SAMPLE_RATE);
}

/// The wave at `phase` turns, `age` seconds into the note.
double waveAt(Voice::Wave wave, double phase, double age, std::minstd_rand& noise)
{
    // The position within the current turn, from 0 up to 1. The triangle starts at 1, falls to -1
    // at 0.5 and climbs again.
    const double share = phase - std::floor(phase);
    const auto sine = [phase](double harmonic) { return std::sin(TURN * phase * harmonic); };
    switch (wave) {
    case Voice::Wave::Sine: return sine(1);
    case Voice::Wave::Triangle: return 4 * std::abs(share - 0.5) - 1;
    case Voice::Wave::Saw: return 2 * share - 1;
    case Voice::Wave::Square: return share < 0.5 ? 1 : -1;
    // Ignores the phase and draws a new number on each call, scaled to between -1 and 1.
    case Voice::Wave::Noise: return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
    // A string or a bell is a sine bent by another, less and less as its overtones die.
    case Voice::Wave::Pluck: return std::sin(TURN * phase + (0.35 + 1.6 * std::exp(-age * 9)) * sine(1));
    case Voice::Wave::Bell: return std::sin(TURN * phase + 1.3 * std::exp(-age * 4) * sine(3.5));
    }
    return 0;
}

double loudnessAt(const Note& note, double age)
{
    const auto& voice = note.voice;
    const double rise = std::min(1.0, age / voice.attack);
    const double fall = voice.decay > 0 ? std::exp(-age / voice.decay) : 1;
    // Falls from 1 at the end of the length to 0 when the release is over, and is squared for a
    // softer end: halfway through the release a quarter is left. Past that point the square would
    // grow again, so addNote stops there.
    const double ending = 1 - std::max(0.0, age - note.length) / voice.release;
    return voice.volume * rise * fall * ending * ending;
}

void addNote(const Note& note, std::vector<float>& samples, std::minstd_rand& noise)
{
    const auto& voice = note.voice;
    const double duration = note.length + voice.release;
    const double detuning = std::exp2(voice.detune / 12);
    const size_t first = samplesIn(note.start);
    // Summed sample by sample rather than worked out from the age, so that the pitch can bend
    // without a jump in the wave.
    double phase = 0;
    double filtered[2] = {};
    for (size_t i = 0; i < samplesIn(duration) && first + i < samples.size(); ++i) {
        const double age = static_cast<double>(i) / SAMPLE_RATE;
        // In semitones. The slide is spread over length and release together: a slide of 12 has
        // raised the pitch by 6 halfway through.
        const double bend = voice.slide * age / duration + voice.vibrato * std::sin(TURN * VIBRATO_RATE * age);
        phase += note.frequency * std::exp2(bend / 12) / SAMPLE_RATE;

        double value = waveAt(voice.wave, phase, age, noise);
        // The second wave starts 0.3 turns ahead so that the two do not begin in step; the mean
        // keeps the level in range.
        if (voice.detune != 0)
            value = (value + waveAt(voice.wave, phase * detuning + 0.3, age, noise)) / 2;
        // The share of the way that a filter stage moves towards its input in one sample. A sweep
        // of 0.25 takes a cutoff of 12000 to 6000 halfway and to 3000 at the end.
        const double openness =
            1 - std::exp(-TURN * voice.cutoff * std::pow(voice.sweep, age / duration) / SAMPLE_RATE);
        // The output of the first stage feeds the second, which makes the filter steeper.
        for (double& stage : filtered)
            value = stage += (value - stage) * openness;
        samples[first + i] += static_cast<float>(value * loudnessAt(note, age));
    }
}

/// Schroeder's reverberator: damped echoes side by side, then all-pass filters that smear them.
void addReverb(std::vector<float>& samples, double share)
{
    constexpr float FEEDBACK = 0.84F;
    constexpr float DAMPING = 0.35F;
    constexpr size_t ECHO_DELAYS[] = {1117, 1277, 1423, 1559, 1733, 1907};
    constexpr size_t SMEAR_DELAYS[] = {401, 163};

    std::vector<float> echo(samples.size());
    for (const size_t delay : ECHO_DELAYS) {
        std::vector<float> line(delay);
        float damped = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The ring holds what was written `delay` samples ago. This is a reference, so the old
            // value must be used before the last line of the loop overwrites it.
            float& stored = line[i % delay];
            echo[i] += stored / std::size(ECHO_DELAYS);
            damped = std::lerp(stored, damped, DAMPING);
            stored = samples[i] + damped * FEEDBACK;
        }
    }
    for (const size_t delay : SMEAR_DELAYS) {
        std::vector<float> line(delay);
        for (size_t i = 0; i < echo.size(); ++i) {
            // A copy, unlike above, because the slot is rewritten before the old value is used
            // again.
            const float stored = line[i % delay];
            line[i % delay] = echo[i] + stored / 2;
            echo[i] = stored - line[i % delay] / 2;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] += echo[i] * static_cast<float>(share);
}

void cutToLength(std::vector<float>& samples, const Score& score)
{
    const size_t length = samplesIn(score.seconds);
    if (score.loops) {
        // In a loop of 2 seconds, a sample at 4.5 seconds lands at 0.5. Sums go only into the
        // first `length` samples, which this loop does not read, so nothing is added twice.
        for (size_t i = length; i < samples.size(); ++i)
            samples[i % length] += samples[i];
    } else {
        // The last fifth fades out, counted back from the final sample, which becomes 0.
        const size_t fade = length / 5;
        for (size_t i = 0; i < fade; ++i)
            samples[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    samples.resize(length);
}

} // namespace

Voice Voice::read(const Variables& variables)
{
    static const std::map<std::string, Wave> WAVES = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"saw", Wave::Saw},  {"square", Wave::Square},
        {"noise", Wave::Noise}, {"pluck", Wave::Pluck},       {"bell", Wave::Bell}};
    // Ties variable names to fields. A new number needs a row here to be read; one that no
    // variable sets keeps the default from the struct.
    static const std::map<std::string, double Voice::*> NUMBERS = {
        {"volume", &Voice::volume},   {"attack", &Voice::attack}, {"decay", &Voice::decay},
        {"release", &Voice::release}, {"slide", &Voice::slide},   {"vibrato", &Voice::vibrato},
        {"detune", &Voice::detune},   {"cutoff", &Voice::cutoff}, {"sweep", &Voice::sweep}};

    const auto wave = WAVES.find(variables.get("wave"));
    if (wave == WAVES.end())
        throw std::runtime_error("unknown wave '" + variables.get("wave") + "'");
    Voice voice{.wave = wave->second};
    for (const auto& [name, field] : NUMBERS) {
        if (const auto* value = variables.find(name))
            voice.*field = toNumber(*value);
    }
    return voice;
}

std::vector<float> synthesize(const Score& score)
{
    std::vector<float> samples(samplesIn(score.seconds + (score.loops ? LONGEST_TAIL : 0)));
    std::minstd_rand noise;
    for (const auto& note : score.notes)
        addNote(note, samples, noise);
    addReverb(samples, score.reverb);
    cutToLength(samples, score);

    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Scaling would divide by zero.
    if (loudest == 0)
        throw std::runtime_error("the sound is silent");
    // Volumes therefore matter only relative to each other: with a loudest sample of 2 and a peak
    // of 0.6, everything is multiplied by 0.3.
    for (float& sample : samples)
        sample *= static_cast<float>(score.peak) / loudest;
    return samples;
}

} // namespace tarrowind::assetbuilder
