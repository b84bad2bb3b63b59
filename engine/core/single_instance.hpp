#pragma once
// SingleInstance<T>: the one instance of an application-wide component (a manager reached from every
// scene), kept by the running engine instead of a raw static pointer, so that it never dangles. It
// reads null while no engine runs, until an instance takes the place, and once that instance has been
// destroyed (a Ref<T>: at the end of the frame of its Destroy), even if it never cleared the place.
// Each engine keeps its own places, so an instance is never seen from the engine after its own (tests
// make engines one after another). Assigning while no engine runs does nothing.
//
// It is made to be the component's static member `Instance`, so call sites read as with a pointer:
//   class GameManager : public engine::Component {
//   public:
//       static inline engine::SingleInstance<GameManager> Instance;
//   };
//   void GameManager::Awake() {
//       if (Instance) { Destroy(gameObject()); return; }  // a second copy, come with a reloaded scene
//       Instance = this;
//   }
//   void GameManager::OnDestroy() { if (Instance == this) Instance = nullptr; }
//   ... if (GameManager::Instance) GameManager::Instance->CargarJuegoAct(); ...
//   GameManager* manager = GameManager::Instance;
// The object itself holds nothing: the place is the engine's, one per type T.
#include <typeindex>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/ref.hpp"

namespace engine {

// The engine's places, one per type: what SingleInstance reads and writes.
class SingleInstances : public EngineService {
public:
    explicit SingleInstances(Engine&) {}
    Component* Get(std::type_index type) const;
    void Set(std::type_index type, Component* instance);

private:
    std::vector<std::pair<std::type_index, Ref<Component>>> places_;
};

template <class T>
class SingleInstance {
public:
    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    T* get() const {
        static_assert(std::is_base_of_v<Component, T>, "a single instance is a component");
        if (!Engine::HasCurrent()) return nullptr;
        const SingleInstances* places = Engine::Current().FindService<SingleInstances>();
        return places ? static_cast<T*>(places->Get(typeid(T))) : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    SingleInstance& operator=(T* instance) {
        static_assert(std::is_base_of_v<Component, T>, "a single instance is a component");
        if (Engine::HasCurrent()) Engine::Current().Service<SingleInstances>().Set(typeid(T), instance);
        return *this;
    }
};

}  // namespace engine
