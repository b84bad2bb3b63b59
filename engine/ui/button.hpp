#pragma once
// Button: calls onClick when a finger goes down and comes up on it. onPress and onRelease mark the finger
// going down on it and coming up (anywhere). A button that is not interactable, or sits in a
// non-interactable CanvasGroup, ignores touches. The target graphic shows the state by its tint: normal,
// pressed, or disabled.
#include <functional>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

class Graphic;

class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // defaults to a Graphic on the same object
    Color normalColor = Color::White();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.6f, 0.6f, 0.6f, 0.5f);

    std::vector<std::function<void()>> onClick;
    std::vector<std::function<void()>> onPress;
    std::vector<std::function<void()>> onRelease;

    void AddListener(std::function<void()> action) { onClick.push_back(std::move(action)); }
    // Interactable, and every CanvasGroup above lets it be.
    bool IsInteractable() const;
    bool pressed() const { return pressCount_ > 0; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static void Call(const std::vector<std::function<void()>>& actions);
    int pressCount_ = 0;
};

}  // namespace engine
