#pragma once
// For the game's tests: the application frame with the Basketball scene registered, and what a player
// does on a court (a drag from one screen point to another, a throw of the waiting ball at a chosen
// velocity, the best throw for a ball) and sees (points, streaks, balls, sounds).
#include <algorithm>
#include <glm/glm.hpp>
#include <vector>

#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/key_code.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/basketball/basket_layout.hpp"
#include "games/basketball/basket_scene.hpp"
#include "games/basketball/basket_tiro.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_cpu_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"
#include "tests/match_rig.hpp"

namespace duo::testing {

class BasketRig : public MatchRig<Ctrl_GameBasket> {
public:
    static constexpr double kFrame = 1.0 / 30;
    static constexpr int kFrameDrag = 4;  // frames a scripted drag takes to reach its end

    explicit BasketRig(FrameRigOptions options = {}) : MatchRig(BasketRecord(), options) {}

    bool Start(ModoJuego modo) {
        Play(modo);
        return RunUntilRunning();
    }

    Ctrl_CampoBasket& campo(int iJugador) { return *game().campo(iJugador); }
    Ctrl_PelotaBasket& pelota(int iJugador) { return *campo(iJugador).pelota; }
    int Puntos(int iJugador) { return campo(iJugador).iPuntos(); }
    bool Esperando(int iJugador) { return campo(iJugador).pelotaEnEspera(); }
    bool EsperarPelota(int iJugador, double seconds = 3) {
        return RunUntil([&] { return Esperando(iJugador); }, seconds);
    }

    // The middle of a court's half on the screen (1: the top one).
    static glm::vec2 EnMitad(int iJugador) { return iJugador == 1 ? glm::vec2(540, 1500) : glm::vec2(540, 420); }

    // Finger `finger` goes down at `desde` and moves to `hasta` over `pasos` frames; it stays down.
    void Apuntar(glm::vec2 desde, glm::vec2 hasta, int finger = 1, int pasos = kFrameDrag) {
        TouchDown(finger, desde);
        RunFrames(1);
        for (int i = 1; i <= pasos; ++i) {
            TouchMove(finger, desde + (hasta - desde) * (static_cast<float>(i) / static_cast<float>(pasos)));
            RunFrames(1);
        }
    }
    void Soltar(int finger = 1) {
        TouchUp(finger);
        RunFrames(1);
    }
    void Arrastrar(glm::vec2 desde, glm::vec2 hasta, int finger = 1) {
        Apuntar(desde, hasta, finger);
        Soltar(finger);
    }
    // A drag in the court's half that throws its waiting ball at `velocidad` (units a second).
    void Tirar(int iJugador, glm::vec2 velocidad) {
        const glm::vec2 desde = EnMitad(iJugador) - velocidad / campo(iJugador).multiplicadorDiferencia / 2.0f;
        Arrastrar(desde, desde + velocidad / campo(iJugador).multiplicadorDiferencia);
    }
    // The waiting ball moved to a point of the court (its own frame, basket_layout.hpp).
    void Colocar(int iJugador, glm::vec2 local) {
        const glm::vec3 mundo = campo(iJugador).transform().TransformPoint({local, 0});
        pelota(iJugador).body->SetPosition(glm::vec2(mundo));
    }
    // Drops the waiting ball straight through the hoop and runs until it has scored.
    bool Encestar(int iJugador) {
        if (!EsperarPelota(iJugador)) return false;
        const int antes = campo(iJugador).canastas();
        Colocar(iJugador, basket::kAro + glm::vec2(0, 0.6f));
        pelota(iJugador).RealizarTiro({0, 0});
        return RunUntil([&] { return campo(iJugador).canastas() > antes; }, 1);
    }
    // Throws the waiting ball straight down onto the floor, far from the hoop, and runs until it lands.
    bool TirarAlSuelo(int iJugador) {
        if (!EsperarPelota(iJugador)) return false;
        Ctrl_PelotaBasket& ball = pelota(iJugador);
        Colocar(iJugador, {-1.5f, -3.5f});
        ball.RealizarTiro({0, -2.0f * static_cast<float>(campo(iJugador).dirGravedad)});
        return RunUntil([&] { return ball.tocoSuelo(); }, 1);
    }
    // The computer's best throw for the court's waiting ball, with no noise.
    glm::vec2 MejorTiro(int iJugador) {
        const Ctrl_CPUBasket& cpu = *game().cpuBasket;
        return basket::BuscarTiro(pelota(iJugador).posicion(), Objetivo(iJugador),
                                  static_cast<float>(campo(iJugador).dirGravedad), cpu.pasoX, cpu.pasoY)
            .velocidad;
    }
    glm::vec2 Objetivo(int iJugador) {
        return glm::vec2(campo(iJugador).transform().TransformPoint({basket::kObjetivoCpu, 0}));
    }
    // Sounds of `clip` playing now.
    int Playing(const engine::AudioClipRef& clip) {
        const auto& sources = AudioManager::Instance->fxSources_;
        return static_cast<int>(std::count_if(sources.begin(), sources.end(), [&](const SourceRef& s) {
            return s && s->clip == clip && s->isPlaying();
        }));
    }
    void Pause() { PressKey(engine::KeyCode::Escape); }
};

}  // namespace duo::testing
