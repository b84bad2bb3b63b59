#pragma once
// FrameSystem: a module's hooks into the engine's frame (physics worlds, UI routing, animators,
// rendering). Systems run in the order they were added; each hook sits at a fixed point of the frame:
//   BeginFrame - first: platform events become this frame's input
//   FixedStep  - every physics step, after the components' FixedUpdate
//   RouteInput - after the physics steps, before Start and Update
//   Animate    - after the coroutines resumed after Update
//   Render     - after LateUpdate
//   SceneLoad  - in a scene load, once the old scene's objects are gone and before the new scene's
//                builder runs: settings that belong to a scene go back to their defaults
namespace engine {

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void BeginFrame() {}
    virtual void FixedStep() {}
    virtual void RouteInput() {}
    virtual void Animate() {}
    virtual void Render() {}
    virtual void SceneLoad() {}
};

// Base of the per-engine services created on demand through Engine::Service<T>().
class EngineService {
public:
    virtual ~EngineService() = default;
};

}  // namespace engine
