/*
 * Maps points between surface and logical screen with one scale and offset, flipping y each way.
 */
#include "engine/render/letterbox.hpp"

#include <algorithm>

#include "engine/core/screen.hpp"

namespace engine {

Letterbox Letterbox::Fit(glm::vec2 surfaceSize) {
    const float scale = std::min(surfaceSize.x / kScreenWidth, surfaceSize.y / kScreenHeight);
    // An empty surface keeps the default scale of 1, so ToLogical has no zero to divide by.
    if (scale <= 0) return {};
    // A 1080 x 2120 surface gives scale 1 and offset (0, 100).
    return {scale, (surfaceSize - glm::vec2(kScreenWidth, kScreenHeight) * scale) * 0.5f};
}

glm::vec2 Letterbox::ToLogical(glm::vec2 surfacePoint) const {
    const glm::vec2 p = (surfacePoint - offset) / scale;
    return {std::clamp(p.x, 0.0f, kScreenWidth), std::clamp(kScreenHeight - p.y, 0.0f, kScreenHeight)};
}

glm::vec2 Letterbox::ToSurface(glm::vec2 logical) const {
    return offset + glm::vec2(logical.x, kScreenHeight - logical.y) * scale;
}

}  // namespace engine
