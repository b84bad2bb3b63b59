#pragma once
// The building blocks every screen of the game is made of: canvases, panels, labels (translated through
// SetText, or plain), buttons with a label, and the dark backdrop behind modal windows. One place for
// sizes and shapes keeps every screen alike: rounded corners, large touch targets, bold labels.
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/sprite.hpp"
#include "frame/palette.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace duo::ui {

inline constexpr float kCorner = 36;          // corner radius of buttons and windows
inline constexpr float kMinTouchTarget = 120;

// A canvas at the root of `scene` (or under `parent`, to live with a persistent object).
engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder,
                               engine::Transform* parent = nullptr);
// An empty node, placed in its parent's space.
engine::GameObject& MakeNode(engine::Transform& parent, const std::string& name, glm::vec2 at);
engine::Image& MakePanel(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                         engine::Color color, float corner = kCorner);
// A picture that takes no touches (decoration: a touch goes through it to what lies below).
engine::Image& MakePicture(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                           engine::SpriteRef sprite);
// A label showing the text of `key` in the current language (relabelled on a language change).
engine::Text& MakeLabel(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        const std::string& key, float fontSize, engine::Color color = palette::kInk, bool bold = false);
// A label whose text the code sets.
engine::Text& MakeText(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const std::string& text, float fontSize, engine::Color color = palette::kInk, bool bold = false);

struct ButtonParts {
    engine::GameObject& object;
    engine::Button& button;
    engine::Image& image;
    engine::Text* label;  // null for a button without one
};
// A rounded button; `labelKey` empty for none. Its object is named `name` (scripts press it by name).
ButtonParts MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       engine::Color color, const std::string& labelKey, float fontSize = 52);
// The full-screen shade behind a modal window; it takes every touch that misses the window.
engine::Image& MakeBackdrop(engine::Transform& parent, const std::string& name = "Backdrop");
// Turns an object towards the top player (180 degrees about the screen's normal).
void FaceTop(engine::GameObject& object);
// Deactivates and at once reactivates an object: its animators and effects play again from the start.
void Replay(engine::GameObject& object);

}  // namespace duo::ui
