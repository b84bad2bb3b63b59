/*
 * Turns the shapes a sprite's painter asks for into draw list geometry. Sprite::Draw builds the
 * map from the sprite's box to the target rectangle and passes a SpritePainter holding it to the
 * painter callback. The shape methods shift that map to their centre where they take one, multiply
 * the colour by the tint and append to the list.
 */
#include "engine/ui/sprite.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Affine2 SpritePainter::At(glm::vec2 center) const {
    Affine2 shift(1);
    shift[2] = glm::vec3(center, 1);
    return map_ * shift;
}

void SpritePainter::Circle(glm::vec2 center, float radius, const Color& color) { Ellipse(center, glm::vec2(2 * radius), color); }

void SpritePainter::Ellipse(glm::vec2 center, glm::vec2 size, const Color& color) {
    const Affine2 map = At(center);
    // The segment count follows half the width in screen pixels, not in box units, so it takes the
    // sprite's scale into account.
    DrawContour(list_, EllipseContour(size, SegmentsFor(size.x * 0.5f * PixelsPerUnit(map))), map,
                ShapeStyle{color * tint_});
}

void SpritePainter::Rect(glm::vec2 center, glm::vec2 size, const Color& color, float cornerRadius) {
    const Affine2 map = At(center);
    // A corner is a quarter of a circle, hence the division by 4; at least 2 segments remain for a
    // tiny radius.
    DrawContour(list_, RoundedRectContour(size, cornerRadius, std::max(2, SegmentsFor(cornerRadius * PixelsPerUnit(map)) / 4)),
                map, ShapeStyle{color * tint_});
}

void SpritePainter::GradientRect(glm::vec2 center, glm::vec2 size, const Color& bottom, const Color& top, float cornerRadius) {
    const Affine2 map = At(center);
    ShapeStyle style{bottom * tint_};
    style.gradient = true;
    style.gradientTop = top * tint_;
    DrawContour(list_, RoundedRectContour(size, cornerRadius, std::max(2, SegmentsFor(cornerRadius * PixelsPerUnit(map)) / 4)),
                map, style);
}

void SpritePainter::Polygon(std::span<const glm::vec2> points, const Color& color) {
    DrawContour(list_, points, map_, ShapeStyle{color * tint_});
}

void SpritePainter::Ring(glm::vec2 center, float radius, float thickness, const Color& color) {
    DrawRing(list_, glm::vec2(2 * radius), thickness, At(center), color * tint_);
}

void SpritePainter::Line(std::span<const glm::vec2> points, float width, const Color& color, bool closed) {
    // Points go to the screen first and the width is scaled separately, so a stretched sprite
    // keeps one line width throughout.
    std::vector<glm::vec2> screen(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) screen[i] = Apply(map_, points[i]);
    list_.AddPolyline(screen, width * PixelsPerUnit(map_), color * tint_, closed);
}

void Sprite::Draw(DrawList& list, const Affine2& map, glm::vec2 min, glm::vec2 max, const Color& tint) const {
    // The sprite's box (aspect x 1) is stretched over [min, max].
    const glm::vec2 size = max - min;
    const glm::vec2 center = (min + max) * 0.5f;
    Affine2 box(1);
    // With aspect 2 and a target 300 wide the scale is 150, so x from -1 to 1 covers all 300.
    box[0] = glm::vec3(size.x / aspect_, 0, 0);
    box[1] = glm::vec3(0, size.y, 0);
    box[2] = glm::vec3(center, 1);
    SpritePainter painter(list, map * box, tint);
    painter_(painter);
}

}  // namespace engine
