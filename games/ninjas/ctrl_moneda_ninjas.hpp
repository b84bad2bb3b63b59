#pragma once
// Ctrl_MonedaNinjas: a coin. Taken by a ninja (OnRecogida), it can be taken no more (its circle is
// switched off), its picture gives way to a sparkle, its sound plays, and it is removed 1 s later. A coin
// that overlaps spikes, as the contact begins and on every physics step while it lasts, moves
// kEmpuje (0.5 units) further along its street, so a coin never sits on spikes. Both only while the match
// runs.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace engine {
class CircleCollider2D;
class GameObject;
}  // namespace engine

namespace duo {

class Ctrl_MonedaNinjas : public engine::Component {
public:
    static constexpr float kEmpuje = 0.5f;
    static constexpr float kVidaRecogida = 1;

    engine::Ref<engine::GameObject> go3D;
    engine::Ref<engine::GameObject> goPart;
    engine::AudioClipRef clip_moneda;

    void OnRecogida();
    bool recogida() const { return recogida_; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Apartar(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Apartar(other); }

private:
    void Apartar(engine::Collider2D& other);
    bool recogida_ = false;
};

}  // namespace duo
