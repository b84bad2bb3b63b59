#pragma once
// The Sumo sounds, made by the synthesizer once and kept for the run.
//
// Choices: the turbo is a short rising engine rev with a hiss, bright enough to stand out in a flurry of
// presses; the miss a low double buzz; the clash a metallic clank; the fall a long falling whistle, as in
// cartoons; the explosion a dark rumble under a noise burst. One-shots peak at about a third of full
// scale, so several at once stay clean.
#include "engine/audio/audio_clip.hpp"

namespace duo::sumo {

engine::AudioClipRef SonidoTurbo();
engine::AudioClipRef SonidoFallo();
engine::AudioClipRef SonidoChoque();
engine::AudioClipRef SonidoFuera();
engine::AudioClipRef SonidoExplosion();

}  // namespace duo::sumo
