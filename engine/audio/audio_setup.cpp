#include "engine/audio/audio_setup.hpp"

#include "engine/audio/sdl_mixer_backend.hpp"
#include "engine/audio/silent_audio_backend.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

AudioBackend& InstallAudio(Engine& engine, bool silent) {
    // The silent backend replaces the old one first: SDL_mixer's device is one for the whole process, so an
    // old SDL_mixer backend must close before a new one can open.
    AudioBackend& quiet = engine.Provide<AudioBackend>(std::make_unique<SilentAudioBackend>(engine.clock()));
    if (silent) {
        Log::Info("Audio: sound output is off; the game runs silent");
        return quiet;
    }
    if (std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open())
        return engine.Provide<AudioBackend>(std::move(device));
    return quiet;
}

AudioBackend& CurrentAudioBackend() {
    Engine& engine = Engine::Current();
    if (AudioBackend* backend = engine.FindService<AudioBackend>()) return *backend;
    return engine.Provide<AudioBackend>(std::make_unique<SilentAudioBackend>(engine.clock()));
}

}  // namespace engine
