#pragma once
// Engine: one running instance of the game's world. It owns the scenes, the clocks, the coroutines, the
// modules' frame systems and services, and runs the frame:
//   1. BeginFrame hooks (input snapshot); callbacks posted to the main-thread queue run.
//   2. Physics steps: the accumulator gains the scaled frame time; per fixedDeltaTime: FixedUpdate, the
//      FixedStep hooks (physics step, contact messages), then coroutines waiting for the fixed update.
//      With time scale 0 no step runs.
//   3. RouteInput hooks (UI event routing).
//   4. Start for components not yet started, then Update.
//   5. Coroutines whose wait has ended resume.
//   6. Animate hooks (animators advance and fire their events).
//   7. LateUpdate; Render hooks; end-of-frame waits resume.
//   8. Destroys take effect (also delayed ones whose time has come); a requested scene load happens:
//      the old scene's objects are destroyed, the settings that belong to a scene go back to their
//      defaults (the time scale to 1, and through the SceneLoad hooks physics gravity and layers), the new
//      scene's builder runs and its components awake, then sceneLoaded fires. So no scene starts frozen
//      by a pause that the scene before it left behind.
// Only one engine exists at a time; the static facades (Time, SceneManager, ...) reach it through
// Engine::Current().
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/coroutine.hpp"
#include "engine/core/frame_system.hpp"
#include "engine/core/main_thread_queue.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/time.hpp"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that lasted `unscaledSeconds` of real time.
    void Frame(double unscaledSeconds);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    CoroutineScheduler& coroutines() { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // The registered names, sorted.
    std::vector<std::string> SceneNames() const;
    // Requests a load at the end of this frame; a name without a builder is logged and ignored.
    void LoadScene(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    Signal<Scene&>& sceneLoaded() { return sceneLoaded_; }
    void DontDestroyOnLoad(GameObject& object);

    // Destruction takes effect at the end of the frame, or once `delay` seconds of scaled time passed.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);

    // Inside a build scope, components awake when the outermost scope ends, in the order they were added.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };

    // Sends OnApplicationPause to every active and enabled component.
    void SendApplicationPause(bool paused);

    // Services: one instance per type, made on first use (T must be constructible from Engine&), or
    // provided from outside; destroyed in reverse order of creation, after every object.
    template <class T> T& Service();
    template <class T> T* FindService();
    template <class T> T& Provide(std::unique_ptr<T> service);
    void AddFrameSystem(FrameSystem& system) { systems_.push_back(&system); }
    void RemoveFrameSystem(FrameSystem& system);

    // Among the components that have awoken and are not destroyed, in awake order: the first of type T,
    // or all of them (active and enabled ones only, unless includeInactive).
    template <class T> T* FindComponent(bool includeInactive = false) const;
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const;

    std::size_t liveComponentCount() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Scene;

    // What a frame needs to know of each live component, kept beside the list so that its passes read
    // one byte per component.
    enum LiveFlag : std::uint8_t {
        kEnabled = 1,        // enabled and active in the hierarchy
        kUnstarted = 2,      // Start has not run
        kNoUpdate = 4,       // its type leaves the hook as Component has it
        kNoFixedUpdate = 8,
        kNoLateUpdate = 16,
    };
    // Places in live_, in awake order: a pass visits only the components that may run its hook.
    using LiveIndices = std::vector<std::uint32_t>;
    void SkipHook(Component& component, LiveFlag hook);
    // Runs `hook` of every started and enabled component among `runners`, whose type overrides it.
    template <class Hook> void RunHook(const LiveIndices& runners, LiveFlag skip, Hook&& hook);

    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double dueTime;
    };

    void ComponentAttached(Component& component);
    void Activate(GameObject& object, bool active);
    void ActivateComponent(Component& component);
    void EnableComponent(Component& component, bool enable);
    void FixedStep();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void ProcessDestroys();
    void DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components);
    void EndComponent(Component& component);
    void PerformSceneLoad(const std::string& name);
    void MoveToScene(GameObject& root, Scene& target);
    void CompactLive();
    template <class F> void ForEachSystem(F&& call);

    static Engine* current_;

    Clock clock_;
    CoroutineScheduler scheduler_{*this};
    MainThreadQueue mainThread_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unordered_map<std::string, SceneBuilder> sceneBuilders_;
    std::optional<std::string> pendingLoad_;
    Signal<Scene&> sceneLoaded_;
    std::vector<Component*> live_;  // null entries are destroyed components, removed at the frame's end
    std::vector<std::uint8_t> liveFlags_;  // LiveFlags, one per entry of live_
    std::size_t deadLive_ = 0;             // null entries in live_
    // The components not yet started, and those whose type may override each hook: a component leaves
    // a hook's list at the end of the frame in which its type turned out to leave the hook as it is.
    LiveIndices unstarted_, updaters_, fixedUpdaters_, lateUpdaters_;
    std::size_t skippedHooks_ = 0;  // hooks found left as they are since the lists were last compacted
    LiveIndices renumbered_;        // CompactLive's new place of each entry of live_
    std::vector<PendingDestroy> destroys_;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingAwakes_;
    std::vector<FrameSystem*> systems_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
};

// Free forms, as game code writes them.
inline void Destroy(GameObject& object, float delay = 0) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Component& component, float delay = 0) { Engine::Current().Destroy(component, delay); }
inline void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

template <class T>
T* Engine::FindService() {
    for (auto& [type, service] : services_)
        if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    return nullptr;
}

template <class T>
T& Engine::Service() {
    if (T* found = FindService<T>()) return *found;
    return Provide(std::make_unique<T>(*this));
}

template <class T>
T& Engine::Provide(std::unique_ptr<T> service) {
    static_assert(std::is_base_of_v<EngineService, T>, "services derive from EngineService");
    T& provided = *service;
    for (auto& [type, existing] : services_)
        if (type == std::type_index(typeid(T))) {
            existing = std::move(service);
            return provided;
        }
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return provided;
}

template <class T>
T* Engine::FindComponent(bool includeInactive) const {
    for (Component* c : live_)
        if (c && (includeInactive || c->isActiveAndEnabled()))
            if (T* found = dynamic_cast<T*>(c)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindComponents(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* c : live_)
        if (c && (includeInactive || c->isActiveAndEnabled()))
            if (T* match = dynamic_cast<T*>(c)) found.push_back(match);
    return found;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    return Engine::Current().FindComponent<T>(includeInactive);
}

}  // namespace engine
