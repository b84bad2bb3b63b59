/*
 * Runs a state machine whose states play animation clips. Each frame the system calls Advance on
 * its enabled animators, which tries the transitions without exit time, fires the events passed,
 * samples the clip, and then tries the exit-time transitions. Every state change goes through
 * Enter, which raises stateSerial_; code that runs event callbacks compares that number to notice
 * that the state changed under it. States must be added before the transitions that name them.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

namespace engine {

// --- building ----------------------------------------------------------------------------------------

Animator& Animator::AddParameter(const std::string& name, ParameterType type, float defaultValue) {
    // The default is stored beside the live value because OnEnable restores it. All parameter
    // types share one float.
    parameters_.push_back({name, type, defaultValue, defaultValue});
    return *this;
}

Animator& Animator::AddState(const std::string& name, ClipRef clip, float stateSpeed, std::string speedParameter) {
    states_.push_back({name, std::move(clip), stateSpeed, std::move(speedParameter)});
    // The first state added is the default until SetDefaultState picks another.
    if (defaultState_ < 0) defaultState_ = 0;
    return *this;
}

Animator& Animator::SetDefaultState(const std::string& name) {
    const int index = FindState(name);
    if (index < 0)
        Log::Warn("Animator on '", gameObject().name(), "': no state '", name, "'");
    else
        defaultState_ = index;
    return *this;
}

Animator& Animator::AddTransition(const std::string& from, const std::string& to,
                                  std::vector<AnimatorCondition> conditions, bool hasExitTime, float exitTime) {
    // Names become indices here, so an unknown state is logged and the transition dropped, while
    // the chain of calls goes on.
    const int fromIndex = FindState(from), toIndex = FindState(to);
    if (fromIndex < 0 || toIndex < 0) {
        Log::Warn("Animator: transition '", from, "' -> '", to, "' names a missing state");
        return *this;
    }
    transitions_.push_back({fromIndex, toIndex, std::move(conditions), hasExitTime, exitTime, true});
    return *this;
}

Animator& Animator::AddAnyStateTransition(const std::string& to, std::vector<AnimatorCondition> conditions,
                                          bool canTransitionToSelf) {
    const int toIndex = FindState(to);
    if (toIndex < 0) {
        Log::Warn("Animator: any-state transition to missing state '", to, "'");
        return *this;
    }
    // A from of -1 stands for any state. Such transitions have no exit time, so the 1 is never
    // compared.
    transitions_.push_back({-1, toIndex, std::move(conditions), false, 1, canTransitionToSelf});
    return *this;
}

// --- parameters --------------------------------------------------------------------------------------

Animator::Parameter* Animator::FindParameter(const std::string& name, ParameterType type) {
    for (Parameter& p : parameters_)
        if (p.name == name && p.type == type) return &p;
    Log::Warn("Animator on '", gameObject().name(), "': no parameter '", name, "' of that type");
    return nullptr;
}

// Unlike the typed lookup used by the setters, this one ignores the type and logs nothing; the
// getters turn a missing parameter into false or 0.
const Animator::Parameter* Animator::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

// The trigger stays set until a transition conditioned on it is taken, it is reset, or the
// animator is enabled again.
void Animator::SetTrigger(const std::string& name) {
    if (Parameter* p = FindParameter(name, ParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Parameter* p = FindParameter(name, ParameterType::Trigger)) p->value = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Parameter* p = FindParameter(name, ParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Parameter* p = FindParameter(name, ParameterType::Int)) p->value = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Parameter* p = FindParameter(name, ParameterType::Float)) p->value = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p && p->value != 0;
}
int Animator::GetInteger(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p ? static_cast<int>(std::lround(p->value)) : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p ? p->value : 0;
}

// --- states ------------------------------------------------------------------------------------------

int Animator::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& Animator::currentStateName() const {
    // A static string, so the returned reference stays valid when there is no current state.
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
    if (current_ < 0) return 0;
    const ClipRef& clip = states_[static_cast<std::size_t>(current_)].clip;
    // A state without a clip, or with one of no length, counts as finished, so exit times up to 1
    // are met at once.
    if (!clip || clip->length() <= 0) return 1;
    return time_ / clip->length();
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const int index = FindState(state);
    if (index < 0) {
        Log::Warn("Animator on '", gameObject().name(), "': Play of missing state '", state, "'");
        return;
    }
    Enter(index, normalizedTime);
}

// Sampling right away shows the new pose without waiting for the next Advance. freshState_ lets
// that Advance also fire events lying exactly on the start time. Entering the current state again
// restarts it and raises the serial too.
void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    ++stateSerial_;
    const ClipRef& clip = states_[static_cast<std::size_t>(state)].clip;
    time_ = clip ? normalizedTime * clip->length() : 0;
    freshState_ = true;
    if (clip) clip->Sample(time_);
}

void Animator::OnEnable() {
    // Enabling starts over: parameter values set earlier are lost and play resumes from the
    // default state.
    for (Parameter& p : parameters_) p.value = p.defaultValue;
    if (defaultState_ >= 0) Enter(defaultState_);
    Engine::Current().Service<AnimatorSystem>().Add(*this);
}

void Animator::OnDisable() { Engine::Current().Service<AnimatorSystem>().Remove(*this); }

// All conditions must hold; an empty list passes, and a condition on an unknown parameter fails.
bool Animator::ConditionsHold(const Transition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Parameter* p = FindParameter(c.parameter);
        if (!p) return false;
        using Mode = AnimatorCondition::Mode;
        bool holds = false;
        switch (c.mode) {
            case Mode::If: holds = p->value != 0; break;
            case Mode::IfNot: holds = p->value == 0; break;
            case Mode::Greater: holds = p->value > c.threshold; break;
            case Mode::Less: holds = p->value < c.threshold; break;
            // Equality compares rounded values, since integers are kept as floats; 2.6 equals 3
            // here, though it is also Less than 3.
            case Mode::Equals: holds = std::lround(p->value) == std::lround(c.threshold); break;
            case Mode::NotEqual: holds = std::lround(p->value) != std::lround(c.threshold); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Only triggers named in this transition's conditions are used up; others stay set for later
// transitions. They are cleared before Enter, so one trigger cannot drive a second transition.
void Animator::Take(const Transition& t) {
    for (const AnimatorCondition& c : t.conditions)
        for (Parameter& p : parameters_)
            if (p.name == c.parameter && p.type == ParameterType::Trigger) p.value = 0;
    Enter(t.to);
}

// Takes at most one transition per call, the first that holds in the order added. Any-state
// transitions go before those of the current state, and only in the pass without exit times.
bool Animator::TryTransitions(bool exitTimeOnes) {
    if (!exitTimeOnes) {
        for (const Transition& t : transitions_)
            if (t.from == -1 && (t.canTransitionToSelf || t.to != current_) && ConditionsHold(t)) {
                Take(t);
                return true;
            }
    }
    for (const Transition& t : transitions_) {
        if (t.from != current_ || t.hasExitTime != exitTimeOnes) continue;
        // With a 2 s clip and an exitTime of 0.75, the transition opens once time_ reaches 1.5.
        if (exitTimeOnes && normalizedTime() < t.exitTime) continue;
        if (ConditionsHold(t)) {
            Take(t);
            return true;
        }
    }
    return false;
}

// The span excludes from and includes to, unless includeFrom is set. An event at 0.5 thus fires in
// a step from 0.4 to 0.5 and not again in the step from 0.5 to 0.6.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const unsigned serial = stateSerial_;
    for (const AnimationEvent& e : clip.events()) {
        const bool passed = (includeFrom ? e.time >= from : e.time > from) && e.time <= to;
        if (!passed) continue;
        // Runs before time_ moves and before the clip is sampled, so a callback still sees the old
        // time. It must not add events to this clip, as that could reallocate the list being
        // walked.
        e.callback();
        // An event may switch the state, or switch the animator off: the rest of this pass is void then.
        if (serial != stateSerial_ || !isActiveAndEnabled()) return;
    }
}

void Animator::Advance(float deltaTime) {
    if (current_ < 0) return;
    // The result is not needed: if a transition was taken, the new state is the one advanced
    // below, in this same frame.
    TryTransitions(false);

    const State& state = states_[static_cast<std::size_t>(current_)];
    const float rate = state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter)) * speed;
    const unsigned serial = stateSerial_;
    // Cleared before any callback runs, so that an Enter made by an event can set it again for the
    // next frame.
    const bool fresh = std::exchange(freshState_, false);
    // The copied pointer keeps the clip alive while its events run.
    if (const ClipRef clip = state.clip) {
        const float length = clip->length();
        float from = time_;
        // Time never runs backwards; a negative rate holds the clip where it is.
        float to = time_ + std::max(0.0f, deltaTime * rate);
        if (clip->loop() && length > 0) {
            bool includeFrom = fresh;
            // Each turn finishes one lap. With length 1, from 0.9 and to 1.15, events after 0.9 up
            // to 1 fire, then those from 0 to 0.15, both ends included. Events at 0 must be
            // included after a wrap, or they would fire only on entry.
            while (to >= length && serial == stateSerial_) {
                FireEvents(*clip, from, length, includeFrom);
                from = 0;
                to -= length;
                includeFrom = true;
            }
            if (serial == stateSerial_) FireEvents(*clip, from, to, includeFrom);
        } else {
            // A clip that does not loop stops at its end. From then on to equals from, so its
            // events do not fire again, though the last pose is still sampled.
            to = std::min(to, length);
            if (to > from || fresh) FireEvents(*clip, from, to, fresh);
        }
        // Enter has already set time_ for a new state; going on would overwrite it with the old
        // clip's time.
        if (serial != stateSerial_ || !isActiveAndEnabled()) return;
        time_ = to;
        clip->Sample(time_);
    }
    // Tried after time_ has moved, so a state is left in the same frame in which it reaches its
    // exit time.
    TryTransitions(true);
}

// --- system ------------------------------------------------------------------------------------------

AnimatorSystem::AnimatorSystem(Engine& engine) : engine_(engine) { engine_.AddFrameSystem(*this); }

AnimatorSystem::~AnimatorSystem() { engine_.RemoveFrameSystem(*this); }

void AnimatorSystem::Remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimatorSystem::Animate() {
    const Clock& clock = engine_.clock();
    // A copy: events may enable or disable animators.
    const std::vector<Animator*> snapshot = animators_;
    for (Animator* a : snapshot) {
        // An animator removed by an earlier one's event may no longer exist, so its pointer is
        // only compared until it is found in the live list. One added during the pass waits for
        // the next frame.
        if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) continue;
        a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
    }
}

}  // namespace engine
