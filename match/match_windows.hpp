#pragma once
// The shared windows of a match, made from prefabs that every game scene instantiates: the pause button,
// the countdown, the pause window and the end-of-match window, on a canvas above the game's own. They are
// wired to the scene's match controller, so a game builds none of them itself.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace duo {

class MatchController;

// Instantiates the windows and sets the controller's ctrlCuentaAtras, vPausa and ventanaFin.
engine::GameObject& InstantiateMatchWindows(engine::Scene& scene, MatchController& controller);

}  // namespace duo
