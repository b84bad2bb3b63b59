#pragma once
// Component: behaviour attached to a GameObject. The engine calls its lifecycle hooks:
// - Awake once, when its object is first active in the hierarchy (at once if it is already; at the end
//   of the scene build or Instantiate when added by a builder, so the builder can set fields first);
//   then OnEnable if the component is enabled. Awake runs even for a disabled component.
// - Start once, before its first Update and only while enabled; a component awoken during frame F starts
//   in frame F + 1. FixedUpdate runs only once Start has run.
// - Update, FixedUpdate and LateUpdate while enabled and active in the hierarchy.
// - OnDisable when it is disabled or its object leaves the active hierarchy; OnEnable again on the way
//   back. Leaving the active hierarchy also ends every coroutine of the component.
// - OnDestroy once, at the end of the frame of the Destroy call (or after its delay), if Awake ran.
// Components are created by GameObject::AddComponent; their constructor must not touch gameObject().
#include <cstdint>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/object.hpp"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Collider2D;
struct Collision2D;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy: its hooks run.
    bool isActiveAndEnabled() const { return enabledState_; }

    template <class T> T* GetComponent() const;

    CoroutineId StartCoroutine(Co co);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Messages sent to every component of the objects concerned (while active and enabled).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The engine stops calling a hook that a component's type leaves as it is here: most components
    // override one of the three at most, and a frame need not visit the others.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class CoroutineScheduler;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not since
    bool awoken_ = false;
    bool pendingAwake_ = false;  // added inside a build scope; awakes when the scope ends
    bool started_ = false;
    bool destroyed_ = false;
    std::uint64_t awakeFrame_ = 0;
    std::size_t liveIndex_ = 0;  // its place in the engine's list of live components, once awoken
    std::vector<Routine*> routines_;
};

}  // namespace engine
