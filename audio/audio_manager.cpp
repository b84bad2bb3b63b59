/*
 * Plays effects, caller-managed sounds and one music track through audio sources on a single game
 * object, all under one stored sound switch. Update removes finished effects, fades out those
 * marked at a scene load and carries out music changes. The effect list and its two flag lists are
 * parallel, so an index must mean the same sound in all three. Awake has to run before any music
 * call, since it creates the music source.
 */
#include "audio/audio_manager.hpp"

#include <algorithm>

#include "frame/game_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/settings_store.hpp"

namespace duo {

void AudioManager::Awake() {
    // A second manager goes idle: it makes no music source, does not listen for scene loads and
    // leaves Instance to the first.
    if (Instance) {
        idle_ = true;
        return;
    }
    Instance = this;
    // The player's sound switch, as last stored (on when never chosen).
    volume_ = engine::Settings().GetInt(GameManager::PP_audioOnOff, 1) != 0;
    auto& music = gameObject().AddComponent<engine::AudioSource>();
    music.loop = true;
    musicSource_ = music;
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Connect([this](engine::Scene& scene) { OnLevelFinishedLoading(scene); });
}

void AudioManager::OnDestroy() {
    // The check keeps an idle duplicate from clearing the pointer to the working manager when it
    // is destroyed.
    if (Instance == this) Instance = nullptr;
}

// Erases the entry from all three lists, even if its source is already gone. Leaving one out would
// shift the flags onto the wrong sounds.
void AudioManager::RemoveEffect(std::size_t index) {
    if (engine::AudioSource* source = fxSources_[index].get()) engine::Destroy(*source);
    fxSources_.erase(fxSources_.begin() + static_cast<std::ptrdiff_t>(index));
    fxSources_SceneDependant.erase(fxSources_SceneDependant.begin() + static_cast<std::ptrdiff_t>(index));
    fxSources_BajarVolumen.erase(fxSources_BajarVolumen.begin() + static_cast<std::ptrdiff_t>(index));
}

void AudioManager::Update() {
    if (idle_) return;
    // Runs from the back because RemoveEffect erases: the entries still to be visited keep their
    // indexes.
    for (std::size_t i = fxSources_.size(); i-- > 0;) {
        const engine::AudioSource* source = fxSources_[i].get();
        if (!source || !source->isPlaying()) RemoveEffect(i);
    }
    for (std::size_t i = fxSources_.size(); i-- > 0;) {
        if (!fxSources_BajarVolumen[i]) continue;
        // Used without a check, because the pass above dropped the entries whose source was gone.
        engine::AudioSource* source = fxSources_[i].get();
        // The volume falls by a fixed amount per second. With a fade time of 2 s, a frame of 0.1 s
        // takes off 0.05. A sound that is already silent is removed at once.
        if (source->volume() <= 0)
            RemoveEffect(i);
        else
            source->SetVolume(std::max(0.0f, source->volume() - engine::Time::deltaTime() / fadeTimeInSeconds_));
    }
    if (changingMusic_) {
        engine::AudioSource& music = *musicSource_;
        // The share of the fade that has passed: with a fade time of 2 s, 0.5 s after the start
        // gives 0.25 and a volume of 0.75.
        const float t = (engine::Time::time() - startTime_) / fadeTimeInSeconds_;
        if (volume_) music.SetVolume(1 - std::clamp(t, 0.0f, 1.0f));
        if (t >= 1) {
            music.Stop();
            // No next clip means that StopMusic asked for the fade, so the music just stays
            // stopped.
            if (nextMusicClip_) {
                currentMusicVolume_ = nextMusicVolume_;
                music.SetVolume(volume_ ? nextMusicVolume_ : 0);
                music.clip = nextMusicClip_;
                music.Play();
            }
            changingMusic_ = false;
        }
    }
}

SourceRef AudioManager::PlaySound(const engine::AudioClipRef& clip, float playVolume, bool sceneDependant, bool loop) {
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = loop;
    // With the switch off the sound still runs, at volume 0, so callers get a playing source
    // either way.
    source.SetVolume(volume_ ? playVolume : 0);
    source.Play();
    fxSources_.emplace_back(source);
    fxSources_SceneDependant.push_back(sceneDependant);
    fxSources_BajarVolumen.push_back(false);
    return source;
}

bool AudioManager::StopSound(const SourceRef& AS) {
    // An entry whose source is gone is passed over, so an empty reference gives false. The stopped
    // source stays listed until the next Update removes it.
    for (const SourceRef& source : fxSources_)
        if (source.get() && source == AS) {
            source->Stop();
            return true;
        }
    return false;
}

// An empty reference makes a new source, and a known one is reused with the new clip. A live
// source that is not in the manual list gives an empty result. Update does not remove these
// sources, so the caller keeps the returned reference and ends with DeleteManualAudioSource.
SourceRef AudioManager::PlayManualSound(const engine::AudioClipRef& clip, const SourceRef& AS, float playVolume) {
    engine::AudioSource* use = nullptr;
    if (!AS.get()) {
        use = &gameObject().AddComponent<engine::AudioSource>();
        fxSourcesManual_.emplace_back(*use);
    } else {
        auto it = std::find(fxSourcesManual_.rbegin(), fxSourcesManual_.rend(), AS);
        if (it == fxSourcesManual_.rend()) return nullptr;
        use = it->get();
    }
    use->clip = clip;
    use->SetVolume(volume_ ? playVolume : 0);
    use->Play();
    return *use;
}

// False for a source made by PlaySound, even while it plays, because only the manual list is
// searched.
bool AudioManager::IsManualSoundPlaying(const SourceRef& AS) const {
    return AS.get() && std::find(fxSourcesManual_.begin(), fxSourcesManual_.end(), AS) != fxSourcesManual_.end() &&
           AS->isPlaying();
}

bool AudioManager::DeleteManualAudioSource(const SourceRef& AS) {
    auto it = std::find(fxSourcesManual_.begin(), fxSourcesManual_.end(), AS);
    if (!AS.get() || it == fxSourcesManual_.end()) return false;
    engine::Destroy(*it->get());
    fxSourcesManual_.erase(it);
    return true;
}

// Silence starts the clip at once, and the clip already playing is left alone. A different clip
// waits while Update fades the current one out, and a further call during that fade replaces the
// waiting clip.
void AudioManager::PlayMusic(const engine::AudioClipRef& clip, float playVolume) {
    engine::AudioSource& music = *musicSource_;
    if (!music.isPlaying()) {
        if (volume_) {
            currentMusicVolume_ = playVolume;
            music.SetVolume(playVolume);
        } else {
            music.SetVolume(0);
        }
        music.clip = clip;
        music.Play();
    } else if (clip != music.clip) {
        nextMusicClip_ = clip;
        nextMusicVolume_ = playVolume;
        changingMusic_ = true;
        startTime_ = engine::Time::time();
    }
}

void AudioManager::StopMusic(bool withFade) {
    if (!withFade) {
        musicSource_->Stop();
        return;
    }
    // Clearing the waiting clip makes Update stop at the end of the fade instead of starting
    // another track.
    nextMusicClip_ = nullptr;
    changingMusic_ = true;
    startTime_ = engine::Time::time();
}

bool AudioManager::IsMusicPlaying() const { return musicSource_ && musicSource_->isPlaying(); }

void AudioManager::ChangeMusicVolume(float volume) {
    if (IsMusicPlaying() && volume_) musicSource_->SetVolume(volume);
}

void AudioManager::StoreSwitch(bool on) {
    engine::Settings().SetInt(GameManager::PP_audioOnOff, on ? 1 : 0);
    // Saved at once, so the choice survives if the game is killed.
    engine::Settings().Save();
}

void AudioManager::SetVolume(bool opt) {
    volume_ = opt;
    const float level = opt ? 1.0f : 0.0f;
    for (const SourceRef& source : fxSources_)
        if (source.get()) source->SetVolume(level);
    for (const SourceRef& source : fxSourcesManual_)
        if (source.get()) source->SetVolume(level);
    if (musicSource_) musicSource_->SetVolume(opt ? currentMusicVolume_ : 0);
    StoreSwitch(opt);
}

void AudioManager::ToggleVolume() {
    volume_ = !volume_;
    const float level = volume_ ? 1.0f : 0.0f;
    for (const SourceRef& source : fxSources_)
        if (source.get()) source->SetVolume(level);
    if (musicSource_) musicSource_->SetVolume(level);
    StoreSwitch(volume_);
}

// Only marks the sounds, and Update does the fading. Sounds started later enter the list unmarked,
// so the new scene's own are not cut.
void AudioManager::OnLevelFinishedLoading(engine::Scene&) {
    for (std::size_t i = 0; i < fxSources_.size(); ++i)
        if (fxSources_SceneDependant[i]) fxSources_BajarVolumen[i] = true;
}

nlohmann::json AudioManager::DumpSection() const {
    return {{"volume", volume_}, {"effects", fxSources_.size()}, {"musicPlaying", IsMusicPlaying()}};
}

SourceRef PlayEffect(const engine::AudioClipRef& clip) {
    // An empty clip or a missing manager gives an empty reference, so check the result before
    // using it.
    if (!clip || !AudioManager::Instance) return {};
    return AudioManager::Instance->PlaySound(clip, 1, true);
}

SourceRef PlayTune(const engine::AudioClipRef& clip, float volume) {
    if (!clip || !AudioManager::Instance) return {};
    // A loop does not finish by itself: it lasts until StopSound or the fade after the next scene
    // load.
    return AudioManager::Instance->PlaySound(clip, volume, true, true);
}

}  // namespace duo
