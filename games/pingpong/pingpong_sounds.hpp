#pragma once
// The sounds of Ping-pong, made with the synthesizer once and kept for the run.
// - Golpe: the ball off the blade, a hollow wooden "tock" with a short click on top.
// - Bote: the ball on the table, higher, shorter and softer than a stroke, so the two read apart.
// - Dash: the paddle's swing, a quick airy swish that stays under the stroke it may lead to.
// One-shots peak at about a third of full scale, like the application's shared sounds.
#include "engine/audio/audio_clip.hpp"

namespace duo::pingpong {

engine::AudioClipRef SonidoGolpe();
engine::AudioClipRef SonidoBote();
engine::AudioClipRef SonidoDash();

}  // namespace duo::pingpong
