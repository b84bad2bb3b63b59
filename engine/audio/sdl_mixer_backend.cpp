/*
 * Plays clips on SDL_mixer channels. Open starts the device and records the format it really took;
 * Play gets a converted copy of the clip from ChunkFor and a channel from FreeChannel, then notes
 * the id and clip in channels_, whose index is the mixer's channel number. The calls that take an
 * id find their channel through ChannelOf, which also clears the slot of a sound that has ended,
 * so finished playbacks are noticed only when somebody asks or needs a channel.
 */
#include "engine/audio/sdl_mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int kRequestedRate = 44100;
constexpr int kRequestedChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixerChannels = 8;

// A volume of 0.5 becomes 64 of 128; the clamp keeps other values within the mixer's range.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool SdlMixerBackend::open_ = false;

void SdlMixerBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    if (open_) {
        Log::Warn("Audio: a sound device is open already; this one stays silent");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("Audio: no sound device (", SDL_GetError(), "); the game runs silent");
        return nullptr;
    }
    if (Mix_OpenAudio(kRequestedRate, MIX_DEFAULT_FORMAT, kRequestedChannels, kBufferFrames) != 0) {
        // The audio subsystem stays up until SDL_Quit: shutting it down here waits on the audio thread
        // for about a tenth of a second, all of it on the way to the first frame.
        Log::Warn("Audio: the sound device cannot open (", Mix_GetError(), "); the game runs silent");
        return nullptr;
    }
    // The device may differ from the request, and ChunkFor converts to these values, so they are
    // read back from the mixer.
    DeviceFormat device{};
    Mix_QuerySpec(&device.rate, &device.format, &device.channels);
    Log::Info("Audio: SDL_mixer on the '", SDL_GetCurrentAudioDriver(), "' driver, ", device.rate, " Hz, ",
              device.channels, " channels");
    // The constructor is private, out of std::make_unique's reach.
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(device));
}

SdlMixerBackend::SdlMixerBackend(DeviceFormat device) : device_(device) {
    open_ = true;
    // Sized by the count the mixer answers with, so that every slot has a real channel behind it.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialMixerChannels)));
}

SdlMixerBackend::~SdlMixerBackend() {
    // Halting every channel comes first: after it the mixer reads no chunk, and cache_ can free
    // the sample memory.
    Mix_HaltChannel(-1);
    channels_.clear();
    cache_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

PlaybackId SdlMixerBackend::Play(const AudioClipRef& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) return 0;
    // Set before playing, so the sound does not start at the volume left by the channel's previous
    // user.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warn("Audio: '", clip->name(), "' cannot play (", Mix_GetError(), ")");
        return 0;
    }
    const PlaybackId id = NextPlaybackId();
    // Holding the clip here protects more than the clip: ChunkFor drops the copies of expired
    // clips, and without this reference it could free memory the mixer is still reading.
    channels_[static_cast<std::size_t>(channel)] = {id, clip};
    return id;
}

void SdlMixerBackend::Stop(PlaybackId id) {
    const int channel = ChannelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)] = {};
}

void SdlMixerBackend::Pause(PlaybackId id) {
    if (const int channel = ChannelOf(id); channel >= 0) Mix_Pause(channel);
}

void SdlMixerBackend::Resume(PlaybackId id) {
    if (const int channel = ChannelOf(id); channel >= 0) Mix_Resume(channel);
}

void SdlMixerBackend::SetVolume(PlaybackId id, float volume) {
    if (const int channel = ChannelOf(id); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerBackend::IsActive(PlaybackId id) { return ChannelOf(id) >= 0; }

int SdlMixerBackend::ChannelOf(PlaybackId id) {
    if (id == 0) return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id != id) continue;
        const int channel = static_cast<int>(i);
        // Mix_Playing also counts a paused channel as playing, so a paused sound keeps its channel
        // and stays active.
        if (Mix_Playing(channel)) return channel;
        channels_[i] = {};
        return -1;
    }
    return -1;
}

int SdlMixerBackend::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id == 0 || !Mix_Playing(static_cast<int>(i))) {
            // Clearing the slot lets go of the ended sound's clip, and its old id no longer
            // matches anything.
            channels_[i] = {};
            return static_cast<int>(i);
        }
    }
    const std::size_t first = channels_.size();
    // Growing from 8 to 16 makes channel 8 the first new one. If the mixer adds none, the size
    // stays the same and the answer is -1, which Play turns into 0.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))));
    if (channels_.size() > first) return static_cast<int>(first);
    Log::Warn("Audio: no more mixer channels (", Mix_GetError(), ")");
    return -1;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClipRef& clip) {
    // A clip's address can be reused by a newer clip once the old one is gone, so expired copies go first.
    std::erase_if(cache_, [](const auto& entry) { return entry.second.clip.expired(); });
    if (auto found = cache_.find(clip.get()); found != cache_.end()) return found->second.chunk.get();

    const std::vector<float>& samples = clip->samples();
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, clip->sampleRate(), device_.format, device_.channels, device_.rate);
    std::vector<std::uint8_t> pcm;
    if (stream && SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
        // Cut to the bytes really delivered; an error gives a negative count, which leaves pcm
        // empty and so no chunk.
        pcm.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    if (stream) SDL_FreeAudioStream(stream);
    // Mix_QuickLoad_RAW does not copy: the chunk points into pcm's buffer.
    Mix_Chunk* chunk = pcm.empty() ? nullptr : Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()));
    if (!chunk) {
        Log::Warn("Audio: '", clip->name(), "' cannot be converted for the sound device (", SDL_GetError(), ")");
        return nullptr;
    }
    // Moving the vector hands over its buffer without relocating it, so the chunk's pointer stays
    // valid inside the cache.
    cache_.emplace(clip.get(), Converted{clip, std::move(pcm), std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)});
    return chunk;
}

}  // namespace engine
