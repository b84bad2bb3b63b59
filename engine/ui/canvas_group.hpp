#pragma once
// CanvasGroup: opacity and interactivity for everything under its object. Groups nest by multiplying
// their alpha; a non-interactable group makes its buttons ignore touches; a group that does not block
// raycasts lets touches pass through to what lies behind.
#include "engine/core/component.hpp"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
