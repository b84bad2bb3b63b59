/*
 * A court cycles through spawn, aim, throw and wait: CrearPelota places a ball, the drag handlers
 * or the computer throw it, and PelotaLanzada starts the timer that calls CrearPelota again.
 * Canasta and Fallar carry the outcome into the streak and the score, apart from that cycle, so an
 * earlier ball can still score while the next one waits. Dragging, puedoTirar and dedoDrag_ change
 * together to keep one finger in charge of one shot.
 */
#include "games/basketball/ctrl_campo_basket.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/basketball/ctrl_cpu_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"
#include "games/basketball/ctrl_red_basket.hpp"

namespace duo {

void Ctrl_CampoBasket::CrearPelota() {
    if (!game || game->terminado() || pelotaEnEspera() || !pfPelota || !goPosMin || !goPosMax) return;
    PlayEffect(game->audio_pelota);
    const glm::vec3 min = goPosMin->transform().position();
    const glm::vec3 max = goPosMax->transform().position();
    const float r1 = engine::Random::Range(0.0f, 1000.0f);
    const float r2 = engine::Random::Range(0.0f, 1000.0f);
    // Each axis is drawn separately, so the ball can land anywhere in the rectangle between the
    // two markers: r1 = 250 puts x a quarter of the way from min to max.
    const glm::vec3 en{min.x + r1 / 1000 * (max.x - min.x), min.y + r2 / 1000 * (max.y - min.y), 0};
    engine::GameObject& objeto = engine::Instantiate(pfPelota, en, glm::quat(1, 0, 0, 0), &transform());
    auto* nueva = objeto.GetComponent<Ctrl_PelotaBasket>();
    if (!nueva) return;
    nueva->campo = *this;
    pelota = *nueva;
    if (nueva->body) nueva->body->SetGravityScale(static_cast<float>(dirGravedad));
    puedoTirar = true;
    dragging = false;
    dedoDrag_ = -1;
    // This comes last because the computer plans for the waiting ball, which needs its court, its
    // gravity and its place in pelota first.
    if (cpu && cpuBasket) cpuBasket->CalculoTiro();
}

bool Ctrl_CampoBasket::pelotaEnEspera() const { return pelota && !pelota->lanzada(); }

int Ctrl_CampoBasket::iPuntos() const { return game ? game->puntos(lado()) : 0; }

std::vector<Ctrl_PelotaBasket*> Ctrl_CampoBasket::pelotas() const {
    std::vector<Ctrl_PelotaBasket*> propias;
    // The search covers all child objects, so the owner check keeps out a ball not yet tied to
    // this court.
    for (Ctrl_PelotaBasket* ball : gameObject().GetComponentsInChildren<Ctrl_PelotaBasket>())
        if (ball->campo == this) propias.push_back(ball);
    return propias;
}

bool Ctrl_CampoBasket::TouchDentroArea(glm::vec2 screenPoint) const {
    return HalfScreen(imgCentro, margenCentro).Contains(lado(), screenPoint);
}

bool Ctrl_CampoBasket::DragPropio(const engine::PointerEventData& pointer) const {
    return game && game->iniciado() && !cpu && dragging && pointer.fingerId == dedoDrag_;
}

void Ctrl_CampoBasket::BeginDrag(const engine::PointerEventData& pointer) {
    if (!game || !game->iniciado() || cpu || !puedoTirar || !pelotaEnEspera()) return;
    if (!TouchDentroArea(pointer.pressPosition)) return;  // the band round the centre line: no shot
    // The origin is where the finger went down, not where the drag was recognised, so the first
    // movement counts towards the throw.
    mP1 = mP2 = pointer.pressPosition;
    v2Act = {0, 0};
    dedoDrag_ = pointer.fingerId;
    puedoTirar = false;
    dragging = true;
    Drag(pointer);
}

void Ctrl_CampoBasket::Drag(const engine::PointerEventData& pointer) {
    if (!DragPropio(pointer) || !pelota) return;
    mP2 = pointer.position;
    v2Act = mP2 - mP1;
    // A drag of 300 pixels straight up at the default 0.02 shows a shot of 6 units a second.
    pelota->MostrarTiro(tiroApuntado());
}

void Ctrl_CampoBasket::EndDrag(const engine::PointerEventData& pointer) {
    if (!DragPropio(pointer)) return;
    mP2 = pointer.position;
    v2Act = mP2 - mP1;
    if (glm::length(v2Act) < minArrastre || !pelota) {
        CancelarTiro();
        return;
    }
    // The drag is closed before the throw, so a later CancelarTiro finds nothing to undo.
    dragging = false;
    dedoDrag_ = -1;
    PlayEffect(game->audio_lanzamiento);
    pelota->RealizarTiro(tiroApuntado());
}

void Ctrl_CampoBasket::CancelarTiro() {
    if (!dragging) return;
    dragging = false;
    dedoDrag_ = -1;
    v2Act = {0, 0};
    // BeginDrag cleared this flag; unless it is set again here, the waiting ball could not be
    // aimed a second time.
    puedoTirar = pelotaEnEspera();
    if (pelota) pelota->OcultarTiro();
}

void Ctrl_CampoBasket::Update() {
    // Once play stops, DragPropio rejects the finger's events, so the release cannot end the drag;
    // this check does.
    if (dragging && (!game || !game->iniciado())) CancelarTiro();
}

void Ctrl_CampoBasket::PelotaLanzada() {
    ++tiros_;
    puedoTirar = false;
    if (goAyuda) goAyuda->SetActive(false);
    // Restarting the timer keeps a single one pending, counted from the latest throw.
    if (proximaPelota_) StopCoroutine(proximaPelota_);
    proximaPelota_ = StartCoroutine(EsperarCrearPelota());
}

engine::Co Ctrl_CampoBasket::EsperarCrearPelota() {
    co_await engine::WaitForSeconds(tEntrePelotas);
    // The id is cleared before the spawn, so nothing later tries to stop a timer that has already
    // run out.
    proximaPelota_ = {};
    CrearPelota();
}

void Ctrl_CampoBasket::Canasta() {
    if (!game || game->terminado()) return;
    ++canastas_;
    const int n = ++canastasSeguidas;
    // Six baskets in a row bring 1 + 1 + 2 + 2 + 2 + 3 = 11 points.
    const int puntos = n < 3 ? 1 : (n <= 5 ? 2 : 3);
    // Indexed directly by the points, hence the empty entry at 0.
    static constexpr const char* kMasPuntos[] = {"", "+1", "+2", "+3"};
    if (txtMasPuntos) {
        txtMasPuntos->text = kMasPuntos[puntos];
        ui::Replay(txtMasPuntos->gameObject());
    }
    if (n >= 3 && txtPuntosNuevos) {
        txtPuntosNuevos->text = n <= 5 ? "x2" : "x3";
        ui::Replay(txtPuntosNuevos->gameObject());
    }
    if (n == 3 || n == 6) {
        if (goExplosion) ui::Replay(*goExplosion);
        PlayEffect(game->audio_explosion);
    } else if (goPuntos) {
        ui::Replay(*goPuntos);
    }
    PlayEffect(game->audio_puntos);
    game->SumarPunto(lado(), puntos);
    engine::Log::Info("Canasta del jugador ", iJugador, ": ", n, " seguidas, +", puntos);
    if (red) red->AnimCanasta();
}

void Ctrl_CampoBasket::Fallar() {
    if (!game || game->terminado()) return;
    canastasSeguidas = 0;
    if (txtPuntosNuevos) txtPuntosNuevos->gameObject().SetActive(false);
}

void Ctrl_CampoBasket::PelotaFuera(const Ctrl_PelotaBasket& ball) {
    if (!ball.encestado && ball.lanzada()) Fallar();
}

void Ctrl_CampoBasket::Detener() {
    // The order matters: CancelarTiro may set puedoTirar again for a waiting ball, so the flag is
    // cleared after it.
    CancelarTiro();
    puedoTirar = false;
    if (proximaPelota_) StopCoroutine(proximaPelota_);
    proximaPelota_ = {};
    for (Ctrl_PelotaBasket* ball : pelotas()) ball->Congelar();
}

}  // namespace duo
