#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data.h"

// The forms of data/sounds; docs/sounds.md explains them.
namespace muster::synth {

inline constexpr int kSampleRate = 44100;

BOOST_DEFINE_ENUM_CLASS(Wave, Sine, Triangle, Saw, Square, Noise)

/// One oscillator with its envelope and filters. A pair of numbers glides from the first to the second.
struct Tone {
    Wave wave = Wave::Sine;
    Vec2 pitch{1};                   ///< In Hz; in an instrument, in multiples of the note.
    std::vector<float> partials{1};  ///< Multiples of the pitch that sound together, each fainter than the last.
    float gain = 1;
    float start = 0;
    float attack = 0.002f;
    float hold = 0;     ///< Seconds at full level after the attack.
    float sustain = 0;  ///< In an instrument, the share of the note's length that is added to `hold`.
    float decay = 0.2f;
    Vec2 lowpass{0};  ///< In Hz; 0 for none.
    Vec2 highpass{0};
    float resonance = 0.7f;
    Vec2 vibrato{0};  ///< Rate in Hz, and depth as a share of the pitch.
    Vec2 tremolo{0};  ///< Rate in Hz, and depth from 0 to 1.
    float drive = 0;
    int repeat = 1;
    float interval = 0;
};
BOOST_DESCRIBE_STRUCT(Tone, (),
                      (wave, pitch, partials, gain, start, attack, hold, sustain, decay, lowpass, highpass, resonance,
                       vibrato, tremolo, drive, repeat, interval))

using Instruments = std::map<std::string, std::vector<Tone>>;

/// One instrument's line of a tune.
struct Track {
    std::string instrument;
    std::vector<std::string> notes;
    int octave = 3;  ///< Where the roots of the chords lie.
    int fromBar = 0;
    int repeat = 1;
    float gain = 1;
    float pan = 0;
};
BOOST_DESCRIBE_STRUCT(Track, (), (instrument, notes, octave, fromBar, repeat, gain, pan))

struct Recipe {
    std::vector<Tone> tones;
    std::vector<Track> tracks;
    std::string chords;  ///< One for each bar of four beats.
    float tempo = 120;
    float reverb = 0.1f;
    float loudness = -16;  ///< Of the loudest tenth of a second, in dB below full scale.
    float loop = 0;        ///< For a loop, its length in beats.
};
BOOST_DESCRIBE_STRUCT(Recipe, (), (tones, tracks, chords, tempo, reverb, loudness, loop))

}  // namespace muster::synth
