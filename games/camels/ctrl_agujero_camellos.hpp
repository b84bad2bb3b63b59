#pragma once
// Ctrl_AgujeroCamellos: a scoring hole, on the object of its trigger circle (tagged kTag). A ball whose
// centre comes over the hole drops in and, once it has sunk, scores `puntos` for its camel.
//
// Choices:
// - Points below 0 are logged and taken as 0: a camel never walks back, and points that took some away
//   would hold it still until its player had made them up.
// - Celebrar replays the hole's burst where a ball has just scored.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_AgujeroCamellos : public engine::Component {
public:
    static constexpr const char* kTag = "agujero_camellos";

    int puntos = 1;
    engine::Ref<engine::GameObject> goEfecto;  // replayed by Celebrar

    void Celebrar();

protected:
    void Awake() override;
};

}  // namespace duo
