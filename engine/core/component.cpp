/*
 * Routes a component's requests to the current engine: enabling, coroutine calls, and the three
 * base per-frame hooks, which report themselves as skippable when they are reached.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::Update() { Engine::Current().SkipHook(*this, Engine::kNoUpdate); }

void Component::FixedUpdate() { Engine::Current().SkipHook(*this, Engine::kNoFixedUpdate); }

void Component::LateUpdate() { Engine::Current().SkipHook(*this, Engine::kNoLateUpdate); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake, after destruction or under an inactive object only the flag changes. Otherwise
    // the engine is told, with enabled_ already holding the new value.
    if (!awoken_ || destroyed_ || !owner_->activeInHierarchy()) return;
    Engine::Current().EnableComponent(*this, value);
}

CoroutineId Component::StartCoroutine(Co co) { return Engine::Current().coroutines().Start(*this, std::move(co)); }

void Component::StopCoroutine(CoroutineId id) { Engine::Current().coroutines().Stop(id); }

void Component::StopAllCoroutines() { Engine::Current().coroutines().StopAll(*this); }

}  // namespace engine
