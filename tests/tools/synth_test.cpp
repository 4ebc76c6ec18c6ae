/*
 * One test reads a short score into notes and checks their pitch and time; the other mixes each
 * music recipe and measures the samples.
 */
#include <gmock/gmock.h>

#include "engine/core/paths.h"
#include "synth/mixdown.h"
#include "synth/score.h"

namespace muster::synth {
namespace {

TEST(Synth, ReadsNamedNotesChordDegreesAndRests) {
    // A4 is 440 Hz. The second bar starts at beat 4 on the chord Am, whose degrees 1 and 3 in
    // octave 3 are A at 220 Hz and the C above it.
    const std::vector<Note> notes = ReadNotes({.notes = {"A4:2 - | 1+3:0.5"}, .octave = 3}, "C Am");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_FLOAT_EQ(notes[0].frequency, 440);
    EXPECT_FLOAT_EQ(notes[1].frequency, 220);
    EXPECT_NEAR(notes[2].frequency, 261.63f, 0.01f);
    EXPECT_EQ(notes[2].beat, 4);
    for (const char* bad : {"H4", "C", "C4:3 |"}) EXPECT_THROW(ReadNotes({.notes = {bad}}, "C"), std::invalid_argument);
}

TEST(SynthSoak, TheMusicLoopsAreLongAndNeitherClipNorClick) {
    const auto instruments = DataNode::Load(DataPath("sounds/instruments.json")).As<Instruments>();
    for (const auto& [name, recipe] : DataNode::Load(DataPath("sounds/recipes/music.json")).Members()) {
        const Stereo loop = Mixdown(recipe, instruments);
        EXPECT_GE(loop.size(), 30u * kSampleRate) << name;
        EXPECT_TRUE(
            std::ranges::all_of(loop, [](Vec2 frame) { return std::abs(frame.x) < 1 && std::abs(frame.y) < 1; }));
        // The last frame is followed by the first when the loop repeats, so a jump between them
        // would be heard as a click.
        EXPECT_LT(glm::distance(loop.back(), loop.front()), 0.02f) << name;
    }
}

}  // namespace
}  // namespace muster::synth
