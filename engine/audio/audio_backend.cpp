#include "engine/audio/audio_backend.hpp"

namespace engine {

PlaybackId AudioBackend::NextPlaybackId() {
    static PlaybackId last = 0;  // the main thread alone plays sounds
    return ++last;
}

}  // namespace engine
