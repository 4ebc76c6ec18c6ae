/*
 * Renders one tone to mono samples. RenderTone sums the partials of a wave, then applies drive,
 * the two filters, and the envelope and tremolo. Each partial's phase and each filter's memory
 * carry over from one sample to the next, so the samples have to be made in order.
 */
#include "synth/oscillator.h"

namespace muster::synth {

namespace {

/// Rounds off the jump of a saw wave, which would otherwise alias.
float SmoothSaw(float phase, float step) {
    // The distance to the jump, in samples. At phase 0.99 with a step of 0.02 it is 0.5, and the
    // plain 0.98 is lowered by 0.25 to 0.73; at phase 0.01 the value is -0.73 in the same way.
    const float toJump = std::min(phase, 1 - phase) / step;
    const float rounding = toJump < 1 ? (1 - toJump) * (1 - toJump) : 0;
    return 2 * phase - 1 + (phase < 0.5f ? rounding : -rounding);
}

float Sample(Wave wave, float phase, float step, RandomGenerator& noise) {
    switch (wave) {
        case Wave::Sine: return std::sin(2 * kPi * phase);
        // Runs from -1 at phase 0 up to 1 at phase 0.5 and back.
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Saw: return SmoothSaw(phase, step);
        // Two saws half a cycle apart leave a square: -1 at phase 0.25 and 1 at 0.75. Both of its
        // jumps are rounded as the saw's are.
        case Wave::Square: return SmoothSaw(phase, step) - SmoothSaw(std::fmod(phase + 0.5f, 1.0f), step);
        case Wave::Noise: break;
    }
    return noise.Range(-1.0f, 1.0f);
}

/// A two-pole state-variable filter whose cut-off may move.
class Filter {
public:
    struct Output {
        float low;
        float high;
    };

    Output Pass(float input, float cutoff, float resonance) {
        // The cut-off is held below half the sample rate, where the tangent would run off to
        // infinity.
        const float slope = std::tan(kPi * std::min(cutoff / kSampleRate, 0.45f));
        const float high = (input - (slope + 1 / resonance) * first - second) / (1 + slope * (slope + 1 / resonance));
        const float band = slope * high + first;
        const float low = slope * band + second;
        // The memory is updated only after all outputs are computed, since they depend on the
        // previous sample's values. The resonance must not be 0, as it is a divisor above.
        first = slope * high + band;
        second = slope * band + low;
        return {low, high};
    }

private:
    float first = 0;
    float second = 0;
};

/// Glides evenly in pitch, and mostly early, as struck and blown things do.
float Glide(Vec2 range, float progress) {
    // Halfway through, three quarters of the way is done: from 100 to 200 it has reached about
    // 168. The start must not be 0, as it is a divisor.
    return range.x * std::pow(range.y / range.x, 1 - (1 - progress) * (1 - progress));
}

float Envelope(const Tone& tone, float time, float hold) {
    // With an attack of 0 this branch is never taken, so there is no division by zero.
    if (time < tone.attack) return time / tone.attack;
    const float fallen = Clamp01((time - tone.attack - hold) / tone.decay);
    // During the hold, fallen is 0 and the result 1. The second factor brings the fall to exactly
    // 0 at its end, which the exponential alone would not reach.
    return std::exp(-4 * fallen) * (1 - fallen);
}

float Wobble(Vec2 rateAndDepth, float time) {
    return 1 + rateAndDepth.y * std::sin(2 * kPi * rateAndDepth.x * time);
}

}  // namespace

std::vector<float> RenderTone(const Tone& tone, float frequency, float noteSeconds, RandomGenerator& noise) {
    // Sustain is the share of the note's length that is added to the hold: 0.1 with a sustain of
    // 0.5 and a note of 2 seconds gives 1.1. A recipe's own tones have a note length of 0, so only
    // their hold counts.
    const float hold = tone.hold + tone.sustain * noteSeconds;
    std::vector<float> samples(static_cast<std::size_t>((tone.attack + hold + tone.decay) * kSampleRate));
    std::vector<float> phases(tone.partials.size());
    Filter lowpass;
    Filter highpass;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float progress = static_cast<float>(i) / samples.size();
        const float pitch = frequency * Glide(tone.pitch, progress) * Wobble(tone.vibrato, time);
        float sample = 0;
        for (std::size_t partial = 0; partial < phases.size(); ++partial) {
            const float step = pitch * tone.partials[partial] / kSampleRate;
            // A partial at or above half the sample rate would alias, so it is left out while the
            // pitch is that high. Its phase moves on regardless. The others get quieter by their
            // place in the list: full, a half, a third.
            if (step < 0.5f) sample += Sample(tone.wave, phases[partial], step, noise) / (partial + 1);
            phases[partial] = std::fmod(phases[partial] + step, 1.0f);
        }
        if (tone.drive > 0) sample = std::tanh(sample * (1 + tone.drive));
        // A start of 0 turns a filter off, which also keeps Glide from dividing by it.
        if (tone.lowpass.x > 0) sample = lowpass.Pass(sample, Glide(tone.lowpass, progress), tone.resonance).low;
        if (tone.highpass.x > 0) sample = highpass.Pass(sample, Glide(tone.highpass, progress), tone.resonance).high;
        samples[i] = sample * tone.gain * Envelope(tone, time, hold) * Wobble(tone.tremolo, time);
    }
    return samples;
}

}  // namespace muster::synth
