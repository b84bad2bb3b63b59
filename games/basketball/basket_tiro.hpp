#pragma once
// The flight of a thrown ball, as the preview line draws it and the computer foresees it, and the
// computer's search for a throw.
//
// PlotTrajectoryAtTime: where a ball thrown from `start` at `velocity` is `t` seconds later, under the
// world's gravity times `escalaGravedad` (the court's dirGravedad), with no drag. The physics moves the
// ball in steps of kPasoFisica, speed first, so after n steps it has fallen g dt² n(n+1)/2, not g t²/2:
// the formula follows the steps (g t (t + dt) / 2), so the preview and the computer's estimates land
// where the ball really goes, not a tenth of a unit below after a second.
//
// BuscarTiro: the computer's throw for a ball at `inicio` and an aim point `objetivo`. With d the offset
// from the ball to the aim point, it rates 30 x 30 launch velocities (d.x (1 + pasoX j), d.y + sy pasoY i)
// for i, j from 0 to 29, where the vertical step sy points against the court's gravity and is as long as
// the larger of |d.x| and |d.y|: the lift a throw needs grows with the distance, whichever way the hoop
// lies. The best rating wins; on equal ratings the first candidate (i, then j) stays.
//
// ValorarTiro: 100 minus the smallest distance from the aim point of the flight's points at 0.02 k
// seconds, k from kPrimerPunto to kUltimoPunto (0.60 to 0.98 s), counting only points where the ball
// comes down at 45 degrees or steeper: a hoop 1.6 ball diameters wide takes a ball only from above, and a
// flatter one, or one that passes the aim point on its way up, hits the rim. A flight with no such point
// in that span rates kSinValor.
#include <glm/glm.hpp>

namespace duo::basket {

inline constexpr float kGravedad = 9.81f;
inline constexpr float kPasoFisica = 0.02f;
inline constexpr int kPrimerPunto = 30;
inline constexpr int kUltimoPunto = 49;
inline constexpr int kPasosBusqueda = 30;
inline constexpr float kSinValor = -1e9f;

glm::vec3 PlotTrajectoryAtTime(glm::vec3 start, glm::vec3 velocity, float t, float escalaGravedad);

float ValorarTiro(glm::vec2 inicio, glm::vec2 objetivo, glm::vec2 velocidad, float escalaGravedad);

struct TiroElegido {
    glm::vec2 velocidad{0, 0};
    float valoracion = kSinValor;
};
TiroElegido BuscarTiro(glm::vec2 inicio, glm::vec2 objetivo, float escalaGravedad, float pasoX = 0.2f,
                       float pasoY = 0.2f);

}  // namespace duo::basket
