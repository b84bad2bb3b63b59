/*
 * Turns a finger's drag into a shot and keeps the disc's side, look and speed up to date. The aim
 * lives in dedo_: OnTouchDown sets it, Update follows that finger each frame, and the ways out of
 * an aim pass through CancelarTiro, which also hides the band and arrow. A release goes through
 * Soltar to Lanzar, which pushes the body, and FixedUpdate then slows it step by step. The side
 * changes only when the controller asks for it.
 */
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "frame/ui_kit.hpp"
#include "games/slingpuck/ctrl_game_slingpuck.hpp"
#include "games/slingpuck/slingpuck_look.hpp"

namespace duo {

void Ctrl_DiscoSlingPuck::Awake() { body = GetComponent<engine::Rigidbody2D>(); }

void Ctrl_DiscoSlingPuck::TomarLado() {
    puntoJugadorAct_ = LadoSegunPosicion();
    ActualizarMaterial();
}

// Without a body the transform's position stands in, so the side can still be read.
glm::vec2 Ctrl_DiscoSlingPuck::Posicion() const { return body ? body->position() : glm::vec2(transform().position()); }

glm::vec2 Ctrl_DiscoSlingPuck::Velocidad() const { return body ? body->velocity() : glm::vec2(0, 0); }

// With no centre marker the line is taken to be at y = 0.
int Ctrl_DiscoSlingPuck::LadoSegunPosicion() const {
    const float centro = goCentro ? goCentro->transform().position().y : 0;
    return Posicion().y > centro ? 1 : 2;
}

bool Ctrl_DiscoSlingPuck::ActualizarLado() {
    const int lado = LadoSegunPosicion();
    // The burst and the true result mark a change of side only, so calling this every frame costs
    // nothing while the disc stays in its half.
    if (lado == puntoJugadorAct_) return false;
    // Knocked into the other half while aimed, it is no longer the aiming player's disc to sling.
    CancelarTiro();
    TomarLado();
    if (const auto& burst = lParticulas[static_cast<std::size_t>(lado - 1)]) ui::Replay(*burst);
    return true;
}

void Ctrl_DiscoSlingPuck::ActualizarMaterial() {
    for (std::size_t i = 0; i < lAspectos.size(); ++i)
        if (lAspectos[i]) lAspectos[i]->SetActive(static_cast<int>(i) == puntoJugadorAct_ - 1);
}

void Ctrl_DiscoSlingPuck::OnTouchDown(const engine::Touch& touch) {
    // A disc already being aimed keeps its first finger; a second touch cannot take it over.
    if (!game || !game->iniciado() || tirando()) return;
    dedo_ = touch.fingerId;
    // Both points start equal, so the pull is zero and the band and arrow stay hidden until the
    // finger moves.
    vPosIni = vPosAct = touch.position;
    MostrarPunteria();
}

void Ctrl_DiscoSlingPuck::CancelarTiro() {
    dedo_.reset();
    OcultarPunteria();
}

// Shortens a long pull without turning it: with a cap of 350, a pull of (300, 400) is 500 long, is
// scaled by 0.7 and becomes (210, 280).
glm::vec2 Ctrl_DiscoSlingPuck::Tiron() const {
    if (!tirando()) return {0, 0};
    const glm::vec2 tiron = vPosAct - vPosIni;
    const float largo = glm::length(tiron);
    return largo > maxDistancia ? tiron * (maxDistancia / largo) : tiron;
}

void Ctrl_DiscoSlingPuck::Update() {
    if (!tirando()) return;
    if (!game || !game->iniciado()) {
        CancelarTiro();
        return;
    }
    const engine::Touch* touch = engine::Input::System().FindTouch(*dedo_);
    if (!touch || touch->phase == engine::TouchPhase::Canceled) {
        CancelarTiro();
        return;
    }
    // Stored before the phase is tested, so a shot uses the point where the finger was lifted and
    // not that of the frame before.
    vPosAct = touch->position;
    if (touch->phase == engine::TouchPhase::Ended)
        Soltar();
    else
        MostrarPunteria();
}

void Ctrl_DiscoSlingPuck::Soltar() {
    // Read before CancelarTiro, which clears dedo_: from then on Tiron returns (0, 0) and no shot
    // would ever fire.
    const glm::vec2 tiron = Tiron();
    CancelarTiro();
    const float largo = glm::length(tiron);
    // This also keeps a zero length away from the division below.
    if (largo < kTironMinimo) return;
    Lanzar(-tiron / largo, largo);
    if (game) game->SonidoTirar();
}

void Ctrl_DiscoSlingPuck::Lanzar(glm::vec2 direccion, float fuerza) {
    if (!body) return;
    // Capped again because callers can pass a force that did not come from Tiron. At the default
    // cap of 350 the strongest push is 1050.
    body->AddForce(direccion * std::min(fuerza, maxDistancia) * kFactorFuerza);
}

void Ctrl_DiscoSlingPuck::FixedUpdate() {
    if (!body || deceleracion <= 0) return;
    const glm::vec2 velocidad = body->velocity();
    const float rapidez = glm::length(velocidad);
    if (rapidez <= 0) return;
    const float frenado = deceleracion * engine::Time::fixedDeltaTime();
    // Takes a fixed amount off the speed and keeps the direction. At 6 units/s, with a
    // deceleration of 3 and a step of 0.02 s, it removes 0.06 and scales by 0.99. When the cut
    // would reach or pass the speed, the disc is set to rest, so friction never drives it
    // backwards.
    body->SetVelocity(rapidez <= frenado ? glm::vec2(0, 0) : velocidad * ((rapidez - frenado) / rapidez));
}

void Ctrl_DiscoSlingPuck::Detener() {
    CancelarTiro();
    if (body) body->SetVelocity({0, 0});
}

// Leaves puntoJugadorAct_ as it was; the next ActualizarLado works out the side from the new
// place.
void Ctrl_DiscoSlingPuck::Recolocar() {
    CancelarTiro();
    if (!body) return;
    body->SetPosition(posSalida);
    body->SetVelocity({0, 0});
}

void Ctrl_DiscoSlingPuck::MostrarPunteria() {
    const glm::vec2 tiron = Tiron();
    const float largo = glm::length(tiron);
    const engine::Camera* camera = engine::Camera::main();
    // Turns screen pixels into board units for the band: at 100 pixels a unit, a pull of 200
    // pixels draws 2 units. Without a camera 100 is assumed.
    const float pixeles = camera ? camera->pixelsPerUnit() : 100;
    if (engine::LineRenderer* line = banda.get()) {
        line->gameObject().SetActive(largo > 0);
        line->positions = {{0, 0, 0}, {tiron / pixeles, 0}};
        line->startColor = line->endColor = largo >= maxDistancia ? palette::kAccent : slingpuck::look::kBand;
    }
    if (engine::GameObject* flecha = goFlecha.get()) {
        flecha->SetActive(largo > 0);
        if (largo > 0) {
            // The arrow points up when unrotated, hence the 90 degrees taken off: a pull straight
            // down gives a shot at 90 degrees and a rotation of 0.
            const float grados = glm::degrees(std::atan2(-tiron.y, -tiron.x)) - 90;
            flecha->transform().SetLocalEulerAngles({0, 0, grados});
            // Grows in a straight line with the pull: 1.35 at 175 pixels, 1.7 at 350.
            const float escala = 1 + largo / kEscalaFlecha;
            flecha->transform().SetLocalScale({escala, escala, 1});
        }
    }
}

void Ctrl_DiscoSlingPuck::OcultarPunteria() {
    if (banda) banda->gameObject().SetActive(false);
    if (goFlecha) goFlecha->SetActive(false);
}

void Ctrl_DiscoSlingPuck::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (glm::length(collision.relativeVelocity) < kVelGolpeMin) return;
    if (const auto& burst = lParticulas[static_cast<std::size_t>(puntoJugadorAct_ - 1)]) ui::Replay(*burst);
    if (game) game->SonidoGolpe();
}

}  // namespace duo
