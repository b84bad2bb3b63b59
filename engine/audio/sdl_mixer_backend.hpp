#pragma once
// SdlMixerBackend: plays sounds on the sound device through SDL_mixer, one mixer channel per playback,
// with its own volume and pause.
//
// Choices:
// - Only SDL's audio subsystem is initialised here (and quit again on close); the window belongs to the
//   platform layer. The device is asked for 44.1 kHz, 16-bit stereo with 1024-frame buffers (about 23 ms
//   of latency) and may settle on another rate or layout: clips are converted to whatever it took.
// - A clip is converted to the device's format the first time it plays and kept, keyed by the clip; the
//   converted copy is freed on a later play once nothing holds the clip any more.
// - Channels are made as needed: the mixer starts with 8 and doubles when all are busy. A playback keeps
//   its clip alive while its channel holds it.
// - Whether a channel is still sounding is asked of SDL_mixer (Mix_Playing, which takes the audio lock),
//   not learned from its channel-finished callback: that runs on the audio thread, and a late notice for
//   a channel that has since been given to a new sound would end the new sound. Asking needs no shared
//   state at all.
// - Volume maps linearly onto the mixer's 0 to 128.
// - SDL_mixer's channels are global, so only one backend can be open at a time; a second Open is refused.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
public:
    // Opens the default sound device; nothing, after one log line saying why, when it cannot.
    static std::unique_ptr<SdlMixerBackend> Open();
    ~SdlMixerBackend() override;

    PlaybackId Play(const AudioClipRef& clip, float volume, bool loop) override;
    void Stop(PlaybackId id) override;
    void Pause(PlaybackId id) override;
    void Resume(PlaybackId id) override;
    void SetVolume(PlaybackId id, float volume) override;
    bool IsActive(PlaybackId id) override;

    // How many clips have a converted copy (each made once, however often the clip plays).
    std::size_t cachedClipCount() const { return cache_.size(); }

private:
    struct DeviceFormat {
        int rate;
        std::uint16_t format;
        int channels;
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> pcm;  // the chunk plays from this memory, so it must outlive the chunk
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    struct Channel {
        PlaybackId id = 0;
        AudioClipRef clip;
    };

    explicit SdlMixerBackend(DeviceFormat device);
    Mix_Chunk* ChunkFor(const AudioClipRef& clip);
    // The channel playing `id`, or -1; frees the channel of a playback that has ended.
    int ChannelOf(PlaybackId id);
    int FreeChannel();

    static bool open_;
    DeviceFormat device_;
    std::unordered_map<const AudioClip*, Converted> cache_;
    std::vector<Channel> channels_;
};

}  // namespace engine
