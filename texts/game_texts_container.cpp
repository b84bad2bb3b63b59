/*
 * Loads the text table and copies the manager's language when the component awakes.
 */
#include "texts/game_texts_container.hpp"

#include "frame/game_manager.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/app_services.hpp"

namespace duo {

void GameTextsContainer::Awake() {
    if (auto file = engine::Application::LoadTextResource("Texts"))
        texts_ = Texts(*file);
    else
        engine::Log::Error("The text table is missing: every text shows its key");
    // With no manager yet, language_ keeps its initial EN.
    if (GameManager::Instance) language_ = GameManager::Instance->language_;
}

}  // namespace duo
