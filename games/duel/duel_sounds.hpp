#pragma once
// The duel's sounds, made with the synthesizer the first time each is asked for and kept for the run.
//
// Choices:
// - Fondo: a slow loop in A minor, a plucked bass walking under a lonely whistled tune, quiet (the match
//   plays it at 0.3) so the word blips stand out.
// - Palabra: a radio blip, two short bright beeps; every word gets the same one, the signal included, so
//   the ear cannot tell them apart either.
// - Tiro: a gunshot, a sharp crack of noise over a low thump, with a short tail.
// - Falta: a buzzer, two low square tones, unmistakably wrong.
// - Mareo: little birds circling a dizzy head, three rising chirps in a bar, looped.
// Every clip peaks well under full scale.
#include "engine/audio/audio_clip.hpp"

namespace duo::duel {

engine::AudioClipRef SonidoFondo();
engine::AudioClipRef SonidoPalabra();
engine::AudioClipRef SonidoTiro();
engine::AudioClipRef SonidoFalta();
engine::AudioClipRef SonidoMareo();

}  // namespace duo::duel
