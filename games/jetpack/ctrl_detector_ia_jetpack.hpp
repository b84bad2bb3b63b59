#pragma once
// Ctrl_DetectorIAJetpack: one of the computer's zones, a trigger band across its lane. Its score iPuntos
// is what lies inside it: +1 for each coin ("moneda"), -5 for each mine ("pinchos") or missile
// ("jetpack_misil"); an object counts from the step it enters until the step it leaves, and a coin
// collected or a mine that blew up inside leaves as its shape goes. Anything else (the characters,
// the walls) counts for nothing.
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

namespace duo {

class Ctrl_JetpackUsuario;

class Ctrl_DetectorIAJetpack : public engine::Component {
public:
    static constexpr std::string_view kTagMoneda = "moneda";
    static constexpr std::string_view kTagMina = "pinchos";
    static constexpr std::string_view kTagMisil = "jetpack_misil";

    int iPuntos = 0;
    engine::Ref<Ctrl_JetpackUsuario> jetpack;

    // What an object with that collider is worth to a zone.
    static int Valor(const engine::Collider2D& other);

    void OnTriggerEnter2D(engine::Collider2D& other) override { iPuntos += Valor(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { iPuntos -= Valor(other); }
};

}  // namespace duo
