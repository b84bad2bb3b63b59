#pragma once
// Ctrl_ZonaIaNinja: one of the computer's three sensor zones, a trigger box ahead of its ninja. The flags
// tell what the zone holds in the latest physics step: both are cleared before every step, and each
// contact of the step sets them, as it begins (an object entering is seen on that very step) and while it
// lasts: spikes set iPinchos, a coin iMonedas.
#include "engine/core/component.hpp"

namespace duo {

class Ctrl_ZonaIaNinja : public engine::Component {
public:
    int iMonedas = 0;
    int iPinchos = 0;

    bool pinchos() const { return iPinchos != 0; }
    bool monedas() const { return iMonedas != 0; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Ver(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Ver(other); }

protected:
    void FixedUpdate() override { iMonedas = iPinchos = 0; }

private:
    void Ver(engine::Collider2D& other);
};

}  // namespace duo
