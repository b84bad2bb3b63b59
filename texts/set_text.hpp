#pragma once
// SetText: a label that shows the text of one key in the current language, and relabels itself in the
// frame after the language changes. It writes into the engine Text on its own object. A label created
// before the manager exists stays empty and tries again every frame; an empty key shows "Missing".
#include <string>

#include "engine/core/component.hpp"
#include "texts/language_code.hpp"

namespace engine {
class Text;
}

namespace duo {

class SetText : public engine::Component {
public:
    std::string textCode;
    bool textChanged = false;
    engine::Text* textComponent = nullptr;

    const std::string& GetRawText() const { return text_; }
    void CheckAndChangeText();
    void ApplyText(const std::string& text);

protected:
    void Awake() override;
    void Update() override;

private:
    std::string text_;
    LanguageCode language_ = LanguageCode::EN;
};

}  // namespace duo
