/*
 * Converts the object's depth into scale, brightness, shadow and draw order once a frame, after
 * the frame's ordinary updates. Awake gathers the renderers with their original orders, and
 * LateUpdate reapplies the look only when the drop has changed.
 */
#include "games/sumo/ctrl_sumo_caida.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace duo {

// With the default 0.3, a drop of 2 gives 1 / 1.6 = 0.625; a negative drop counts as 0.
float Ctrl_SumoCaida::Escala(float caida) const { return 1 / (1 + encogimiento * std::max(0.0f, caida)); }

float Ctrl_SumoCaida::Luz(float caida) const {
    return 1 - (1 - luzMinima) * std::clamp(caida / caidaOscura, 0.0f, 1.0f);
}

void Ctrl_SumoCaida::Awake() {
    // The original order is stored because LateUpdate overwrites it and must restore it when the
    // robot is no longer hidden.
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        piezas_.push_back({renderer, renderer->sortingOrder});
}

bool Ctrl_SumoCaida::TrasLaArena() const {
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 p = transform().position();
    if (!camera || p.z <= 0) return false;
    // Where the line of sight from this point to the camera crosses the arena's plane.
    const glm::vec3 vista = camera->forward();
    if (vista.z <= 0) return false;
    // Steps back along the view until z is 0: from (0, 1, 4) with forward (0, -0.6, 0.8) it
    // reaches (0, 4, 0).
    const glm::vec3 cruce = p - vista * (p.z / vista.z);
    return glm::length(glm::vec2(cruce)) < radioArena;
}

void Ctrl_SumoCaida::LateUpdate() {
    constexpr float kHolgura = 0.05f;  // the body settling on the arena is no fall
    float caida = transform().position().z - zReposo;
    if (caida < kHolgura) caida = 0;
    if (caida == ultimaCaida_) return;  // standing on the arena: nothing to redo
    ultimaCaida_ = caida;
    const float escala = Escala(caida);
    transform().SetLocalScale({escala, escala, escala});
    if (sombra) sombra->SetActive(caida == 0);
    const float luz = Luz(caida);
    const bool oculto = TrasLaArena();
    for (const Pieza& pieza : piezas_) {
        engine::Renderer* renderer = pieza.renderer.get();
        if (!renderer) continue;
        engine::MaterialPropertyBlock bloque;
        // Reads the existing block first so that its other properties survive the new colour.
        renderer->GetPropertyBlock(bloque);
        bloque.SetColor("_BaseColor", engine::Color(luz, luz, luz, 1));
        renderer->SetPropertyBlock(bloque);
        renderer->sortingOrder = oculto ? ordenOculto : pieza.orden;
    }
}

}  // namespace duo
