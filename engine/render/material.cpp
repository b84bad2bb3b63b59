/*
 * Reads typed values from a property block, where a missing name and a value of the other type
 * look the same to the caller.
 */
#include "engine/render/material.hpp"

namespace engine {

std::optional<Color> MaterialPropertyBlock::GetColor(const std::string& name) const {
    auto it = values_.find(name);
    // The type is checked first, as std::get throws on a mismatch.
    if (it == values_.end() || !std::holds_alternative<Color>(it->second)) return std::nullopt;
    return std::get<Color>(it->second);
}

std::optional<float> MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return std::nullopt;
    return std::get<float>(it->second);
}

}  // namespace engine
