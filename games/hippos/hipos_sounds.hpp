#pragma once
// The game's own sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Comer: a short swish as the head lunges, then the chomp (a low thud with a click) timed to the jaw
//   snapping shut 0.3 s in; quiet, as two hippos bite up to twice a second each.
// - Puntos1: a bright blip for a ball worth 1; Puntos2: two rising notes for a ball worth 2; PuntosN: a
//   falling buzz for a black ball.
// - Cancion: a bouncy loop in F major, a marimba-like lead over a plucked bass and a shaker, soft enough
//   to sit under the chomps.
// Every clip peaks well under full scale, so sounds that come together do not clip.
#include "engine/audio/audio_clip.hpp"

namespace duo {

class HiposSounds {
public:
    static engine::AudioClipRef Comer();
    static engine::AudioClipRef Puntos1();
    static engine::AudioClipRef Puntos2();
    static engine::AudioClipRef PuntosN();
    static engine::AudioClipRef Cancion();
};

}  // namespace duo
