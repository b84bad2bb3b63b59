#pragma once
// FrameSystem: a module's hooks into the engine's frame (physics worlds, UI routing, animators,
// rendering). Systems run in the order they were added; each hook sits at a fixed point of the frame:
//   BeginFrame - first: platform events become this frame's input
//   FixedStep  - every physics step, after the components' FixedUpdate
//   RouteInput - after the physics steps, before Start and Update
//   Animate    - after the coroutines resumed after Update
//   Render     - after LateUpdate
namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void RouteInput() {}
    virtual void Animate() {}
    virtual void Render() {}
};

// Base of the per-engine services created on demand through Engine::Service<T>().
class EngineService {
public:
    virtual ~EngineService() = default;
};

}  // namespace engine
