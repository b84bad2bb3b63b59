/*
 * Runs the frame loop and the life of components, from attachment through Awake, Start and the
 * per-frame hooks to destruction. Awoken components sit in live_, with a byte of flags each in
 * liveFlags_ at the same place, and the hook lists hold places in live_ rather than pointers.
 * Hooks may add, disable or destroy things at almost any point, so passes walk by index, destroyed
 * components only leave a null entry, and CompactLive renumbers at the end of the frame. Destroy
 * and LoadScene merely record requests, which Frame carries out after rendering, when no pass over
 * the lists is running.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <cassert>

#include "engine/core/log.hpp"

namespace engine {

Engine* Engine::current_ = nullptr;

namespace {
// Sums of virtual-clock steps (1/30 s) drift by a few ulps; this keeps whole steps whole.
constexpr double kStepTolerance = 1e-9;
}  // namespace

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("")), persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!current_ && "only one engine at a time");
    current_ = this;
}

Engine::~Engine() {
    // Objects first (their OnDestroy may still use services), then the services in reverse order.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) DestroyNow(scene->GetRootGameObjects(), {});
    activeScene_->RemoveDestroyed();
    persistentScene_->RemoveDestroyed();
    while (!services_.empty()) services_.pop_back();
    systems_.clear();
    // Cleared last, because the OnDestroy hooks run above may still reach the engine through
    // Current().
    current_ = nullptr;
}

Engine& Engine::Current() {
    assert(current_ && "no engine is running");
    return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

void Engine::RemoveFrameSystem(FrameSystem& system) { std::erase(systems_, &system); }

template <class F>
void Engine::ForEachSystem(F&& call) {
    // By index, since a hook may call AddFrameSystem and reallocate the vector; a system added
    // that way still gets this same call.
    for (std::size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

void Engine::Frame(double unscaledSeconds) {
    clock_.BeginFrame(unscaledSeconds);

    ForEachSystem([](FrameSystem& s) { s.BeginFrame(); });
    mainThread_.Drain();

    // With fixedDeltaTime 0.02, 0.015 left over and a deltaTime of 0.033, the accumulator reaches
    // 0.048: two steps run and 0.008 stays for the next frame. The tolerance lets a step run that
    // rounding left just short, so the accumulator may end a hair below zero.
    if (clock_.timeScale > 0) {
        clock_.fixedAccumulator += clock_.deltaTime;
        while (clock_.fixedAccumulator + kStepTolerance >= clock_.fixedDeltaTime) {
            clock_.fixedAccumulator -= clock_.fixedDeltaTime;
            FixedStep();
        }
    }

    ForEachSystem([](FrameSystem& s) { s.RouteInput(); });
    RunStarts();
    RunUpdates();
    scheduler_.ResumeAfterUpdate();
    ForEachSystem([](FrameSystem& s) { s.Animate(); });
    RunLateUpdates();
    ForEachSystem([](FrameSystem& s) { s.Render(); });
    scheduler_.ResumeEndOfFrame();

    ProcessDestroys();
    // The request is emptied before the load runs, so a LoadScene called by the builder or by an
    // Awake is kept and served at the end of the next frame.
    if (pendingLoad_) PerformSceneLoad(*std::exchange(pendingLoad_, std::nullopt));
    CompactLive();
    scheduler_.Compact();
}

template <class Hook>
void Engine::RunHook(const LiveIndices& runners, LiveFlag skip, Hook&& hook) {
    // Big scenes outgrow the caches: while this component runs, the processor fetches the one some places
    // ahead (its start and its owner field, which may lie on the next line), and, for the one half as
    // far ahead, fetched by now, the pose of its object, which most hooks read or write.
    constexpr std::size_t kAhead = 8;
    // The size is read anew each time round and entries are copied out, because a hook may awake
    // components that join this very list. Those still carry kUnstarted and are passed over.
    for (std::size_t i = 0; i < runners.size(); ++i) {
        if (i + 2 * kAhead < runners.size())
            if (const Component* later = live_[runners[i + 2 * kAhead]]) {
                __builtin_prefetch(later);
                __builtin_prefetch(&later->owner_);
            }
        if (i + kAhead < runners.size())
            if (const Component* next = live_[runners[i + kAhead]]) next->owner_->transform_.PrefetchPose();
        const std::uint32_t at = runners[i];
        // One comparison tests three things: enabled, started, and hook not marked as skipped. In
        // the Update pass the mask is 1|2|4 = 7: flags 3 (enabled, unstarted) give 3 and are
        // skipped, while flags 9 (enabled, kNoFixedUpdate) give 1 and run. A destroyed component
        // has flags 0, so its null entry is never dereferenced. The flags are read just before the
        // call, so a component disabled earlier in the pass is left out.
        if ((liveFlags_[at] & (kEnabled | kUnstarted | skip)) == kEnabled) hook(*live_[at]);
    }
}

// Marks one hook of a component as not worth calling. RunHook passes it over from then on, and the
// count makes CompactLive drop it from that hook's list. A repeated call changes nothing, and a
// component without a slot in live_ is ignored.
void Engine::SkipHook(Component& c, LiveFlag hook) {
    if (!c.awoken_ || c.destroyed_) return;
    std::uint8_t& flags = liveFlags_[c.liveIndex_];
    if (flags & hook) return;
    flags |= hook;
    ++skippedHooks_;
}

void Engine::FixedStep() {
    ++clock_.fixedStepCount;
    clock_.inFixedStep = true;
    RunHook(fixedUpdaters_, kNoFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    ForEachSystem([](FrameSystem& s) { s.FixedStep(); });
    // Reset before the coroutines resume, so they see inFixedStep as false although they belong to
    // the same step.
    clock_.inFixedStep = false;
    scheduler_.ResumeFixedUpdate();
}

// Compacts unstarted_ in place while walking it: kept never passes i, so only entries already read
// are overwritten. Disabled components stay listed and start in a later frame, once enabled.
void Engine::RunStarts() {
    // Only components awoken before this frame start now; those awoken during it start next frame. A
    // Start may awake more components: they join the end of the list, and stay.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        const std::uint32_t at = unstarted_[i];
        const std::uint8_t flags = liveFlags_[at];
        if (!(flags & kUnstarted)) continue;  // destroyed
        Component* c = live_[at];
        if ((flags & kEnabled) && c->awakeFrame_ < clock_.frameCount) {
            c->started_ = true;
            // Written before Start is called, because Start may disable or destroy its component
            // and change this byte; storing the copy afterwards would undo that.
            liveFlags_[at] = static_cast<std::uint8_t>(flags & ~kUnstarted);
            c->Start();
        } else {
            unstarted_[kept++] = at;
        }
    }
    unstarted_.resize(kept);
}

void Engine::RunUpdates() {
    RunHook(updaters_, kNoUpdate, [](Component& c) { c.Update(); });
}

void Engine::RunLateUpdates() {
    RunHook(lateUpdaters_, kNoLateUpdate, [](Component& c) { c.LateUpdate(); });
}

// Goes by enabledState_ alone, so components that are enabled but have not started yet are told as
// well.
void Engine::SendApplicationPause(bool paused) {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (c && c->enabledState_) c->OnApplicationPause(paused);
    }
}

std::size_t Engine::liveComponentCount() const {
    return static_cast<std::size_t>(std::count_if(live_.begin(), live_.end(), [](Component* c) { return c; }));
}

// --- activation --------------------------------------------------------------------------------------

void Engine::ComponentAttached(Component& component) {
    // In a build scope the component only queues, even on an active object. Outside one it awakes
    // at once, or, if its object is inactive, when Activate later reaches it.
    if (buildDepth_ > 0) {
        component.pendingAwake_ = true;
        pendingAwakes_.emplace_back(&component);
    } else if (component.owner_->activeInHierarchy()) {
        ActivateComponent(component);
    }
}

// Awakes a component the first time its object is active, and enables it whenever its own switch
// is on. Calling it again on an awoken, enabled component does nothing, which BuildScope relies
// on.
void Engine::ActivateComponent(Component& c) {
    if (c.pendingAwake_ || c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awakeFrame_ = clock_.frameCount;
        c.liveIndex_ = live_.size();
        const auto at = static_cast<std::uint32_t>(c.liveIndex_);
        live_.push_back(&c);
        liveFlags_.push_back(kUnstarted);
        // Which hooks the type overrides is not known yet, so the component joins all the lists;
        // SkipHook and CompactLive thin them out later. The slot must be complete before Awake,
        // which may already disable or destroy the component.
        for (LiveIndices* list : {&unstarted_, &updaters_, &fixedUpdaters_, &lateUpdaters_}) list->push_back(at);
        c.Awake();
        // Awake may have destroyed the component or switched its object off; OnEnable must not
        // follow then.
        if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.enabledState_) EnableComponent(c, true);
}

void Engine::EnableComponent(Component& c, bool enable) {
    if (c.enabledState_ == enable) return;
    // State and flag change before the hook is called, so a hook that switches the component back
    // enters here again and finds consistent values. The early return above keeps OnEnable and
    // OnDisable strictly alternating.
    c.enabledState_ = enable;
    if (c.awoken_ && !c.destroyed_) {
        std::uint8_t& flags = liveFlags_[c.liveIndex_];
        flags = enable ? (flags | kEnabled) : (flags & static_cast<std::uint8_t>(~kEnabled));
    }
    if (enable)
        c.OnEnable();
    else
        c.OnDisable();
}

// Applies a new activity to the object, then to its subtree, parents first. The flag is set before
// any hook runs, and is checked after each component and child: if a hook reversed it, the nested
// call has already dealt with the rest and this one stops.
void Engine::Activate(GameObject& object, bool active) {
    object.activeInHierarchy_ = active;
    if (active) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            ActivateComponent(*object.components_[i]);
            if (!object.activeInHierarchy_) return;  // a hook switched the object off again
        }
    } else {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& c = *object.components_[i];
            EnableComponent(c, false);
            scheduler_.StopAll(c);
            if (object.activeInHierarchy_) return;  // a hook switched the object on again
        }
    }
    // A copy, since hooks may add or reparent children during the loop. Children switched off
    // themselves stay inactive, along with everything below them.
    const std::vector<Transform*> children = object.transform_.children();
    for (Transform* child : children) {
        GameObject& g = child->gameObject();
        if (g.destroyed_ || !g.activeSelf_ || g.activeInHierarchy_ == active) continue;
        Activate(g, active);
        if (object.activeInHierarchy_ != active) return;
    }
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }

Engine::BuildScope::~BuildScope() {
    if (--engine_.buildDepth_ > 0) return;
    // Awakes may add components of their own (awoken at once, since the scope has ended).
    std::vector<Ref<Component>> pending = std::move(engine_.pendingAwakes_);
    // The queue is taken over before any Awake runs, so a build scope opened inside an Awake fills
    // a list of its own.
    engine_.pendingAwakes_.clear();
    // All marks are cleared before the first Awake: ActivateComponent refuses marked components,
    // so an Awake that activates another object of the batch would otherwise have no effect on its
    // components. Whatever awakes early that way is not awoken twice by the loop below.
    for (const Ref<Component>& ref : pending)
        if (Component* c = ref.get()) c->pendingAwake_ = false;
    for (const Ref<Component>& ref : pending) {
        Component* c = ref.get();
        if (c && c->owner_->activeInHierarchy()) engine_.ActivateComponent(*c);
    }
}

// --- destruction -------------------------------------------------------------------------------------

void Engine::Destroy(GameObject& object, float delay) {
    // A negative delay counts as zero: at time 10, a delay of -2 is due at 10, and one of 0.5 at
    // 10.5.
    destroys_.push_back({Ref<GameObject>(object), nullptr, clock_.time + std::max(0.0f, delay)});
}

void Engine::Destroy(Component& component, float delay) {
    destroys_.push_back({nullptr, Ref<Component>(component), clock_.time + std::max(0.0f, delay)});
}

void Engine::ProcessDestroys() {
    // OnDestroy may ask for more destroys; they are taken in the same pass (bounded, against loops).
    for (int round = 0; round < 16 && !destroys_.empty(); ++round) {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        std::vector<PendingDestroy> later;
        for (PendingDestroy& d : destroys_) {
            if (d.dueTime > clock_.time + kStepTolerance) {
                later.push_back(std::move(d));
            } else if (GameObject* o = d.object.get()) {
                if (!o->destroyed_) objects.push_back(o);
            } else if (Component* c = d.component.get()) {
                if (!c->destroyed_) components.push_back(c);
            }
        }
        destroys_ = std::move(later);
        // Without this, requests that are merely waiting for their time would keep the loop going
        // through all its rounds. Requests left after the last round stay queued for the next
        // frame.
        if (objects.empty() && components.empty()) break;
        DestroyNow(std::move(objects), std::move(components));
    }
}

// The order matters: OnDisable comes before OnDestroy, and destroyed_ is set before OnDestroy so
// that the hook can neither end nor enable the component again. One that never awoke gets no
// OnDestroy and has no slot to clear.
void Engine::EndComponent(Component& c) {
    if (c.destroyed_) return;
    EnableComponent(c, false);
    scheduler_.StopAll(c);
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    c.EndLife();
    if (c.pendingAwake_) c.pendingAwake_ = false;
    // Its own slot, found at once: a search of the list for every component made unloading a big scene
    // quadratic.
    if (c.awoken_) {
        assert(live_[c.liveIndex_] == &c);
        // Nulled, not erased: erasing would shift later entries and invalidate every stored place
        // and liveIndex_ behind it.
        live_[c.liveIndex_] = nullptr;
        liveFlags_[c.liveIndex_] = 0;
        ++deadLive_;
    }
}

void Engine::DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components) {
    // Phase 1: every hook runs while all the objects concerned still exist.
    std::vector<GameObject*> doomed, stack;
    doomed.reserve(roots.size());
    for (GameObject* root : roots) {
        if (root->destroyed_) continue;
        // Switching the root off first sends OnDisable through the active subtree before the first
        // OnDestroy in it.
        if (root->activeInHierarchy_) {
            root->activeSelf_ = false;
            Activate(*root, false);
        }
        stack.push_back(root);
        // Parents end before their children, and siblings in reverse, because the stack yields the
        // last one pushed: a root R with children A and B ends as R, B, A.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->destroyed_) continue;
            o->destroyed_ = true;
            doomed.push_back(o);
            for (auto& c : o->components_) EndComponent(*c);
            o->EndLife();
            for (Transform* child : o->transform_.children()) stack.push_back(&child->gameObject());
        }
    }
    for (Component* c : components) EndComponent(*c);

    // Phase 2: the memory goes.
    for (GameObject* o : doomed) {
        if (o->transform_.parent() && !o->transform_.parent()->gameObject().destroyed_)
            o->transform_.DetachFromParent();
    }
    for (Component* c : components) {
        GameObject& owner = *c->owner_;
        if (!owner.destroyed_)
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
    }
    activeScene_->RemoveDestroyed();
    persistentScene_->RemoveDestroyed();
}

void Engine::CompactLive() {
    if (deadLive_ == 0 && skippedHooks_ == 0) return;
    renumbered_.resize(live_.size());
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        // Each entry's new place is the number of survivors before it. For live_ {A, null, B} this
        // gives {0, 1, 1}, so a list {0, 1, 2} becomes {0, 1}. The lists must be rewritten before
        // live_ is packed, since they still look up old places.
        renumbered_[i] = next;
        if (live_[i]) ++next;
    }
    // The lists drop the destroyed components and those whose hook turned out to be left as it is.
    const auto keep = [&](LiveIndices& list, std::uint8_t gone) {
        std::size_t kept = 0;
        for (const std::uint32_t at : list)
            if (live_[at] && !(liveFlags_[at] & gone)) list[kept++] = renumbered_[at];
        list.resize(kept);
    };
    keep(updaters_, kNoUpdate);
    keep(fixedUpdaters_, kNoFixedUpdate);
    keep(lateUpdaters_, kNoLateUpdate);
    keep(unstarted_, 0);
    skippedHooks_ = 0;
    // With nothing destroyed the numbering is unchanged, and dropping skipped hooks from the lists
    // was all there was to do.
    if (deadLive_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < live_.size(); ++i) {
        Component* c = live_[i];
        if (!c) continue;
        // EndComponent and the flag updates find the slot through liveIndex_, so it has to move
        // along with the entry.
        c->liveIndex_ = kept;
        liveFlags_[kept] = liveFlags_[i];
        live_[kept++] = c;
    }
    live_.resize(kept);
    liveFlags_.resize(kept);
    deadLive_ = 0;
}

// --- scenes ------------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    sceneBuilders_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }

std::vector<std::string> Engine::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : sceneBuilders_) names.push_back(name);
    // sceneBuilders_ is unordered, so without sorting the order of names would be arbitrary.
    std::sort(names.begin(), names.end());
    return names;
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Warn("Scene '", name, "' has no builder; load ignored");
        return;
    }
    if (pendingLoad_ && *pendingLoad_ != name) Log::Info("Scene load '", *pendingLoad_, "' replaced by '", name, "'");
    pendingLoad_ = name;
}

void Engine::PerformSceneLoad(const std::string& name) {
    Log::Info("Loading scene ", name);
    // Only the active scene's roots go; objects moved to persistentScene_ live on. The old Scene
    // is replaced after their hooks have run.
    DestroyNow(activeScene_->GetRootGameObjects(), {});
    activeScene_ = std::make_unique<Scene>(name);
    clock_.timeScale = 1;
    ForEachSystem([](FrameSystem& s) { s.SceneLoad(); });
    {
        // The inner block ends the scope before sceneLoaded_ fires, so listeners find the new
        // components awoken.
        BuildScope scope(*this);
        sceneBuilders_.at(name)(*activeScene_);
    }
    sceneLoaded_.Emit(*activeScene_);
}

// Works on the whole tree: given a child, its root and all that hangs below it move too.
void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.transform().root().gameObject();
    if (&root.scene() != persistentScene_.get()) MoveToScene(root, *persistentScene_);
}

void Engine::MoveToScene(GameObject& root, Scene& target) {
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (&o->scene() != &target) {
            // Ownership passes from one scene to the other while the object keeps its address, so
            // pointers and the child links walked below remain valid.
            if (auto owned = o->scene().Release(*o)) target.Adopt(std::move(owned));
        }
        for (Transform* child : o->transform().children()) stack.push_back(&child->gameObject());
    }
}

}  // namespace engine
