/*
 * Turns earned points into a walk along the x axis. AddPuntos only raises the target,
 * puntosActObj; Update moves puntosAct towards it, and from that come the position and the label,
 * while animation and sound follow whether the camel is walking. Start settles vMov and puntosMax
 * first, because later steps divide by values that depend on them.
 */
#include "games/camels/ctrl_camello.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "games/camels/ctrl_game_camellos.hpp"

namespace duo {

void Ctrl_Camello::Start() {
    // Written as a negated test so that NaN is caught too, since every comparison with NaN is
    // false.
    if (!(vMov > 0) || !std::isfinite(vMov)) {
        engine::Log::Warn("Ctrl_Camello ", iPlayer, ": vMov ", vMov, " is not above 0; using ", kVMovPorDefecto);
        vMov = kVMovPorDefecto;
    }
    if (puntosMax <= 0) {
        engine::Log::Warn("Ctrl_Camello ", iPlayer, ": puntosMax ", puntosMax, " is not above 0; using ",
                          kPuntosMaxPorDefecto);
        puntosMax = kPuntosMaxPorDefecto;
    }
    const float x = transform().position().x;
    // A missing marker is replaced by the camel's own x; with both missing it stays in place while
    // its points still count.
    posXIni = goPosIni ? goPosIni->transform().position().x : x;
    posXFin = goPosFin ? goPosFin->transform().position().x : x;
    ActualizarPosicion();
    if (AudioManager::Instance && game && game->audio_movimiento) {
        asMover = AudioManager::Instance->PlayManualSound(game->audio_movimiento, {}, 1);
        if (engine::AudioSource* sound = asMover.get()) {
            // A source reads its loop flag when it starts: start it again, looping, then hold it.
            sound->loop = true;
            sound->Play();
            sound->Pause();
        }
    }
    MostrarPuntos();
}

void Ctrl_Camello::OnDestroy() {
    if (AudioManager::Instance) AudioManager::Instance->DeleteManualAudioSource(asMover);
}

void Ctrl_Camello::AddPuntos(int iPuntos) {
    if (game) PlayEffect(game->audio_puntos);
    const int antes = puntosActObj;
    // At 48 of 50, a hole worth 5 gives 50, not 53.
    puntosActObj = std::min(puntosActObj + std::max(iPuntos, 0), puntosMax);
    // Testing the earlier value lets the time be noted once; points earned after that leave it
    // alone.
    if (antes < puntosMax && puntosActObj >= puntosMax) tCompleto_ = engine::Time::time();
}

void Ctrl_Camello::Update() {
    const float dt = engine::Time::deltaTime();
    const float objetivo = static_cast<float>(puntosActObj);
    const bool andando = puntosAct < objetivo && dt > 0;
    if (andando) {
        const float antes = puntosAct;
        const float paso = vMov * dt;
        puntosAct = std::min(antes + paso, objetivo);
        // True only in the frame of arrival. From 49.9 of 50, at 5 points a second and 1/30 s, the
        // step is 0.167 and the fraction 0.1 / 0.167 = 0.6; a smaller one means an earlier
        // arrival.
        if (antes < static_cast<float>(puntosMax) && llegado())
            fraccionLlegada_ = std::clamp((static_cast<float>(puntosMax) - antes) / paso, 0.0f, 1.0f);
    }
    Andar(andando);
    ActualizarPosicion();
    MostrarPuntos();
}

void Ctrl_Camello::Andar(bool andando) {
    if (engine::Animator* anim = animator.get()) anim->SetFloat("velMov", andando ? 1.0f : 0.0f);
    engine::AudioSource* sound = asMover.get();
    if (!sound) return;
    // Checking isPlaying first means the source is touched only when walking starts or stops, not
    // restarted every frame.
    if (andando && !sound->isPlaying()) {
        if (sound->isPaused())
            sound->UnPause();
        else
            sound->Play();
    } else if (!andando && sound->isPlaying()) {
        sound->Pause();
    }
}

void Ctrl_Camello::ActualizarPosicion() {
    glm::vec3 position = transform().position();
    // With 25 of 50 points the camel is halfway, whichever side the finish lies on.
    position.x = posXIni + puntosAct / static_cast<float>(puntosMax) * (posXFin - posXIni);
    transform().SetPosition(position);
}

void Ctrl_Camello::MostrarPuntos() {
    const int walked = static_cast<int>(std::floor(puntosAct));
    // The text is rebuilt only when a whole point is passed: 12.9 still shows 12. The initial -1
    // makes the first call write 0.
    if (walked == puntosMostrados_) return;
    puntosMostrados_ = walked;
    if (engine::Text* label = txtPuntos.get()) label->text = std::to_string(walked);
}

}  // namespace duo
