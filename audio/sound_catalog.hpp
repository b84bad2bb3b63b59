#pragma once
// SoundCatalog: the sounds the application's screens share, made with the synthesizer the first time each
// is asked for and kept for the rest of the run (the same clip every time).
//
// Choices:
// - Splash() is the chime of the splash screen, the logo shown at start-up.
// - Loudness: one-shots peak at about a third to a half of full scale, so a few at once stay clean; the
//   menu loop sits lower, under the buttons' clicks.
// - The countdown's ticks and its "go" are one family: a plain A5 tick, then a bright A chord an octave up.
// - The champion's fanfare is the match fanfare's big sister: the same brass, climbing two octaves to a long
//   held chord.
// - The menu loop is 8 bars of 4/4 at 168 beats a minute (about 11.4 s) over C, Am, F and G. Its notes all
//   end inside the loop and it starts from silence, so it comes round without a click.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class SoundCatalog {
public:
    static engine::AudioClipRef ButtonClick();
    static engine::AudioClipRef CountdownTick();
    static engine::AudioClipRef CountdownGo();
    static engine::AudioClipRef MatchFanfare();
    static engine::AudioClipRef ChampionFanfare();
    static engine::AudioClipRef MenuLoop();
    static engine::AudioClipRef Splash();
    static engine::AudioClipRef SwordSwoosh();
};

}  // namespace duo
