/*
 * Turns note text into timed voices and renders them through a Synth. Track walks the text token
 * by token, moving a beat cursor and adding a voice for each readable note, while rests and bad
 * tokens only move the cursor. Each call starts its cursor at 0 and appends to the shared voice
 * list, so tracks overlap, and the longest one sets the length that Build passes on as a minimum.
 */
#include "engine/audio/sequencer.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr float kFallbackTempo = 120;
constexpr std::string_view kSpaces = " \t\r\n";

// Semitones of a natural note above C.
std::optional<int> NaturalSemitone(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return std::nullopt;
    }
}

// The number must fill the whole text, so "2x" and an empty length are refused. from_chars also
// reads "inf" and "nan", hence the finite check.
std::optional<float> ParseBeats(std::string_view text) {
    float beats = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), beats);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(beats) || beats <= 0)
        return std::nullopt;
    return beats;
}

}  // namespace

std::optional<float> NoteFrequency(std::string_view name) {
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    std::optional<int> semitone = NaturalSemitone(name[0]);
    if (!semitone) return std::nullopt;
    if (name.size() == 3) {
        if (name[1] == '#')
            ++*semitone;
        else if (name[1] == 'b')
            --*semitone;
        else
            return std::nullopt;
    }
    // For a two-character name such as "C#" the last character is the accidental, so it fails here
    // as an octave.
    const char octave = name.back();
    if (octave < '0' || octave > '8') return std::nullopt;
    // "Bb3" gives 12 * 4 + 10 = 58, 11 semitones below A4, so 440 * 2^(-11/12) = 233.08 Hz. "Cb4"
    // gives 59, the same note as "B3", since a flat may cross the octave.
    const int midi = 12 * (octave - '0' + 1) + *semitone;  // A4 is MIDI note 69
    return static_cast<float>(440.0 * std::exp2((midi - 69) / 12.0));
}

Sequencer::Sequencer(float beatsPerMinute) {
    if (!(std::isfinite(beatsPerMinute) && beatsPerMinute > 0)) {
        Log::Warn("Sequencer: tempo ", beatsPerMinute, " is not positive; using ", kFallbackTempo);
        beatsPerMinute = kFallbackTempo;
    }
    secondsPerBeat_ = 60 / beatsPerMinute;
}

Sequencer& Sequencer::Track(const Instrument& instrument, std::string_view notes) {
    double beat = 0;  // double, so long tracks place their last notes on the beat
    std::size_t at = 0;
    while (at < notes.size()) {
        const std::size_t start = notes.find_first_not_of(kSpaces, at);
        if (start == std::string_view::npos) break;
        // The last token has no space after it, so npos is cut down to the end of the text.
        const std::size_t end = std::min(notes.find_first_of(kSpaces, start), notes.size());
        const std::string_view token = notes.substr(start, end - start);
        // The cursor moves on before the bar check, otherwise a "|" would be read again forever.
        at = end;
        if (token == "|") continue;

        const std::size_t colon = token.find(':');
        const std::string_view pitch = token.substr(0, colon);
        const std::optional<float> beats =
            colon == std::string_view::npos ? std::optional<float>(1) : ParseBeats(token.substr(colon + 1));
        const std::optional<float> hz = pitch == "-" ? std::nullopt : NoteFrequency(pitch);
        if (!beats || (pitch != "-" && !hz)) Log::Warn("Sequencer: '", token, "' is not a note; held as a rest");
        // "X9:2" has a length but no pitch and rests for 2 beats; "E4:oops" has a pitch but no
        // length and rests for 1.
        const double length = beats.value_or(1);
        if (hz && beats)
            voices_.push_back(Voice::Tone(instrument.wave, *hz, static_cast<float>(length * secondsPerBeat_))
                                  .Gain(instrument.gain)
                                  .Shape(instrument.envelope)
                                  .At(static_cast<float>(beat * secondsPerBeat_)));
        beat += length;
    }
    // Taken from the cursor, not from the last voice, so that closing rests count.
    lengthInBeats_ = std::max(lengthInBeats_, static_cast<float>(beat));
    return *this;
}

AudioClipRef Sequencer::Build(std::string name, int sampleRate) const {
    Synth synth(std::move(name), sampleRate);
    for (const Voice& v : voices_) synth.Add(v);
    return synth.MinimumLength(lengthInBeats_ * secondsPerBeat_).Build();
}

}  // namespace engine
