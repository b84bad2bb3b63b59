#pragma once
// Letterbox: how the logical portrait screen (1080 x 1920, y up) sits in a real surface of any size (y
// down, as windows and touch screens count): scaled as large as fits, centred, with bars on the spare
// sides. Drawing and input both go through it, so a touch lands where the picture is.
#include <glm/glm.hpp>

namespace engine {

struct Letterbox {
    float scale = 1;            // surface units per logical pixel
    glm::vec2 offset{0, 0};     // of the logical screen's top-left corner in the surface

    static Letterbox Fit(glm::vec2 surfaceSize);
    // A surface point (y down) to logical pixels (y up), clamped into the screen.
    glm::vec2 ToLogical(glm::vec2 surfacePoint) const;
    // Logical pixels (y up) to a surface point (y down).
    glm::vec2 ToSurface(glm::vec2 logical) const;
};

}  // namespace engine
