/*
 * Builds interface objects in layers, each maker adding to what a simpler one returns. MakeNode
 * creates the bare child, MakePanel, MakePicture and MakeText put a component on it, and
 * MakeLabel, MakeButton and MakeBackdrop start from those. The makers hand back references to what
 * they created, so a caller can adjust it further or use its transform as the parent of the next
 * piece.
 */
#include "frame/ui_kit.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "texts/set_text.hpp"

namespace duo::ui {

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder,
                               engine::Transform* parent) {
    engine::GameObject& canvas = scene.CreateObject(name, parent);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

engine::GameObject& MakeNode(engine::Transform& parent, const std::string& name, glm::vec2 at) {
    engine::GameObject& node = parent.gameObject().scene().CreateObject(name, &parent);
    node.transform().SetLocalPosition({at, 0});
    return node;
}

engine::Image& MakePanel(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                         engine::Color color, float corner) {
    auto& image = MakeNode(parent, name, at).AddComponent<engine::Image>();
    image.size = size;
    image.color = color;
    image.cornerRadius = corner;
    return image;
}

engine::Image& MakePicture(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                           engine::SpriteRef sprite) {
    auto& image = MakeNode(parent, name, at).AddComponent<engine::Image>();
    image.size = size;
    image.sprite = std::move(sprite);
    // Panels leave this flag at its default, which MakeButton and MakeBackdrop go by; it is
    // cleared for pictures alone.
    image.raycastTarget = false;
    return image;
}

engine::Text& MakeText(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       const std::string& text, float fontSize, engine::Color color, bool bold) {
    auto& label = MakeNode(parent, name, at).AddComponent<engine::Text>();
    label.size = size;
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    // Labels from MakeLabel, and so those on buttons, come through here and get this setting too.
    label.bestFit = true;
    return label;
}

engine::Text& MakeLabel(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                        const std::string& key, float fontSize, engine::Color color, bool bold) {
    // The text starts empty because the words are SetText's to fill in; this function only hands
    // it the key.
    engine::Text& label = MakeText(parent, name, at, size, "", fontSize, color, bold);
    label.gameObject().AddComponent<SetText>().textCode = key;
    return label;
}

ButtonParts MakeButton(engine::Transform& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                       engine::Color color, const std::string& labelKey, float fontSize) {
    // The radius is held to half the height, so that a low button ends in half circles: 60 high
    // gives 30, while 120 high gives the full 36.
    engine::Image& image = MakePanel(parent, name, at, size, color, std::min(kCorner, size.y * 0.5f));
    auto& button = image.gameObject().AddComponent<engine::Button>();
    engine::Text* label = nullptr;
    // The label is a child of the button's image, centred and smaller by 40 by 24, so a 300 by 120
    // button leaves 260 by 96 for its text. With an empty key no child is made and the returned
    // pointer stays null.
    if (!labelKey.empty())
        label = &MakeLabel(image.transform(), "Label", {0, 0}, size - glm::vec2(40, 24), labelKey, fontSize,
                           palette::kInk, true);
    return {image.gameObject(), button, image, label};
}

engine::Image& MakeBackdrop(engine::Transform& parent, const std::string& name) {
    // Placed at half the screen's size, so the parent's origin is expected at a corner of the
    // screen; a parent placed elsewhere shifts the shade by as much. The corner radius is 0
    // because rounding would leave the screen's corners unshaded.
    return MakePanel(parent, name, {engine::kScreenWidth / 2, engine::kScreenHeight / 2},
                     {engine::kScreenWidth, engine::kScreenHeight}, palette::kShade, 0);
}

// Sets the rotation rather than adding to it: a second call does not turn the object back, and any
// earlier local rotation is lost.
void FaceTop(engine::GameObject& object) { object.transform().SetLocalEulerAngles({0, 0, 180}); }

// The object ends up active even if it was inactive before the call.
void Replay(engine::GameObject& object) {
    object.SetActive(false);
    object.SetActive(true);
}

}  // namespace duo::ui
