#include "engine/render/finger_rings.hpp"

#include <vector>

#include "engine/core/engine.hpp"
#include "engine/input/virtual_fingers.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shape_geometry.hpp"

namespace engine {
namespace {

// From the outside in: a dark line, a white one, the colour, white and dark again, 2 px each but the
// colour, so the ring reads on dark tables, light panels and a mallet of its own colour alike.
constexpr Color kDark{0.02f, 0.03f, 0.06f, 0.65f};
constexpr Color kLight{1, 1, 1, 0.95f};
constexpr float kLine = 2;
constexpr float kRingWidth = 10;
constexpr float kFillAlpha = 0.4f;
constexpr float kSymbolSize = 19;  // from the middle to a corner

std::vector<glm::vec2> SymbolContour(FingerSymbol symbol) {
    const float s = kSymbolSize;
    if (symbol == FingerSymbol::Triangle) return {{0, s}, {-s * 0.87f, -s * 0.5f}, {s * 0.87f, -s * 0.5f}};
    const float h = s * 0.75f;
    return {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
}

// Centred on `centre`, turned half a turn for the top player.
Affine2 Placement(glm::vec2 centre, bool turned) {
    const float facing = turned ? -1.0f : 1.0f;
    return Affine2(glm::vec3(facing, 0, 0), glm::vec3(0, facing, 0), glm::vec3(centre, 1));
}

}  // namespace

FingerRings::FingerRings(Engine& engine, std::array<FingerLook, 2> looks) : engine_(engine), looks_(looks) {
    engine_.Service<RenderRegistry>().Add(static_cast<ScreenLayer&>(*this));
}

FingerRings::~FingerRings() { engine_.Service<RenderRegistry>().Remove(static_cast<ScreenLayer&>(*this)); }

void FingerRings::DrawLayer(RenderContext& context) {
    const VirtualFingers* fingers = engine_.FindService<VirtualFingers>();
    if (!fingers) return;
    const double now = engine_.clock().realtime;
    for (ScreenHalf half : {ScreenHalf::Bottom, ScreenHalf::Top}) {
        const VirtualFinger& finger = fingers->finger(half);
        if (!finger.Visible(now)) continue;
        const FingerLook& look = looks_[static_cast<std::size_t>(half)];
        const Affine2 map = Placement(finger.position(), half == ScreenHalf::Top);
        const float radius = finger.pressed() ? kPressedRadius : kRadius;
        const glm::vec2 size(radius * 2);

        const float width = kRingWidth + 4 * kLine;
        if (finger.pressed()) {
            const std::vector<glm::vec2> disc = EllipseContour(size - glm::vec2(2 * width), SegmentsFor(radius));
            DrawContour(context.list, disc, map, {.fill = look.color.WithAlpha(kFillAlpha)});
        }
        DrawRing(context.list, size, width, map, kDark);
        DrawRing(context.list, size - glm::vec2(2 * kLine), width - 2 * kLine, map, kLight);
        DrawRing(context.list, size - glm::vec2(4 * kLine), kRingWidth, map, look.color);
        DrawContour(context.list, SymbolContour(look.symbol), map,
                    {.fill = look.color, .outlineWidth = kLine * 1.5f, .outlineColor = kLight});
    }
}

}  // namespace engine
