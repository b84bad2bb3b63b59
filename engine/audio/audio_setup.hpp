#pragma once
// Installs the engine's audio backend, the one service every AudioSource plays through.
#include "engine/audio/audio_backend.hpp"

namespace engine {

class Engine;

// SDL_mixer on the default sound device, or the silent backend when `silent` is set or no device can be
// opened (one log line says why): the game never fails for lack of sound. Installing again replaces the
// backend, and the old one's sounds end. Answers the backend installed.
AudioBackend& InstallAudio(Engine& engine, bool silent);

// The current engine's backend; when none was installed (a bare unit test), the silent one is, now.
AudioBackend& CurrentAudioBackend();

}  // namespace engine
