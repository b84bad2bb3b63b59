#include "games/magicbox/ctrl_cuadrado.hpp"

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "games/magicbox/magicbox_palette.hpp"
#include "games/magicbox/tile_symbols.hpp"

namespace duo {

void Ctrl_Cuadrado::SetValor(int valor) {
    iValor = valor;
    engine::GameObject* cubo = cuboModelo.get();
    if (!cubo) return;
    const bool conColor = valor >= 1 && valor <= static_cast<int>(lColores.size());
    cubo->SetActive(conColor);
    if (!conColor) return;
    if (auto* renderer = cubo->GetComponent<engine::MeshRenderer>()) {
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        const engine::Color color = lColores[static_cast<std::size_t>(valor - 1)];
        block.SetColor("_BaseColor", color);
        // Some light of its own, so the face towards the players reads bright under the scene's side light.
        const float brillo = magic_palette::kBrilloPropio;
        block.SetColor("_EmissionMap", {color.r * brillo, color.g * brillo, color.b * brillo, 1});
        renderer->SetPropertyBlock(block);
    }
    if (engine::ShapeRenderer* forma = simbolo.get()) PintarSimbolo(*forma, valor);
}

void Ctrl_Cuadrado::ClickCuadrado() {
    Ctrl_MatrizMagic* board = matriz.get();
    if (!board || board->controladoCPU) return;
    board->ClickCuadrado(posX, posY);
}

void Ctrl_Cuadrado::Animar(const std::string& trigger) {
    engine::Animator* animator = anim.get();
    if (!animator) return;
    // A move entering its state starts from rest anyway; a "reset" still pending from the swap of this same
    // frame must not cut the new move short.
    if (trigger != "reset") animator->ResetTrigger("reset");
    animator->SetTrigger(trigger);
}

MagicGrid<engine::Ref<Ctrl_Cuadrado>> CuadradosDe(engine::Transform& padre, int numColumnas, int numFilas) {
    MagicGrid<engine::Ref<Ctrl_Cuadrado>> grid(numColumnas, numFilas);
    int k = 0;
    for (engine::Transform* child : padre.children()) {
        Ctrl_Cuadrado* tile = child->gameObject().GetComponent<Ctrl_Cuadrado>();
        if (!tile || k >= numColumnas * numFilas) continue;
        tile->posX = k % numColumnas;
        tile->posY = k / numColumnas;
        grid(tile->posX, tile->posY) = tile;
        ++k;
    }
    return grid;
}

}  // namespace duo
