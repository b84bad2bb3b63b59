#pragma once
// The sound of Magic box, made with the synthesizer: audioMov, a tile sliding into the hole: a short
// brushed hiss that darkens as the tile travels, ending in a soft wooden knock (about 0.3 s, the move's
// length). It peaks well below full scale, since the board plays it at half volume and two boards may
// move at once.
#include "engine/audio/audio_clip.hpp"

namespace duo {

engine::AudioClipRef SonidoMovimiento();

}  // namespace duo
