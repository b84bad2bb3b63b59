#pragma once
// AudioManager: plays every sound of the game through one shared instance: short effects, tunes (played as
// looping effects), sounds a caller keeps and replays ("manual" sounds) and one music channel with a
// 0.3 s fade. It owns the sound switch, which silences everything at once (sounds keep playing at volume
// 0, so switching back on brings them back), and fades out the effects of a scene once the next scene has
// loaded. Each sound plays on a fresh AudioSource on the manager's own object, destroyed as soon as it has
// finished: the number of live sources is the number of sounds playing or fading.
//
// The switch starts as the player last left it (the settings' "audio_on", on when never chosen).
//
// Sources are handed out as Ref handles: a caller keeping one (a game's tune) sees it turn null once the
// manager has let the sound go. Fades run on scaled time, so they stand still while the game is paused.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/single_instance.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/platform/state_dump.hpp"

namespace engine {
class Scene;
}

namespace duo {

using SourceRef = engine::Ref<engine::AudioSource>;

class AudioManager : public engine::Component, public engine::StateDumpSection {
public:
    static inline engine::SingleInstance<AudioManager> Instance;

    std::vector<SourceRef> fxSources_;
    std::vector<bool> fxSources_SceneDependant;
    std::vector<bool> fxSources_BajarVolumen;
    std::vector<SourceRef> fxSourcesManual_;
    SourceRef musicSource_;
    engine::AudioClipRef nextMusicClip_;
    bool changingMusic_ = false;
    float fadeTimeInSeconds_ = 0.3f;
    float startTime_ = 0;
    bool volume_ = true;
    float currentMusicVolume_ = 1;
    float nextMusicVolume_ = 1;
    engine::AudioClipRef audioClick;

    // A tune passes loop: a source reads it when it starts, so it cannot be turned on afterwards.
    SourceRef PlaySound(const engine::AudioClipRef& clip, float playVolume, bool sceneDependant, bool loop = false);
    SourceRef PlaySound(const engine::AudioClipRef& clip, bool sceneDependant) { return PlaySound(clip, 1, sceneDependant); }
    SourceRef PlayClick(float playVolume) { return PlaySound(audioClick, playVolume, true); }
    bool StopSound(const SourceRef& AS);
    SourceRef PlayManualSound(const engine::AudioClipRef& clip, const SourceRef& AS, float playVolume);
    bool IsManualSoundPlaying(const SourceRef& AS) const;
    bool DeleteManualAudioSource(const SourceRef& AS);
    void PlayMusic(const engine::AudioClipRef& clip, float playVolume);
    void StopMusic(bool withFade);
    bool IsMusicPlaying() const;
    void ChangeMusicVolume(float volume);
    void SetVolume(bool opt);
    bool GetVolume() const { return volume_; }
    void ToggleVolume();
    void OnLevelFinishedLoading(engine::Scene& scene);

    std::string DumpSectionName() const override { return "audio"; }
    nlohmann::json DumpSection() const override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RemoveEffect(std::size_t index);
    void StoreSwitch(bool on);

    bool idle_ = false;  // a second manager, which does nothing
    engine::Connection sceneLoaded_;
};

// How every game plays an effect: at volume 1, bound to the scene (it fades when the scene goes). Does
// nothing for a null clip or without a manager.
SourceRef PlayEffect(const engine::AudioClipRef& clip);
// How every game (and the menu) starts its tune, or any looping sound: bound to the scene, looping from the
// start.
SourceRef PlayTune(const engine::AudioClipRef& clip, float volume = 1);

}  // namespace duo
