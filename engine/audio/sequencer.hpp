#pragma once
// Sequencer: short tunes written as notes by name, at a tempo, rendered by the Synth.
//
//   Sequencer tune(168);  // beats per minute
//   tune.Track(lead, "E5 G5 C6 G5 | A5:2 G5 E5 | F5 A5 C6 A5 | G5:3 -");
//   tune.Track(bass, "C3 G3 C3 G3 | A2 E3 A2 E3 | F2 C3 F2 C3 | G2 D3 G2 D3");
//   AudioClipRef menuLoop = tune.Build("menu loop");
//
// Choices:
// - Notation: tokens separated by spaces or line breaks. A token is a note name or '-' for a rest,
//   optionally followed by ":beats" (1 beat when left out; fractions such as ":0.5" allowed). '|' marks a
//   bar for the reader and counts for nothing. A bad token is logged and held as a rest of its length (one
//   beat if the length cannot be read either), so the other notes keep their time.
// - Note names: a letter A to G, then '#' or 'b' if any, then the octave 0 to 8; "C4" is middle C and
//   "A4" is 440 Hz, in equal temperament. For a noise instrument the note's frequency is the cutoff of
//   its low-pass (see Voice), so higher notes are brighter hisses.
// - Every track starts on beat 0 and all of them play together. A note sounds for its whole length,
//   release included, so the tune is silent where each note ends: tracks that end together loop without a
//   click at the seam.
// - The clip lasts as long as the longest track, closing rests included, so a loop comes round on the beat.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.hpp"

namespace engine {

// The sound every note of a track is made with.
struct Instrument {
    Wave wave = Wave::Triangle;
    Envelope envelope{.attack = 0.01f, .decay = 0.1f, .sustain = 0.7f, .release = 0.05f};
    float gain = 0.3f;
};

// Hz of a note name such as "C4", "F#5" or "Bb3"; nothing for a name that is not one.
std::optional<float> NoteFrequency(std::string_view name);

class Sequencer {
public:
    // A tempo that is not positive is logged and replaced by 120.
    explicit Sequencer(float beatsPerMinute);

    Sequencer& Track(const Instrument& instrument, std::string_view notes);

    float secondsPerBeat() const { return secondsPerBeat_; }
    float lengthInBeats() const { return lengthInBeats_; }
    // The notes placed so far, in the order written.
    const std::vector<Voice>& voices() const { return voices_; }

    AudioClipRef Build(std::string name, int sampleRate = kDefaultSampleRate) const;

private:
    float secondsPerBeat_;
    float lengthInBeats_ = 0;
    std::vector<Voice> voices_;
};

}  // namespace engine
