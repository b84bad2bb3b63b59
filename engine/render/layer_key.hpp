#pragma once
// LayerKey: everything a cached layer's picture depends on, word for word, so that the layer is drawn
// again exactly when one of them changes (a moved object, another colour, another screen size) and
// copied from its texture otherwise.
#include <bit>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"

namespace engine {

class LayerKey {
public:
    void Add(std::uint64_t value) {
        words_.push_back(static_cast<std::uint32_t>(value));
        words_.push_back(static_cast<std::uint32_t>(value >> 32));
    }
    void Add(int value) { words_.push_back(static_cast<std::uint32_t>(value)); }
    void Add(bool value) { words_.push_back(value ? 1u : 0u); }
    void Add(float value) { words_.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Add(glm::vec2 v) { Add(v.x), Add(v.y); }
    void Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
    void Add(const glm::mat4& m) {
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row) Add(m[column][row]);
    }

    void Clear() { words_.clear(); }
    bool operator==(const LayerKey&) const = default;

private:
    std::vector<std::uint32_t> words_;
};

}  // namespace engine
