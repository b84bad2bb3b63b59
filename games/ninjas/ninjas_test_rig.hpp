#pragma once
// For the game's tests: the application frame with the Ninjas scene registered, and what a test does
// there: tap a half, put a spike or a coin of its own on a street, stop the spawners, and tell when the
// next spike reaches a ninja.
#include <glm/glm.hpp>
#include <limits>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "games/ninjas/ctrl_cpu_ninja.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ctrl_ninja.hpp"
#include "games/ninjas/ctrl_obj_ninjas.hpp"
#include "games/ninjas/ninjas_layout.hpp"
#include "games/ninjas/ninjas_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class NinjasRig : public MatchRig<Ctrl_GameNinjas> {
public:
    explicit NinjasRig(FrameRigOptions options = {}) : MatchRig(NinjasRecord(), options) {}

    Ctrl_Ninja& ninja(Side side) { return *game().ninja(side); }
    Ctrl_CPUNinja& cpu() { return *game().cpuNinja; }

    // A screen point well inside a side's half, on its jump button's sign (Multi) or at its edge.
    static glm::vec2 EnMitad(Side side) { return side == Side::Bottom ? glm::vec2(540, 140) : glm::vec2(540, 1780); }
    // A finger down in the half for one frame, then up for one.
    void Tocar(Side side, int finger = 1) {
        TouchDown(finger, EnMitad(side));
        RunFrames(1);
        TouchUp(finger);
        RunFrames(1);
    }

    // Spikes (low or high) or a coin (0 low, 1 midway, 2 high) of the match's own, on a side's street at x.
    engine::GameObject& Pincho(Side side, bool alto, float x) {
        return Colocar(game().CrearPincho((side == Side::Top ? 2 : 0) + (alto ? 1 : 0)), x);
    }
    engine::GameObject& Moneda(Side side, int altura, float x) {
        return Colocar(game().CrearMoneda((side == Side::Top ? 3 : 0) + altura), x);
    }
    // Stops the spawners and removes every object on the streets, so a test brings its own.
    void SinObjetos() {
        game().StopAllCoroutines();
        for (Ctrl_ObjNinjas* objeto : engine().FindComponents<Ctrl_ObjNinjas>())
            if (objeto->enabled()) engine::Destroy(objeto->gameObject());
        RunFrames(1);
    }

    // Seconds until the nearest spikes ahead at the ninja's current height begin to touch it, from where
    // they stand now; infinity when none is coming.
    float HastaPinchos(Side side) {
        Ctrl_Ninja& corredor = ninja(side);
        float hasta = std::numeric_limits<float>::infinity();
        for (Ctrl_ObjNinjas* objeto : engine().FindComponents<Ctrl_ObjNinjas>()) {
            if (!objeto->enabled() || !objeto->gameObject().CompareTag(Ctrl_ObjNinjas::kTagPinchos)) continue;
            if (objeto->transform().parent()->parent() != corredor.transform().parent()) continue;  // in Objetos
            const glm::vec3 at = objeto->transform().localPosition();
            if ((at.y < 0) != corredor.abajo) continue;
            const float hueco = at.x - ninjas::kXNinja - (ninjas::kCajaNinja.x + ninjas::kCajaPinchos.x) / 2;
            if (hueco >= -ninjas::kCajaPinchos.x) hasta = std::min(hasta, hueco / game().vAct);
        }
        return hasta;
    }

private:
    engine::GameObject& Colocar(engine::GameObject* objeto, float x) {
        EXPECT_NE(objeto, nullptr) << "objects are made only while the match runs";
        glm::vec3 at = objeto->transform().localPosition();
        at.x = x;
        objeto->transform().SetLocalPosition(at);
        return *objeto;
    }
};

}  // namespace duo::testing
