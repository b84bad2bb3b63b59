#pragma once
// SplashAnimFunctions: serves the splash animation, which calls PlaySound and GoToScene at the moments of
// its choosing. The splash sound plays on the component's own source, not through the audio manager, so
// the sound switch does not silence it.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class AudioSource;
}

namespace duo {

class SplashAnimFunctions : public engine::Component {
public:
    engine::AudioClipRef sound;
    std::string sceneToGo = "Game";
    engine::Ref<engine::AudioSource> AS;

    void PlaySound();
    void GoToScene();

protected:
    void Awake() override;
};

}  // namespace duo
