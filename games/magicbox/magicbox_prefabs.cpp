/*
 * Assembles the two kinds of tile from one shared base: the cube, its symbol and the component
 * that refers to both. The target tile stops there, while the board prefab adds a collider and an
 * animator on the root. The animator moves only the child cube, so the root keeps marking the cell
 * while the cube slides away from it. The base has to be built first, because the animation clips
 * bind to the cube it creates.
 */
#include "games/magicbox/magicbox_prefabs.hpp"

#include <memory>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics3d/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "games/magicbox/ctrl_cuadrado.hpp"
#include "games/magicbox/ctrl_matriz_magic.hpp"
#include "games/magicbox/magicbox_palette.hpp"

namespace duo {
namespace {

using glm::vec3;

Ctrl_Cuadrado& ConstruirCubo(engine::GameObject& root) {
    auto& tile = root.AddComponent<Ctrl_Cuadrado>();
    tile.lColores = magic_palette::ColoresFichas();
    engine::GameObject& cubo = engine::GameObject::Create("Cubo", &root.transform());
    auto& mesh = cubo.AddComponent<engine::MeshRenderer>();
    mesh.mesh = engine::MeshKind::Cube;
    mesh.size = {kTamCubo, kTamCubo, kFondoCubo};
    engine::GameObject& simbolo = engine::GameObject::Create("Simbolo", &cubo.transform());
    // Half the depth is 28, so z = -29 puts the symbol one unit in front of the near face instead
    // of inside the cube.
    simbolo.transform().SetLocalPosition({0, 0, -kFondoCubo / 2 - 1});
    auto& forma = simbolo.AddComponent<engine::ShapeRenderer>();
    forma.color = magic_palette::kSimbolo;
    forma.sortingOrder = 1;  // over every cube face, which it never leaves
    tile.cuboModelo = cubo;
    tile.simbolo = forma;
    return tile;
}

// Needs tile.cuboModelo already set, as ConstruirCubo leaves it.
void AnadirMovimientos(engine::GameObject& root, Ctrl_Cuadrado& tile) {
    engine::GameObject& cubo = *tile.cuboModelo;
    auto& animator = root.AddComponent<engine::Animator>();
    const auto clip = [&cubo](const std::string& name, float length, vec3 hasta) {
        auto made = std::make_shared<engine::AnimationClip>(name, length);
        // Every clip starts from the cell's centre, so a slide is measured from there and not from
        // where the last one ended.
        made->LocalPosition(cubo, {{0, vec3(0)}, {length, hasta}}, engine::Interpolation::Smooth);
        return made;
    };
    animator.AddParameter("reset", engine::ParameterType::Trigger);
    animator.AddState("reposo", clip("reposo", 0.01f, vec3(0)));
    // "reset" first, so a stale one is taken (even at rest) before a move trigger is looked at.
    animator.AddAnyStateTransition("reposo", {{"reset"}}, true);
    const struct {
        const char* trigger;
        vec3 hasta;
    } moves[] = {{"right", {kTamCelda, 0, 0}},
                 {"left", {-kTamCelda, 0, 0}},
                 {"top", {0, kTamCelda, 0}},
                 {"bot", {0, -kTamCelda, 0}}};
    // One word names the trigger, the state and the clip, so a new direction needs only a new row
    // in the table.
    for (const auto& move : moves) {
        animator.AddParameter(move.trigger, engine::ParameterType::Trigger);
        animator.AddState(move.trigger, clip(move.trigger, Ctrl_MatrizMagic::kDuracionMovimiento, move.hasta));
        animator.AddAnyStateTransition(move.trigger, {{move.trigger}}, true);
    }
    tile.anim = animator;
}

}  // namespace

engine::PrefabRef PrefabCubo3D() {
    return engine::Prefab::Make("pfCubo3D", [](engine::GameObject& root) {
        Ctrl_Cuadrado& tile = ConstruirCubo(root);
        // It sits on the root and not on the cube, so the area to tap stays put during a slide.
        root.AddComponent<engine::BoxCollider>().SetSize({kTamCelda, kTamCelda, kFondoCubo});
        AnadirMovimientos(root, tile);
    });
}

void ConstruirCuboObjetivo(engine::GameObject& root) { ConstruirCubo(root); }

}  // namespace duo
