#pragma once
// AnimationClip: a length, keyed tracks and events. A track holds keys (time, value) and a setter; sampling
// at time t interpolates between the keys around t (linearly, or holding the earlier key for Step tracks)
// and hands the value to the setter. Events are callbacks at a time of the clip.
//
// Clips are built by scene code and bound to their targets there. The helper tracks for transforms and
// activity hold Ref handles, so a destroyed target is skipped rather than touched.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace engine {

enum class Interpolation { Linear, Step, Smooth };

template <class T>
struct Key {
    float time;
    T value;
};

class AnimationTrack {
public:
    virtual ~AnimationTrack() = default;
    virtual void Sample(float time) const = 0;
};

template <class T>
class KeyedTrack final : public AnimationTrack {
public:
    KeyedTrack(std::vector<Key<T>> keys, std::function<void(const T&)> setter, Interpolation interpolation)
        : keys_(std::move(keys)), setter_(std::move(setter)), interpolation_(interpolation) {}

    T Evaluate(float time) const;
    void Sample(float time) const override {
        if (!keys_.empty()) setter_(Evaluate(time));
    }

private:
    std::vector<Key<T>> keys_;
    std::function<void(const T&)> setter_;
    Interpolation interpolation_;
};

struct AnimationEvent {
    float time;
    std::function<void()> callback;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    AnimationClip& Float(std::vector<Key<float>> keys, std::function<void(const float&)> setter,
                         Interpolation interpolation = Interpolation::Linear);
    AnimationClip& ColorTrack(std::vector<Key<Color>> keys, std::function<void(const Color&)> setter,
                              Interpolation interpolation = Interpolation::Linear);
    AnimationClip& LocalPosition(GameObject& target, std::vector<Key<glm::vec3>> keys,
                                 Interpolation interpolation = Interpolation::Linear);
    AnimationClip& LocalScale(GameObject& target, std::vector<Key<glm::vec3>> keys,
                              Interpolation interpolation = Interpolation::Linear);
    AnimationClip& LocalEuler(GameObject& target, std::vector<Key<glm::vec3>> keys,
                              Interpolation interpolation = Interpolation::Linear);
    AnimationClip& Active(GameObject& target, std::vector<Key<bool>> keys);
    AnimationClip& Event(float time, std::function<void()> callback);

    // Applies every track at `time` (clamped to the clip).
    void Sample(float time) const;

private:
    template <class T>
    AnimationClip& Add(std::vector<Key<T>> keys, std::function<void(const T&)> setter, Interpolation interpolation) {
        tracks_.push_back(std::make_unique<KeyedTrack<T>>(std::move(keys), std::move(setter), interpolation));
        return *this;
    }

    std::string name_;
    float length_;
    bool loop_;
    std::vector<std::unique_ptr<AnimationTrack>> tracks_;
    std::vector<AnimationEvent> events_;
};

using ClipRef = std::shared_ptr<AnimationClip>;

}  // namespace engine
