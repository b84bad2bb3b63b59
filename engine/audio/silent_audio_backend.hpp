#pragma once
// SilentAudioBackend: plays nothing, but keeps every playback's state on the engine's real-time clock as
// a sound device would: a one-shot is over once its clip's length has passed, a loop goes on until
// stopped, and a paused playback holds its position. Used where there is no sound device, when sound is
// switched off at start-up, and in tests, so that code waiting for a sound to end behaves as on a phone.
//
// The state is worked out when asked, from the clock, so it needs no frame hook. The clock only moves
// between frames, so a sound started and queried within one frame has not advanced.
#include <optional>
#include <unordered_map>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/time.hpp"

namespace engine {

class SilentAudioBackend final : public AudioBackend {
public:
    explicit SilentAudioBackend(const Clock& clock) : clock_(clock) {}

    PlaybackId Play(const AudioClipRef& clip, float volume, bool loop) override;
    void Stop(PlaybackId id) override;
    void Pause(PlaybackId id) override;
    void Resume(PlaybackId id) override;
    void SetVolume(PlaybackId, float) override {}
    bool IsActive(PlaybackId id) override;

private:
    struct Playback {
        double length;
        bool loop;
        double startedAt;                // real time the clip would have started at, pauses left out
        std::optional<double> pausedAt;  // real time of the pause
    };

    bool Over(const Playback& playback) const;

    const Clock& clock_;
    std::unordered_map<PlaybackId, Playback> playbacks_;
};

}  // namespace engine
