#pragma once
// UIEventSystem: routes this frame's touches to the UI, each finger on its own, so two players can hold
// two buttons at once. A finger going down picks the topmost raycast target under it (across canvases,
// in draw order; groups that do not block raycasts are skipped) and the nearest PointerHandler on that
// object or its parents keeps the finger until it is lifted. A target without a handler absorbs the
// touch: windows block what lies behind them.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/frame_system.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/pointer_events.hpp"

namespace engine {

class Component;
class Engine;
class Graphic;

class UIEventSystem : public EngineService, public FrameSystem {
public:
    explicit UIEventSystem(Engine& engine);
    ~UIEventSystem() override;

    void RouteInput() override;
    // The topmost raycast target under a screen point, or null.
    Graphic* Raycast(glm::vec2 screen) const;
    // The handler that a touch on `graphic` goes to, or null.
    static Component* HandlerFor(Graphic* graphic);

private:
    struct Press {
        int finger;
        Ref<Component> handler;
        glm::vec2 pressPosition;
        glm::vec2 lastPosition;
        bool dragging = false;
    };
    static PointerHandler* AsHandler(Component* component);

    Engine& engine_;
    std::vector<Press> presses_;
};

}  // namespace engine
