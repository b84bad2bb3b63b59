#pragma once
// GameTextsContainer: holds the text table on the application-wide object. Built once, when the component
// is created, from the resource "Texts"; with no such file every lookup falls back. It keeps a copy of the
// manager's language as it was at creation; lookups go through GameManager::GetTraduccion, which uses the
// manager's current language.
#include "engine/core/component.hpp"
#include "texts/language_code.hpp"
#include "texts/texts.hpp"

namespace duo {

class GameTextsContainer : public engine::Component {
public:
    Texts texts_;
    LanguageCode language_ = LanguageCode::EN;

protected:
    void Awake() override;
};

}  // namespace duo
