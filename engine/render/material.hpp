#pragma once
// Materials and per-renderer property blocks. The properties the games use:
//   "_BaseColor"   colour  - the surface colour (multiplies the renderer's own colour)
//   "_EmissionMap" colour  - light the surface gives off, added on top (black = none)
//   "_alpha"       float   - opacity, multiplied in
// A property set in a renderer's block wins over the same property of its material, so several renderers
// can share one material and still differ. Swapping `Renderer::material` swaps the shared values.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/color.hpp"

namespace engine {

struct Material {
    std::string name;
    Color baseColor = Color::White();
    Color emission = Color::Black();
    float alpha = 1;
};
using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef MakeMaterial(std::string name, Color baseColor, Color emission = Color::Black()) {
    return std::make_shared<Material>(Material{std::move(name), baseColor, emission, 1});
}

class MaterialPropertyBlock {
public:
    void SetColor(const std::string& name, const Color& value) { values_[name] = value; }
    void SetFloat(const std::string& name, float value) { values_[name] = value; }
    std::optional<Color> GetColor(const std::string& name) const;
    std::optional<float> GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const { return values_.count(name) > 0; }
    bool empty() const { return values_.empty(); }
    void Clear() { values_.clear(); }

private:
    std::map<std::string, std::variant<float, Color>> values_;
};

}  // namespace engine
