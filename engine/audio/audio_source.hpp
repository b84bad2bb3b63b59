#pragma once
// AudioSource: plays a clip from a game object, in real time: the engine's time scale does not touch it,
// so a sound started before a pause (time scale 0) plays on.
//
// Choices:
// - Nothing plays by itself: a source sounds only after Play().
// - `clip` and `loop` are read by Play(), so a change takes effect on the next Play; a volume change
//   applies at once.
// - Play() starts from the beginning, ending whatever the source was playing or holding paused.
// - Pause() holds a playing sound and UnPause() carries on from there; otherwise both do nothing.
//   isPlaying() is false while paused and once a one-shot has ended; isPaused() tells the two apart.
// - Disabling the source, deactivating its object or destroying either ends the sound, a paused one too;
//   enabling it again does not bring the sound back.
// - Play() is logged and ignored on a source that is disabled or whose object is inactive, and when the
//   clip is missing or empty.
// - The sound goes to the engine's audio backend (see audio_setup.hpp); when none was installed, the
//   silent one is.
#include "engine/audio/audio_backend.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;

    ~AudioSource() override;

    float volume() const { return volume_; }
    // 0 to 1; a value outside is clamped and one that is not a number counts as 0.
    void SetVolume(float volume);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;

protected:
    void OnDisable() override;

private:
    // The backend that holds this source's playback, if there is one.
    AudioBackend* Backend() const;
    bool Active() const;

    float volume_ = 1;
    PlaybackId playback_ = 0;
    bool paused_ = false;
};

}  // namespace engine
