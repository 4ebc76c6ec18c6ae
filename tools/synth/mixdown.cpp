/*
 * Mixes a recipe's tones and tracks into one stereo buffer, finishes it, and writes buffers as
 * 16-bit WAV files. Mixdown first adds everything up in a buffer that grows as needed, then adds
 * the echoes, folds a loop's tail onto its start, sets the loudness, and trims the end of a sound
 * that does not loop. The order matters: the fold has to include the echoes, and the loudness has
 * to be measured once nothing more is added. One generator with a fixed seed runs through it all,
 * so a recipe sounds the same each time.
 */
#include "synth/mixdown.h"

#include <fstream>

#include "synth/oscillator.h"
#include "synth/score.h"

namespace muster::synth {

namespace {

constexpr float kCeiling = 0.9f;
// Frames at the end of a sound that does not loop are dropped while they are shorter than this.
constexpr float kSilence = 0.001f;

std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// When and how a group of tones sounds. The defaults serve a recipe's own tones: with a frequency
// of 1, a tone's pitch is taken as it stands, whereas for a note it multiplies the note's
// frequency.
struct Sounding {
    float start = 0;
    float seconds = 0;
    float frequency = 1;
    Vec2 gain{1};
};

void AddTones(Stereo& mix, const std::vector<Tone>& tones, const Sounding& sounding, RandomGenerator& noise) {
    for (const Tone& tone : tones) {
        for (int round = 0; round < tone.repeat; ++round) {
            const std::vector<float> samples = RenderTone(tone, sounding.frequency, sounding.seconds, noise);
            // Repeats are spaced by the interval: a note at 2 s with a tone start of 0.5 s and an
            // interval of 0.25 s has its third round at 3 s.
            const std::size_t first = Samples(sounding.start + tone.start + round * tone.interval);
            // The buffer only ever grows here, since a tone may end before what is already mixed.
            mix.resize(std::max(mix.size(), first + samples.size()));
            for (std::size_t i = 0; i < samples.size(); ++i) mix[first + i] += samples[i] * sounding.gain;
        }
    }
}

void AddTrack(Stereo& mix, const Recipe& recipe, const Track& track, const Instruments& instruments,
              RandomGenerator& noise) {
    const auto instrument = instruments.find(track.instrument);
    if (instrument == instruments.end()) throw std::invalid_argument("there is no instrument " + track.instrument);
    // A tempo of 120 makes a beat half a second.
    const float beatSeconds = 60 / recipe.tempo;
    // The two sides always add up to twice the gain: a pan of 0.5 gives 0.5 on the left and 1.5 on
    // the right.
    const Vec2 gain = track.gain * Vec2(1 - track.pan, 1 + track.pan);
    for (const Note& note : ReadNotes(track, recipe.chords)) {
        // A player leans on the beat, and never strikes two notes quite alike.
        const float touch = (note.beat == std::floor(note.beat) ? 1 : 0.8f) * noise.Range(0.9f, 1.0f);
        AddTones(mix, instrument->second,
                 {note.beat * beatSeconds, note.beats * beatSeconds, note.frequency, gain * touch}, noise);
    }
}

/// A room made of damped echoes at lengths that share no factor, a little different for each ear.
void AddReverb(Stereo& mix, float amount) {
    // Two more seconds give the echoes room to ring out past the last tone.
    mix.resize(mix.size() + Samples(2));
    // The echoes are fed from this copy, because the mix already holds the output of earlier
    // echoes while later ones are computed.
    const Stereo dry = mix;
    for (const int ear : {0, 1}) {
        for (const int length : {1117, 1277, 1423, 1559, 1861, 2213}) {
            // A ring buffer: each slot still holds what was written one full length ago, and
            // silence on the first round. The second ear's rings are 46 samples longer.
            std::vector<float> echo(length + 46 * ear);
            float damped = 0;
            for (std::size_t i = 0; i < mix.size(); ++i) {
                float& slot = echo[i % echo.size()];
                // Moving only part of the way to the old sample dulls the echo a little more on
                // each round.
                damped = Lerp(damped, slot, 0.4f);
                mix[i][ear] += damped * amount / 3;
                // Feeding back less than the whole makes the echo die away instead of building up.
                slot = dry[i][ear] + damped * 0.8f;
            }
        }
    }
}

void WrapAround(Stereo& mix, std::size_t length) {
    // With a length of 1000 and a mix of 2500, frames 1000 to 1999 land on 0 to 999, and 2000 to
    // 2499 on 0 to 499. The length must not be 0. A mix that is shorter is filled up with silence
    // below.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

// Scales the sound by its loudest tenth of a second, so that quiet stretches do not count against
// it.
void SetLoudness(Stereo& mix, float decibels) {
    const std::size_t window = Samples(0.1f);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        // A running sum over the window: each new frame enters and the one that falls out is taken
        // off, which spares summing the window again for each frame.
        energy += SqrMagnitude(mix[i]) - (i >= window ? SqrMagnitude(mix[i - window]) : 0);
        loudest = std::max(loudest, energy);
    }
    if (loudest == 0) throw std::invalid_argument("is silent");
    // Brings the loudest window's root mean square to the wanted level, where -20 decibels means
    // 0.1. The 2 is there because each frame holds two samples.
    const float gain = std::pow(10.0f, decibels / 20) / std::sqrt(loudest / (2 * window));
    // Bends loud samples instead of cutting them off: quiet ones pass almost unchanged, a scaled
    // 0.9 becomes about 0.69, and none exceeds kCeiling.
    const auto limit = [&](float sample) { return kCeiling * std::tanh(sample * gain / kCeiling); };
    for (Vec2& frame : mix) frame = {limit(frame.x), limit(frame.y)};
}

}  // namespace

Stereo Mixdown(const DataNode& node, const Instruments& instruments) try {
    const auto recipe = node.As<Recipe>();
    RandomGenerator noise(1);
    Stereo mix;
    AddTones(mix, recipe.tones, {}, noise);
    for (const Track& track : recipe.tracks) AddTrack(mix, recipe, track, instruments, noise);
    AddReverb(mix, recipe.reverb);
    // The loop is given in beats: 16 beats at a tempo of 120 are 8 seconds.
    if (recipe.loop > 0) WrapAround(mix, Samples(recipe.loop * 60 / recipe.tempo));
    SetLoudness(mix, recipe.loudness);
    while (recipe.loop == 0 && glm::length(mix.back()) < kSilence) mix.pop_back();
    return mix;
} catch (const std::invalid_argument& problem) {
    // Problems such as an unknown instrument or a silent mix are reported through the recipe's
    // node; other exceptions pass through.
    node.Fail(problem.what());
}

void WriteWav(const Stereo& sound, const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    const auto write = [&](std::uint32_t value, int bytes) {
        // Writes the lowest byte first, as WAV requires. A negative sample keeps its two's
        // complement form in the low two bytes, so -1 is written as FF FF.
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
    };
    constexpr int kFrameBytes = 4;
    const auto dataBytes = static_cast<std::uint32_t>(sound.size() * kFrameBytes);
    out << "RIFF";
    // The size that follows "RIFF" counts all bytes after itself: 4 for "WAVE", 24 for the format
    // chunk, 8 for the data chunk's head, and the data.
    write(36 + dataBytes, 4);
    out << "WAVEfmt ";
    // The format's size, PCM, channels, frames and bytes a second, bytes a frame, bits a sample.
    for (const auto& [value, bytes] : {std::pair{16, 4},
                                       {1, 2},
                                       {2, 2},
                                       {kSampleRate, 4},
                                       {kSampleRate * kFrameBytes, 4},
                                       {kFrameBytes, 2},
                                       {16, 2}}) {
        write(value, bytes);
    }
    out << "data";
    write(dataBytes, 4);
    for (const Vec2& frame : sound) {
        for (const float sample : {frame.x, frame.y}) write(RoundToInt(sample * 32767), 2);
    }
    // Flushing here brings out a failure that buffering would otherwise hide until the stream is
    // destroyed.
    if (!out.flush()) throw std::runtime_error(file + ": cannot be written");
}

}  // namespace muster::synth
