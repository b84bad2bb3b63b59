/*
 * Fills a label with the text of its key, and looks the text up again when the manager's language
 * differs from the one last applied.
 */
#include "texts/set_text.hpp"

#include "frame/game_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "texts/game_texts_container.hpp"

namespace duo {

void SetText::Awake() {
    textComponent = gameObject().GetComponent<engine::Text>();
    // Clears what the Text held, so nothing shows while there is no manager.
    ApplyText("");
    if (!textCode.empty()) {
        CheckAndChangeText();
    } else {
        ApplyText("Missing");
        textChanged = true;
    }
}

void SetText::Update() {
    if (!textChanged || (GameManager::Instance && language_ != GameManager::Instance->language_)) CheckAndChangeText();
}

void SetText::CheckAndChangeText() {
    GameManager* manager = GameManager::Instance;
    // Returning before textChanged is set makes Update try again next frame.
    if (!manager) return;
    language_ = manager->language_;
    text_ = manager->GetTraduccion(textCode);
    ApplyText(text_);
    textChanged = true;
}

void SetText::ApplyText(const std::string& text) {
    if (textComponent) textComponent->text = text;
}

}  // namespace duo
