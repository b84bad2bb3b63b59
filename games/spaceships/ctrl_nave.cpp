/*
 * Keeps one ship's energy and derives its shield, its bar and its defeat from it. Update works out
 * whether a shield is wanted, from a finger or from the time the detector last wrote, stores that
 * in escudoActivo and burns energy. CollisionAsteroide, called by the asteroid, reads the flag to
 * decide whether the contact costs energy. It only subtracts: the ship is destroyed by the check
 * in Update.
 */
#include "games/spaceships/ctrl_nave.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/ctrl_game_naves.hpp"
#include "games/spaceships/ctrl_naves_ia_detector.hpp"
#include "games/spaceships/spaceships_layout.hpp"
#include "match/table_parts.hpp"

namespace duo {

namespace {
constexpr float kToleranciaReloj = 1e-4f;  // sums of frame times that land on 0.1 s count as 0.1 s

engine::Transform* Nodo(const engine::Ref<Ctrl_GameNaves>& game) {
    engine::GameObject* nodo = game ? game->goNodo3D.get() : nullptr;
    return nodo ? &nodo->transform() : nullptr;
}
}  // namespace

void Ctrl_Nave::Start() {
    // Written as !(energiaMax > 0) so that NaN is caught too. MostrarEnergia divides by this
    // value.
    if (!(energiaMax > 0) || !std::isfinite(energiaMax)) {
        engine::Log::Warn("Ctrl_Nave ", numJugador, ": energiaMax ", energiaMax, " is not above 0; using ",
                          kEnergiaPorDefecto);
        energiaMax = kEnergiaPorDefecto;
    }
    energiaAct = energiaMax;
    controladoCPU = numJugador == 1 && ctrlGame && ctrlGame->solo();
    // The side depends on numJugador, which can be set after construction, so the claim is made
    // again here in place of the field's initial Bottom.
    dedos = FingerClaim(lado());
    if (ctrlIA && !controladoCPU) ctrlIA->gameObject().SetActive(false);
    MostrarEnergia();
}

bool Ctrl_Nave::EnJuego() const { return ctrlGame && ctrlGame->iniciado(); }

bool Ctrl_Nave::EscudoPedido() {
    if (controladoCPU) {
        const float desde = engine::Time::time() - ultimoMomentoAsteroideCerca;
        // The time starts at -1, so the > 0 test means an asteroid has been seen at all. One last
        // seen at 5.0 s keeps the shield wanted until 5.1 s.
        return EnJuego() && ultimoMomentoAsteroideCerca > 0 && desde <= kVentanaDeteccion + kToleranciaReloj;
    }
    // Every frame, running or not, so that no finger's end is missed.
    const bool dedo = dedos.Update(engine::Input::touches(), HalfScreen(goCentro, naves::kMargenCentro)) != nullptr;
    return dedo && EnJuego();
}

void Ctrl_Nave::Update() {
    engine::GameObject* escudo = goEscudo.get();
    // Read before SetActive below changes it, so the sound plays as the shield appears and not on
    // each frame it is held.
    const bool visibleAntes = escudo && escudo->activeSelf();
    const bool pedido = EscudoPedido();
    escudoActivo = pedido;
    if (escudo) escudo->SetActive(pedido && energiaAct > 0 && !destruida_);
    if (pedido && !visibleAntes && energiaAct > 0 && ctrlGame && AudioManager::Instance)
        AudioManager::Instance->PlaySound(ctrlGame->audioEscudo, kVolumenEscudo, true);
    if (pedido) {
        energiaAct -= engine::Time::deltaTime();
        if (goAyuda) goAyuda->SetActive(false);
    }
    // Energy of exactly 0 still survives. This runs whether or not a shield is wanted, so it also
    // catches energy lost to a hit since the last frame.
    if (energiaAct < 0) DestruirNave();
    MostrarEnergia();
}

void Ctrl_Nave::MostrarEnergia() {
    engine::Image* barra = imgBarra.get();
    if (!barra) return;
    // A hit can leave energiaAct below 0, hence the clamp. With a maximum of 20, 4.9 gives 0.245
    // and counts as low, while 5 gives 0.25 and does not.
    barra->fillAmount = std::clamp(energiaAct / energiaMax, 0.0f, 1.0f);
    const bool baja = barra->fillAmount < kBarraBaja;
    barra->color = baja ? colorBarraBaja : colorBarra;
    if (goAvisoBarra) goAvisoBarra->SetActive(baja);
    if (goIconoBarra) goIconoBarra->SetActive(!baja);
}

void Ctrl_Nave::CollisionAsteroide(Ctrl_Asteroide3D& asteroide) {
    if (!EnJuego()) return;
    if (!escudoActivo) {
        energiaAct -= asteroideDamage;
        if (impactoAnimator) impactoAnimator->SetTrigger("impacto");
        fUltimoImpacto = engine::Time::time();
        if (ctrlGame) PlayEffect(ctrlGame->audioNaveImpacto);
        SpawnEffect(pfParticulasImpacto, transform().position(), Nodo(ctrlGame), kVidaEfecto);
    }
    DestruirAsteroide(asteroide);
    // Done after shielded and unshielded contacts alike, so the computer's reaction is drawn
    // afresh for what comes next.
    if (controladoCPU && ctrlIA) ctrlIA->CambiarCollider();
}

void Ctrl_Nave::DestruirAsteroide(Ctrl_Asteroide3D& asteroide) {
    SpawnEffect(pfParticulasAsteroide, asteroide.transform().position(), Nodo(ctrlGame), kVidaEfecto);
    if (ctrlGame) PlayEffect(ctrlGame->audioAsteroideRoto);
    // Gone from the table at once, rather than at the end of the frame.
    asteroide.gameObject().SetActive(false);
    engine::Destroy(asteroide.gameObject());
}

void Ctrl_Nave::DestruirNave() {
    // Energy stays below 0 after the defeat, so Update keeps calling this; destruida_ lets the
    // explosion and the report happen once.
    if (!EnJuego() || destruida_) return;
    destruida_ = true;
    if (goEscudo) goEscudo->SetActive(false);
    if (goNave) goNave->SetActive(false);
    if (ctrlGame) ctrlGame->NaveDestruida(numJugador);
    if (goParticulas) goParticulas->SetActive(true);
}

}  // namespace duo
