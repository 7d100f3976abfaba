#pragma once

#include "asset-builder/language/Variables.h"

#include <vector>

namespace tarrowind::assetbuilder {

/// How a note sounds. Times are in seconds, pitches in semitones.
struct Voice {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck, Bell };

    Wave wave = Wave::Sine;
    double volume = 1;
    double attack = 0.005;
    /// The time in which the sound falls to about a third; 0 holds it.
    double decay = 0;
    double release = 0.05;
    /// How far the pitch moves over the note.
    double slide = 0;
    double vibrato = 0;
    /// Doubles the voice this far apart, which sounds like several players.
    double detune = 0;
    /// Of the low-pass filter, in hertz, and the factor by which it moves over the note.
    double cutoff = 12000;
    double sweep = 1;

    /// From the variables of the same names, where there are any.
    static Voice read(const Variables& variables);
};

struct Note {
    Voice voice;
    double start = 0;
    double length = 0;
    double frequency = 0;
};

struct Score {
    double seconds = 0;
    /// Whatever rings past the end is heard at the start, so that the loop has no seam.
    bool loops = false;
    /// The share of echo.
    double reverb = 0;
    /// The level of the loudest sample.
    double peak = 1;
    std::vector<Note> notes;
};

constexpr int SAMPLE_RATE = 32000;

/// Mono samples.
std::vector<float> synthesize(const Score& score);

} // namespace tarrowind::assetbuilder
