#include "engine/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The half-plane "inside" of the screen line through a and b, on the side of `inside`.
HalfPlane Side(glm::vec2 a, glm::vec2 b, glm::vec2 inside) {
    glm::vec2 normal{b.y - a.y, a.x - b.x};
    if (glm::dot(normal, inside - a) > 0) normal = -normal;
    return {normal, glm::dot(normal, a)};
}

}  // namespace

void Image::DrawContent(DrawList& list, const Affine2& map, const Color& tint) const {
    glm::vec2 lo = rectMin(), hi = rectMax();
    if (!sprite) {
        ShapeStyle style{tint};
        DrawContour(list, RoundedRectContour(hi - lo, cornerRadius, std::max(2, SegmentsFor(cornerRadius) / 4)),
                    map * Affine2(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3((lo + hi) * 0.5f, 1)), style);
        return;
    }
    if (preserveAspect) {
        const glm::vec2 box = hi - lo;
        glm::vec2 fit = box;
        if (box.x / box.y > sprite->aspect())
            fit.x = box.y * sprite->aspect();
        else
            fit.y = box.x / sprite->aspect();
        const glm::vec2 center = (lo + hi) * 0.5f;
        lo = center - fit * 0.5f;
        hi = center + fit * 0.5f;
    }
    sprite->Draw(list, map, lo, hi, tint);
}

void Image::DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) {
    const Color tint = EffectiveColor(color, groupAlpha);
    if (tint.a <= 0) return;
    if (type == Type::Simple || fillAmount >= 1) {
        DrawContent(context.list, map, tint);
        return;
    }
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const glm::vec2 lo = rectMin(), hi = rectMax();
    const auto at = [&](float x, float y) { return Apply(map, {x, y}); };
    std::vector<HalfPlane> planes;
    if (fillMethod == FillMethod::Horizontal) {
        const float x = lo.x + (hi.x - lo.x) * amount;
        planes.push_back(Side(at(x, lo.y), at(x, hi.y), at(lo.x, lo.y)));
        context.list.SetClip(planes);
        DrawContent(context.list, map, tint);
    } else if (fillMethod == FillMethod::Vertical) {
        const float y = lo.y + (hi.y - lo.y) * amount;
        planes.push_back(Side(at(lo.x, y), at(hi.x, y), at(lo.x, lo.y)));
        context.list.SetClip(planes);
        DrawContent(context.list, map, tint);
    } else {
        // Clockwise from 12 o'clock. A sweep up to half a turn is one convex wedge; beyond, the right half
        // plus a second wedge for the rest.
        const glm::vec2 c = (lo + hi) * 0.5f;
        const float reach = glm::length(hi - lo);
        const auto dir = [&](float turns) {
            const float a = std::numbers::pi_v<float> * (0.5f - 2 * turns);
            return c + glm::vec2(std::cos(a), std::sin(a)) * reach;
        };
        const auto wedge = [&](float from, float to) {
            const glm::vec2 mid = dir((from + to) * 0.5f);
            planes = {Side(at(c.x, c.y), at(dir(from).x, dir(from).y), at(mid.x, mid.y)),
                      Side(at(c.x, c.y), at(dir(to).x, dir(to).y), at(mid.x, mid.y))};
            context.list.SetClip(planes);
            DrawContent(context.list, map, tint);
        };
        if (amount <= 0.5f) {
            wedge(0, amount);
        } else {
            wedge(0, 0.5f);
            // A sliver of overlap hides the seam between the halves (and keeps the second wedge under
            // half a turn, as a wedge of two half-planes must be).
            wedge(0.498f, std::min(amount, 0.996f));
        }
    }
    context.list.ClearClip();
}

}  // namespace engine
