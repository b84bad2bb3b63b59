#pragma once
// Ctrl_PalaPingPong: a player's paddle. It slides to the left or right stand of its end (vPosIzq, vPosDer)
// and swings; the swing is the "golpe" clip of the animator on its own object (scene data), whose GolpeMomento event is
// the moment the blade can meet the ball and whose TerminarGolpe event ends the swing. A stroke succeeds when
// GolpeMomento comes while the ball in play has its hitting window open and the paddle covers the
// position the ball flies to.
//
// Choices:
// - Left and right are the screen's, as posPelota's are: for the top player, turned towards the top edge,
//   the stand the screen calls left is on their right hand. The scene binds each player's buttons so that
//   the button under a player's left hand moves the paddle to that side (see pingpong_scene.hpp).
// - Every move is a swing, and a press while swinging is dropped, not queued: a player commits to a side.
// - vMov is set by the scene in table pixels per second, fast enough to reach either stand before the
//   swing's hitting moment, so the paddle is seen at the ball when it strikes.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "games/pingpong/pos_pelota.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_GamePingPong;

class Ctrl_PalaPingPong : public engine::Component {
public:
    int iJugador = 1;  // 1: the top paddle (player 1), 2: the bottom one (player 2)
    engine::Ref<Ctrl_GamePingPong> game;
    engine::Ref<engine::GameObject> vPosIzq;
    engine::Ref<engine::GameObject> vPosDer;
    glm::vec3 posObj{0, 0, 0};
    float vMov = 10;
    posPelota posicion = posPelota::arribaIzq;
    bool quieto = true;
    bool cpu = false;
    float pDarCPU = 100;
    engine::AudioClipRef audioDash;

    void ClickLado(bool esIzq);
    // Animation events of the "golpe" clip.
    void GolpeMomento();
    void TerminarGolpe();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Co Golpe();
};

}  // namespace duo
