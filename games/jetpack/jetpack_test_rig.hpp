#pragma once
// For the game's tests: the application frame with Jetpack registered, and what a test does in a lane:
// hold a finger in a half, put a mine, a coin formation or a missile of its own at a lane point, stop the
// spawners so that only its own objects fly, and read the lanes.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/prefab.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/jetpack/ctrl_detector_ia_jetpack.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/ctrl_jetpack_usuario.hpp"
#include "games/jetpack/ctrl_mina_jetpack.hpp"
#include "games/jetpack/ctrl_misil_jetpack.hpp"
#include "games/jetpack/ctrl_moneda_jetpack.hpp"
#include "games/jetpack/ctrl_pack_monedas_jetpack.hpp"
#include "games/jetpack/jetpack_layout.hpp"
#include "games/jetpack/jetpack_objects.hpp"
#include "games/jetpack/jetpack_scene.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class JetpackRig : public MatchRig<Ctrl_GameJetpack> {
public:
    using Ajuste = std::function<void(Ctrl_GameJetpack&)>;

    explicit JetpackRig(FrameRigOptions options = {}) : MatchRig(JetpackRecord(), options) {}
    // The scene with the controller's fields changed as its builder leaves them (before it first runs).
    explicit JetpackRig(Ajuste ajuste, FrameRigOptions options = {}) : MatchRig(Ajustado(std::move(ajuste)), options) {}

    Ctrl_JetpackUsuario& usuario(int iJugador) { return *(iJugador == 1 ? game().usuarioP1 : game().usuarioCPU); }
    engine::Rigidbody2D& body(int iJugador) { return *usuario(iJugador).body; }
    // The character's height in its lane's units (growing towards its lane's ceiling).
    float Altura(int iJugador) { return usuario(iJugador).transform().localPosition().y; }
    engine::Transform& Carril(int iJugador) {
        return *(iJugador == 1 ? game().pfMinaP1 : game().pfMinaP2)->transform().parent();
    }
    std::vector<Ctrl_DetectorIAJetpack*> Zonas() {
        std::vector<Ctrl_DetectorIAJetpack*> zonas;
        for (const auto& zona : usuario(2).lDetectoresCPU) zonas.push_back(zona.get());
        return zonas;
    }

    // A point well inside a player's half.
    static glm::vec2 EnMitad(int iJugador) { return iJugador == 1 ? glm::vec2(540, 500) : glm::vec2(540, 1420); }
    // Player iJugador's finger (1 or 2) down in their half, seen from the next frame.
    void Sostener(int iJugador) { TouchDown(iJugador, EnMitad(iJugador)); }
    void Soltar(int iJugador) { TouchUp(iJugador); }

    // Stops the spawners and removes every lane object, so a test places its own.
    void SinObjetos() {
        game().StopAllCoroutines();
        for (auto* o : engine().FindComponents<Ctrl_MinaJetpack>()) engine::Destroy(o->gameObject());
        for (auto* o : engine().FindComponents<Ctrl_PackMonedasJetpack>()) engine::Destroy(o->gameObject());
        for (auto* o : engine().FindComponents<Ctrl_MisilJetpack>()) engine::Destroy(o->gameObject());
        RunFrames(1);
    }
    // A lane object of the match's kind at a point of lane iJugador, standing still unless `vel` is set.
    template <class T>
    T& Poner(const engine::PrefabRef& prefab, int iJugador, glm::vec2 at, float vel = 0) {
        engine::GameObject& objeto = engine::Instantiate(prefab, &Carril(iJugador));
        objeto.transform().SetLocalPosition({at, 0});
        T& componente = *objeto.GetComponent<T>();
        componente.fVel = vel;
        return componente;
    }
    Ctrl_MinaJetpack& Mina(int iJugador, glm::vec2 at, float vel = 0) {
        return Poner<Ctrl_MinaJetpack>(PrefabMina(), iJugador, at, vel);
    }
    Ctrl_MisilJetpack& Misil(int iJugador, glm::vec2 at, float vel = 0) {
        return Poner<Ctrl_MisilJetpack>(PrefabMisil(), iJugador, at, vel);
    }
    // The first formation (a line of five), at a point of the lane.
    Ctrl_PackMonedasJetpack& Monedas(int iJugador, glm::vec2 at, float vel = 0) {
        return Poner<Ctrl_PackMonedasJetpack>(PrefabsPackMonedas().front(), iJugador, at, vel);
    }
    // The coins still in play (not taken, not gone).
    int MonedasEnJuego() {
        int n = 0;
        for (const auto* moneda : engine().FindComponents<Ctrl_MonedaJetpack>()) n += moneda->recogida() ? 0 : 1;
        return n;
    }
    int Minas() { return static_cast<int>(engine().FindComponents<Ctrl_MinaJetpack>().size()); }
    int Misiles() { return static_cast<int>(engine().FindComponents<Ctrl_MisilJetpack>().size()); }
    int Packs() { return static_cast<int>(engine().FindComponents<Ctrl_PackMonedasJetpack>().size()); }

private:
    static GameRecord Ajustado(Ajuste ajuste) {
        GameRecord record = JetpackRecord();
        record.construir = [ajuste = std::move(ajuste)](engine::Scene& scene) {
            JetpackRecord().construir(scene);
            for (const auto& objeto : scene.objects())
                if (auto* game = objeto->GetComponent<Ctrl_GameJetpack>()) ajuste(*game);
        };
        return record;
    }
};

}  // namespace duo::testing
