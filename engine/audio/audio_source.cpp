/*
 * Turns a source's calls into calls on the engine's audio backend, keeping just the id of its
 * latest playback and a paused flag. Play ends the old playback and stores the new id; the other
 * calls reach the backend through Backend(), which gives null while no id is held. Stop resets
 * both fields, and disabling and destruction go through it.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_setup.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {

// OnDisable ends the sound of a source that ran; this catches one played by a scene builder and destroyed
// before it ever awoke.
AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) {
    // NaN is caught first because std::clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (AudioBackend* backend = Backend()) backend->SetVolume(playback_, volume_);
}

void AudioSource::Play() {
    if (!IsAlive() || !enabled() || !gameObject().activeInHierarchy()) {
        Log::Warn("AudioSource on '", gameObject().name(), "': cannot play while disabled or inactive");
        return;
    }
    if (!clip || clip->samples().empty()) {
        Log::Warn("AudioSource on '", gameObject().name(), "': no clip to play");
        return;
    }
    Stop();
    playback_ = CurrentAudioBackend().Play(clip, volume_, loop);
}

void AudioSource::Stop() {
    if (AudioBackend* backend = Backend()) backend->Stop(playback_);
    playback_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    // isPlaying() is true only when Backend() is not null, so the call below needs no check.
    if (!isPlaying()) return;
    Backend()->Pause(playback_);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!isPaused()) return;
    Backend()->Resume(playback_);
    paused_ = false;
}

bool AudioSource::isPlaying() const { return !paused_ && Active(); }

bool AudioSource::isPaused() const { return paused_ && Active(); }

void AudioSource::OnDisable() { Stop(); }

AudioBackend* AudioSource::Backend() const {
    if (playback_ == 0 || !Engine::HasCurrent()) return nullptr;
    return Engine::Current().FindService<AudioBackend>();
}

bool AudioSource::Active() const {
    AudioBackend* backend = Backend();
    return backend && backend->IsActive(playback_);
}

}  // namespace engine
