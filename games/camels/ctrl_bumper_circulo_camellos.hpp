#pragma once
// Ctrl_BumperCirculoCamellos: a circular bumper. When a ball hits it, it plays its bump sound and its
// animator's "agrandar" pop; its surface sends the ball off faster than it came (camels_look.hpp).
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class Animator;
}

namespace duo {

class Ctrl_BumperCirculoCamellos : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::AudioClipRef audioCochque;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace duo
