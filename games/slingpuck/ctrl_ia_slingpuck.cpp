/*
 * Runs the computer's side of a Solo match: one call starts a repeating turn coroutine, and each
 * turn calls back to pick a random eligible disc and launch it at the aim point. The launch goes
 * through the disc's own Lanzar, so the disc's pull limit also bounds these shots.
 */
#include "games/slingpuck/ctrl_ia_slingpuck.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"
#include "games/slingpuck/ctrl_game_slingpuck.hpp"
#include "match/cpu_turns.hpp"

namespace duo {

namespace {
constexpr float kPixelesPorUnidad = 100;  // a shot's strength per world unit from the aim point
}  // namespace

void Ctrl_IASlingPuck::Iniciar() {
    if (iniciada_ || !game) return;
    engine::Log::Info(">>Iniciar IA");
    // Written as a negated test so that a NaN bound, which fails every comparison, also falls back
    // to the defaults.
    if (!(minT >= kTMinimo && maxT >= minT)) {
        engine::Log::Warn("Ctrl_IASlingPuck: unusable waits ", minT, " to ", maxT, " s; using ", kMinTPorDefecto,
                          " to ", kMaxTPorDefecto);
        minT = kMinTPorDefecto;
        maxT = kMaxTPorDefecto;
    }
    iniciada_ = true;
    StartCoroutine(TurnosCpu(game, minT, maxT, [this] { TirarDisco(); }));
}

void Ctrl_IASlingPuck::TirarDisco() {
    if (!game || !game->iniciado() || !goPCentral) return;
    const glm::vec2 objetivo(goPCentral->transform().position());
    std::vector<Ctrl_DiscoSlingPuck*> discos;
    // A value of 1 means the disc counts for the bottom player, so it lies in the computer's half.
    for (const auto& disco : game->lDiscos)
        if (disco && disco->puntoJugadorAct() == 1 && glm::distance(disco->Posicion(), objetivo) >= kDistanciaMin)
            discos.push_back(disco.get());
    engine::Log::Info(">>IA Tirar disco ", discos.size());
    if (discos.empty()) return;
    Ctrl_DiscoSlingPuck& disco =
        *discos[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(discos.size())))];
    const glm::vec2 d = objetivo - disco.Posicion();
    const float distancia = glm::length(d);
    // The distance filter above keeps this divisor from being zero. A disc 2 units away gets
    // strength 200, and farther ones stop at maxDistancia.
    disco.Lanzar(d / distancia, std::min(distancia * kPixelesPorUnidad, disco.maxDistancia));
    ++disparos_;
}

}  // namespace duo
