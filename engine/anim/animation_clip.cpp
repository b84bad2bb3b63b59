/*
 * Computes the value of a keyed track at a given time and binds tracks to the objects they drive.
 * The builder methods wrap a setter and its keys into a track and return the clip, so calls chain.
 * Sampling walks the tracks in the order they were added, so of two tracks writing the same
 * property the later one wins. Keys must be given in ascending time, because they are searched,
 * not sorted.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T Mix(const T& a, const T& b, float t) {
    // A bool has no in-between value, so the earlier one holds until t reaches 1.
    if constexpr (std::is_same_v<T, bool>) {
        return t < 1 ? a : b;
    } else if constexpr (std::is_same_v<T, Color>) {
        return Color::Lerp(a, b, t);
    } else {
        return a + (b - a) * t;
    }
}

}  // namespace

// Needs at least one key; Sample checks that before calling. Times outside the keys hold the first
// or last value.
template <class T>
T KeyedTrack<T>::Evaluate(float time) const {
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key strictly later than time. The two returns above leave time strictly
    // inside the range, so next is neither begin nor end and next - 1 exists.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    const Key<T>& b = *next;
    const Key<T>& a = *(next - 1);
    // The time check also keeps the division below from dividing by zero.
    if (interpolation_ == Interpolation::Step || b.time <= a.time) return a.value;
    float t = (time - a.time) / (b.time - a.time);
    // Eases in and out with zero slope at both keys: t = 0.25 becomes 0.0625 * 2.5 = 0.15625,
    // while 0.5 stays 0.5.
    if (interpolation_ == Interpolation::Smooth) t = t * t * (3 - 2 * t);
    return Mix(a.value, b.value, t);
}

// Evaluate is defined in this source file, so a track of another value type needs its own
// instantiation here.
template class KeyedTrack<float>;
template class KeyedTrack<Color>;
template class KeyedTrack<glm::vec3>;
template class KeyedTrack<bool>;

AnimationClip& AnimationClip::Float(std::vector<Key<float>> keys, std::function<void(const float&)> setter,
                                    Interpolation interpolation) {
    return Add(std::move(keys), std::move(setter), interpolation);
}

AnimationClip& AnimationClip::ColorTrack(std::vector<Key<Color>> keys, std::function<void(const Color&)> setter,
                                         Interpolation interpolation) {
    return Add(std::move(keys), std::move(setter), interpolation);
}

AnimationClip& AnimationClip::LocalPosition(GameObject& target, std::vector<Key<glm::vec3>> keys,
                                            Interpolation interpolation) {
    Ref<GameObject> ref(target);
    return Add<glm::vec3>(std::move(keys), [ref](const glm::vec3& v) {
        if (GameObject* o = ref.get()) o->transform().SetLocalPosition(v);
    }, interpolation);
}

AnimationClip& AnimationClip::LocalScale(GameObject& target, std::vector<Key<glm::vec3>> keys,
                                         Interpolation interpolation) {
    Ref<GameObject> ref(target);
    return Add<glm::vec3>(std::move(keys), [ref](const glm::vec3& v) {
        if (GameObject* o = ref.get()) o->transform().SetLocalScale(v);
    }, interpolation);
}

AnimationClip& AnimationClip::LocalEuler(GameObject& target, std::vector<Key<glm::vec3>> keys,
                                         Interpolation interpolation) {
    Ref<GameObject> ref(target);
    return Add<glm::vec3>(std::move(keys), [ref](const glm::vec3& v) {
        if (GameObject* o = ref.get()) o->transform().SetLocalEulerAngles(v);
    }, interpolation);
}

AnimationClip& AnimationClip::Active(GameObject& target, std::vector<Key<bool>> keys) {
    Ref<GameObject> ref(target);
    return Add<bool>(std::move(keys), [ref](const bool& active) {
        if (GameObject* o = ref.get()) o->SetActive(active);
    }, Interpolation::Step);
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> callback) {
    events_.push_back({time, std::move(callback)});
    // The stable sort keeps events of equal time in the order they were added, which is the order
    // they fire in.
    std::stable_sort(events_.begin(), events_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return *this;
}

void AnimationClip::Sample(float time) const {
    const float t = std::clamp(time, 0.0f, length_);
    for (const auto& track : tracks_) track->Sample(t);
}

}  // namespace engine
