/*
 * Finds a type's place by a linear search and keeps one entry per type; setting null empties the
 * place but leaves its entry for reuse.
 */
#include "engine/core/single_instance.hpp"

namespace engine {

Component* SingleInstances::Get(std::type_index type) const {
    for (const auto& [placeType, instance] : places_)
        if (placeType == type) return instance.get();
    return nullptr;
}

void SingleInstances::Set(std::type_index type, Component* instance) {
    for (auto& [placeType, held] : places_)
        if (placeType == type) {
            held = instance;
            return;
        }
    places_.emplace_back(type, instance);
}

}  // namespace engine
