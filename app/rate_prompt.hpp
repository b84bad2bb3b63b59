#pragma once
// The rate prompt, built once under the application-wide object; GameManager opens and answers it.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace duo {

engine::GameObject& BuildRatePrompt(engine::Transform& parent);

}  // namespace duo
