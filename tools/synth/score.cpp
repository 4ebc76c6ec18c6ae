/*
 * Turns the written notes of a track into timed notes with frequencies. ReadNotes walks the words
 * with a running beat and looks up the chord of the current bar; each pitch becomes semitones
 * above C0, then a frequency. Unreadable pitches and misplaced bar lines end in
 * std::invalid_argument.
 */
#include "synth/score.h"

#include "engine/core/text.h"

namespace muster::synth {

namespace {

constexpr int kBeatsPerBar = 4;
constexpr int kOctave = 12;
constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinorScale[] = {0, 2, 3, 5, 7, 8, 10};

[[noreturn]] void Refuse(std::string_view what) {
    throw std::invalid_argument("cannot read \"" + std::string(what) + "\"");
}

/// Takes a letter with its sharp or flat off the front of `text`, as semitones above C.
int TakePitchClass(std::string_view& text) {
    const std::size_t step = text.empty() ? text.npos : std::string_view("CDEFGAB").find(text.front());
    if (step == text.npos) Refuse(text);
    // The result may leave 0 to 11 and still add up with an octave: "Cb4" gives -1 + 48 = 47, the
    // same as "B3".
    const int accidental = text.substr(1, 1) == "#" ? 1 : (text.substr(1, 1) == "b" ? -1 : 0);
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return kMajorScale[step] + accidental;
}

/// Semitones above C0 of a named note such as "F#4", or of a degree of the chord such as "5".
int Semitones(std::string_view note, std::string_view chord, int chordOctave) {
    if (const auto degree = ParseInt(note); degree >= 1) {
        const int root = TakePitchClass(chord) + chordOctave * kOctave;
        // TakePitchClass has removed the root, so a minor chord leaves just "m". Degree 5 of "Am"
        // in octave 3 is 9 + 36 + 7 = 52, or E4; degrees above 7 climb into the next octave.
        return root + (*degree - 1) / 7 * kOctave + (chord == "m" ? kMinorScale : kMajorScale)[(*degree - 1) % 7];
    }
    const int pitchClass = TakePitchClass(note);
    const auto octave = ParseInt(note);
    if (!octave) Refuse(note);
    return pitchClass + *octave * kOctave;
}

float Frequency(int semitones) {
    // A4 is 57 semitones above C0.
    constexpr int kConcertA = 4 * kOctave + 9;
    return 440 * std::exp2(static_cast<float>(semitones - kConcertA) / kOctave);
}

std::vector<std::string_view> Words(const Track& track) {
    std::vector<std::string_view> words;
    for (int round = 0; round < track.repeat; ++round) {
        for (const std::string& line : track.notes) std::ranges::copy(Split(line, ' '), std::back_inserter(words));
    }
    return words;
}

}  // namespace

std::vector<Note> ReadNotes(const Track& track, std::string_view chords) {
    const std::vector<std::string_view> chordOfBar = Split(chords, ' ');
    std::vector<Note> notes;
    float beat = track.fromBar * kBeatsPerBar;
    float beats = 1;
    for (const std::string_view word : Words(track)) {
        if (word == "|") {
            // A bar line takes no time; it only checks that the beat is a multiple of four.
            if (std::fmod(beat, kBeatsPerBar) != 0) throw std::invalid_argument("a bar does not hold four beats");
            continue;
        }
        const std::vector<std::string_view> parts = Split(word, ':');
        // A length holds for the following words too, until another is given.
        if (parts.size() > 1) beats = std::stof(std::string(parts[1]));
        // The chords start over when the track outlasts them.
        const std::string_view chord = chordOfBar[static_cast<int>(beat / kBeatsPerBar) % chordOfBar.size()];
        // Notes joined by "+" start together; "x" has frequency 1, which leaves a tone's own pitch
        // unchanged.
        for (const std::string_view note : Split(parts[0], '+')) {
            if (note != "-")
                notes.push_back({beat, beats, note == "x" ? 1 : Frequency(Semitones(note, chord, track.octave))});
        }
        // Rests advance the beat too.
        beat += beats;
    }
    return notes;
}

}  // namespace muster::synth
