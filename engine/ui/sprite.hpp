#pragma once
// Sprite: a picture drawn by code (icons, figures, patterns). Its painter draws in a box of
// aspect x 1 units centred on the origin (x from -aspect/2 to aspect/2, y from -0.5 to 0.5) through a
// SpritePainter, which offers the usual shapes; every colour it draws is multiplied by the tint.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/shape_geometry.hpp"

namespace engine {

class SpritePainter {
public:
    SpritePainter(DrawList& list, const Affine2& map, const Color& tint) : list_(list), map_(map), tint_(tint) {}

    void Circle(glm::vec2 center, float radius, const Color& color);
    void Ellipse(glm::vec2 center, glm::vec2 size, const Color& color);
    void Rect(glm::vec2 center, glm::vec2 size, const Color& color, float cornerRadius = 0);
    void Polygon(std::span<const glm::vec2> points, const Color& color);
    void Ring(glm::vec2 center, float radius, float thickness, const Color& color);
    void Line(std::span<const glm::vec2> points, float width, const Color& color, bool closed = false);
    // A vertical gradient rounded rectangle, bottom colour to top colour.
    void GradientRect(glm::vec2 center, glm::vec2 size, const Color& bottom, const Color& top, float cornerRadius = 0);

    DrawList& list() { return list_; }
    const Affine2& map() const { return map_; }

private:
    Affine2 At(glm::vec2 center) const;
    DrawList& list_;
    Affine2 map_;
    Color tint_;
};

class Sprite {
public:
    using Painter = std::function<void(SpritePainter&)>;

    Sprite(std::string name, float aspect, Painter painter)
        : name_(std::move(name)), aspect_(aspect), painter_(std::move(painter)) {}

    const std::string& name() const { return name_; }
    float aspect() const { return aspect_; }  // width / height
    // Draws the sprite stretched over the local rectangle [min, max] of `map`.
    void Draw(DrawList& list, const Affine2& map, glm::vec2 min, glm::vec2 max, const Color& tint) const;

private:
    std::string name_;
    float aspect_;
    Painter painter_;
};

using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef MakeSprite(std::string name, float aspect, Sprite::Painter painter) {
    return std::make_shared<Sprite>(std::move(name), aspect, std::move(painter));
}

}  // namespace engine
