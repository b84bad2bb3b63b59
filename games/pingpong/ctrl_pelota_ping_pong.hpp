#pragma once
// Ctrl_PelotaPingPong: one of the four ball objects, the one that stands at `posicion` and owns the two
// flights that start there. Its animator (clips built by the scene, pingpong_clips.hpp) carries the timing
// of the game: the clips drive fAltura and the ball image, and their events call Botar, SetPosibleDar,
// MomentoActivar and PelotaFallada.
//
// Choices:
// - The ball object stands at its table position; imgBola is its child, moved by the flight clips, and
//   imgSombra is the object's sibling in the table's space, so the shadow formula below places it
//   exactly. The shadow belongs to this ball object: it shows and hides with it.
// - ActualizarSombra runs in LateUpdate, after the animators have moved the ball this frame, so the
//   shadow never trails the ball by a frame.
// - The hitting window closes whenever the object becomes active: a ball object that was returned with
//   its window open would otherwise come back (as the start of a later stroke) still hittable for a
//   frame, before its flight clip closes the window. A serve opens it right after (IniciarPelota).
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "games/pingpong/pos_pelota.hpp"

namespace engine {
class Image;
}

namespace duo {

class Ctrl_GamePingPong;

class Ctrl_PelotaPingPong : public engine::Component {
public:
    posPelota posicion = posPelota::arribaIzq;
    engine::Ref<Ctrl_GamePingPong> game;
    float fAltura = 5;
    engine::Ref<engine::Image> imgBola;
    engine::Ref<engine::Image> imgSombra;
    bool sePuedeDar = true;

    // Animation events of the flight clips.
    void Botar();
    void SetPosibleDar(bool sePuede);
    void MomentoActivar();
    void PelotaFallada();

    void ActualizarSombra();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void MostrarSombra(bool mostrar);
};

}  // namespace duo
