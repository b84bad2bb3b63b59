#pragma once
// AudioBackend: where sources' sounds go, one service per engine (see audio_setup.hpp). Each Play starts
// one playback, named by an id that no backend of this process ever hands out again, so a stale id
// (a source's sound that ended long ago, or one from a backend since replaced) can never reach a newer
// sound. Calls with an id that is unknown or over are ignored.
//
// Playbacks run in real time, unaffected by the engine's time scale. The clip given to Play must not be
// empty; AudioSource checks that before it calls.
#include <cstdint>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/frame_system.hpp"

namespace engine {

using PlaybackId = std::uint64_t;

class AudioBackend : public EngineService {
public:
    // Plays from the start at `volume` (0 to 1); a loop repeats until stopped. Answers 0 if it cannot play.
    virtual PlaybackId Play(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void Stop(PlaybackId id) = 0;
    // A paused playback holds its position until resumed.
    virtual void Pause(PlaybackId id) = 0;
    virtual void Resume(PlaybackId id) = 0;
    virtual void SetVolume(PlaybackId id, float volume) = 0;
    // Not stopped and not at its end: sounding, or paused.
    virtual bool IsActive(PlaybackId id) = 0;

protected:
    static PlaybackId NextPlaybackId();
};

}  // namespace engine
