/*
 * Keeps playbacks as start times on a clock and works out from them, when asked, whether each is
 * over. Finished one-shots are dropped when Play or IsActive comes across them.
 */
#include "engine/audio/silent_audio_backend.hpp"

namespace engine {
namespace {
// Sums of virtual-clock steps drift by a few ulps; a clip of 15 frames must end on the 15th.
constexpr double kTolerance = 1e-9;
}  // namespace

PlaybackId SilentAudioBackend::Play(const AudioClipRef& clip, float /*volume*/, bool loop) {
    // One-shots that nobody asks about again are cleared here, so they do not pile up in the map.
    std::erase_if(playbacks_, [this](const auto& entry) { return Over(entry.second); });
    const PlaybackId id = NextPlaybackId();
    playbacks_[id] = {clip->length(), loop, clock_.realtime, std::nullopt};
    return id;
}

void SilentAudioBackend::Stop(PlaybackId id) { playbacks_.erase(id); }

void SilentAudioBackend::Pause(PlaybackId id) {
    auto found = playbacks_.find(id);
    if (found != playbacks_.end() && !Over(found->second) && !found->second.pausedAt)
        found->second.pausedAt = clock_.realtime;
}

void SilentAudioBackend::Resume(PlaybackId id) {
    auto found = playbacks_.find(id);
    if (found == playbacks_.end() || !found->second.pausedAt) return;
    // Moving the start by the length of the pause keeps the position. Started at 10, paused at 12
    // and resumed at 15, it now counts from 13, still 2 seconds in.
    found->second.startedAt += clock_.realtime - *found->second.pausedAt;
    found->second.pausedAt.reset();
}

bool SilentAudioBackend::IsActive(PlaybackId id) {
    auto found = playbacks_.find(id);
    if (found == playbacks_.end()) return false;
    if (!Over(found->second)) return true;
    playbacks_.erase(found);
    return false;
}

bool SilentAudioBackend::Over(const Playback& p) const {
    // While paused, time stands still at the moment of the pause, so a paused one-shot cannot run
    // out.
    const double now = p.pausedAt.value_or(clock_.realtime);
    return !p.loop && now - p.startedAt + kTolerance >= p.length;
}

}  // namespace engine
