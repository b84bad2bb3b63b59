#pragma once
// Animator: a state machine of clips, advanced once a frame after the coroutines (scaled time, or real
// time with UpdateMode::UnscaledTime).
//
// - Parameters (float, int, bool, trigger) are declared with their defaults; setting an undeclared one is
//   logged and ignored. A trigger stays set until a transition consumes it or ResetTrigger clears it.
// - Each frame: first the transitions that have conditions only ("any state" ones first, then the current
//   state's); then the state's time advances by frame time x state speed (x its speed parameter, if it
//   has one) x the animator's speed; the events passed over fire; the clip is sampled; then the current
//   state's transitions with an exit time, once the state's normalized time has reached it.
// - An event at time e fires when the playhead passes e: after the previous frame's time and at or before
//   this frame's. Events at 0 fire in the first frame of the state. A clip that does not loop stops at its
//   end, so its last event fires exactly once, whatever the speed; a looping clip fires its events on every
//   loop. Time left over at a clip's end is not carried into the next state.
// - Entering a state samples its clip at time 0 at once. Enabling the animator (also "deactivate and at once
//   reactivate") resets the parameters and enters the default state, which is the first state added unless
//   SetDefaultState says otherwise.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/frame_system.hpp"

namespace engine {

class Engine;

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    // Building (scene code).
    Animator& AddParameter(const std::string& name, ParameterType type, float defaultValue = 0);
    Animator& AddState(const std::string& name, ClipRef clip, float stateSpeed = 1, std::string speedParameter = "");
    Animator& SetDefaultState(const std::string& name);
    // From `from` to `to` when every condition holds (and, with an exit time, once the normalized time
    // of `from` has reached `exitTime`; 1 is the clip's end).
    Animator& AddTransition(const std::string& from, const std::string& to, std::vector<AnimatorCondition> conditions,
                            bool hasExitTime = false, float exitTime = 1);
    Animator& AddAnyStateTransition(const std::string& to, std::vector<AnimatorCondition> conditions,
                                    bool canTransitionToSelf = false);

    // Parameters.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    // Jumps to a state at once (its clip from `normalizedTime`).
    void Play(const std::string& state, float normalizedTime = 0);

    const std::string& currentStateName() const;
    bool IsInState(const std::string& state) const { return currentStateName() == state; }
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // One step of the animator: called by the animation system.
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue;
        float value;
    };
    struct State {
        std::string name;
        ClipRef clip;
        float speed;
        std::string speedParameter;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<AnimatorCondition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
    };

    Parameter* FindParameter(const std::string& name, ParameterType type);
    const Parameter* FindParameter(const std::string& name) const;
    int FindState(const std::string& name) const;
    bool ConditionsHold(const Transition& t) const;
    void Take(const Transition& t);
    void Enter(int state, float normalizedTime = 0);
    bool TryTransitions(bool exitTimeOnes);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    int defaultState_ = -1;
    int current_ = -1;
    float time_ = 0;
    bool freshState_ = false;  // no frame has advanced this state yet
    unsigned stateSerial_ = 0;
};

// Advances every enabled animator in the Animate phase of the frame.
class AnimatorSystem : public EngineService, public FrameSystem {
public:
    explicit AnimatorSystem(Engine& engine);
    ~AnimatorSystem() override;

    void Add(Animator& animator) { animators_.push_back(&animator); }
    void Remove(Animator& animator);
    void Animate() override;

private:
    Engine& engine_;
    std::vector<Animator*> animators_;
};

}  // namespace engine
