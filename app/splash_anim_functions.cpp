/*
 * Gives the splash object an audio source, then plays its sound and loads the next scene when the
 * animation calls.
 */
#include "app/splash_anim_functions.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/platform/settings_store.hpp"

namespace duo {

void SplashAnimFunctions::Awake() {
    engine::AudioSource* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
    source->clip = sound;
    AS = source;
}

void SplashAnimFunctions::PlaySound() {
    engine::SettingsStore& settings = engine::Settings();
    // A missing "Launched" reads as 0, so the sound then plays whatever "SoundAndMusic" holds.
    if (settings.GetInt("Launched", 0) == 0 || settings.GetInt("SoundAndMusic", 0) == 1)
        if (engine::AudioSource* source = AS.get()) source->Play();
}

void SplashAnimFunctions::GoToScene() { engine::SceneManager::LoadScene(sceneToGo); }

}  // namespace duo
