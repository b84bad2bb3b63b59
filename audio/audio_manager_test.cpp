/*
 * Plays sounds through the manager of a running frame rig, steps game time by frames or seconds,
 * then checks volumes, list sizes and whether handles have turned null. The fixture gives each of
 * its tests a fresh rig, while the restart test builds two rigs of its own over one data folder.
 * Half-second beeps serve where a sound must end during the test, and the catalog's long menu loop
 * where it must not.
 */
#include <gtest/gtest.h>

#include "frame/scene_names.hpp"
#include "audio/audio_manager.hpp"
#include "audio/sound_catalog.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/time.hpp"
#include "tests/frame_rig.hpp"

namespace duo {
namespace {

using testing::FrameRig;

engine::AudioClipRef Beep(float seconds) {
    return engine::Synth("beep").Add(engine::Voice::Tone(engine::Wave::Sine, 440, seconds).Gain(0.2f)).Build();
}

class AudioManagerTest : public ::testing::Test {
protected:
    // Must stay above audio: members are initialised in this order, and the next line dereferences
    // the manager the rig has to bring up.
    FrameRig rig;
    AudioManager& audio = *AudioManager::Instance;
};

TEST(AudioSwitchTest, SoundSwitchedOffStaysOffAfterARestart) {
    engine::testing::ScratchFolder folder;
    testing::FrameRigOptions options;
    options.dataDir = folder.path();
    {
        // The inner scope destroys the first rig before the second opens the same folder, so only
        // the stored setting carries over.
        FrameRig first(options);
        AudioManager::Instance->SetVolume(false);
    }
    FrameRig second(options);
    EXPECT_FALSE(AudioManager::Instance->GetVolume());
    const SourceRef sound = AudioManager::Instance->PlaySound(Beep(0.5f), 1, true);
    EXPECT_EQ(sound->volume(), 0) << "new sounds start silent";
}

TEST_F(AudioManagerTest, ATuneLoopsFromItsStart) {
    const SourceRef tune = PlayTune(Beep(0.5f));
    // Four times the beep's length: a one-shot would have ended and its handle turned null.
    rig.RunSeconds(2);
    ASSERT_TRUE(tune);
    EXPECT_TRUE(tune->isPlaying()) << "the loop flag is read when a source starts, so a tune must start looping";
}

TEST_F(AudioManagerTest, OneShotLeavesTheListsInTheFirstFrameAfterItEnds) {
    audio.PlaySound(Beep(0.5f), 1, true);
    EXPECT_EQ(audio.fxSources_.size(), 1u);
    // 0.45 s is still inside the 0.5 s beep; the next 0.1 s goes past its end.
    rig.RunSeconds(0.45);
    EXPECT_EQ(audio.fxSources_.size(), 1u);
    rig.RunSeconds(0.1);
    EXPECT_EQ(audio.fxSources_.size(), 0u);
    // The flag lists run parallel to the sources by index, so all three must shrink together.
    EXPECT_EQ(audio.fxSources_SceneDependant.size(), 0u);
    EXPECT_EQ(audio.fxSources_BajarVolumen.size(), 0u);
}

TEST_F(AudioManagerTest, SceneTuneFadesOutOverPointThreeSecondsAfterTheNextSceneLoads) {
    SourceRef tune = audio.PlaySound(SoundCatalog::MenuLoop(), 1, true);
    tune->loop = true;
    SourceRef kept = audio.PlaySound(SoundCatalog::MenuLoop(), 1, false);
    kept->loop = true;
    rig.engine().LoadScene(kMenuScene);
    rig.RunFrames(1);  // the load; the fade starts in the next frame
    rig.RunFrames(4);
    ASSERT_TRUE(tune);
    // Four frames of 1/30 s are 0.133 s of the 0.3 s fade, which leaves a volume of about 0.556.
    EXPECT_NEAR(tune->volume(), 1 - 4 / 30.0f / 0.3f, 1e-3);
    engine::Time::SetTimeScale(0);  // paused: the fade holds
    rig.RunSeconds(1);
    EXPECT_NEAR(tune->volume(), 1 - 4 / 30.0f / 0.3f, 1e-3);
    engine::Time::SetTimeScale(1);
    rig.RunSeconds(0.5);
    EXPECT_FALSE(tune);  // gone
    EXPECT_EQ(kept->volume(), 1);
}

TEST_F(AudioManagerTest, MusicChannelFadesAndIgnoresTheSameClip) {
    const engine::AudioClipRef song = SoundCatalog::MenuLoop();
    audio.PlayMusic(song, 0.6f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PlayMusic(song, 0.2f);
    EXPECT_FALSE(audio.changingMusic_);
    // The second call is dropped whole, its volume of 0.2 included.
    EXPECT_EQ(audio.musicSource_->volume(), 0.6f);
    audio.StopMusic(true);
    rig.RunSeconds(0.35);
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.StopMusic(true);  // on a silent channel: only the fade runs
    rig.RunSeconds(0.35);
    EXPECT_FALSE(audio.changingMusic_);
}

TEST_F(AudioManagerTest, SwitchOnRestoresEverySoundToFullAndManualSoundsFollowTheSwitch) {
    SourceRef quiet = audio.PlaySound(SoundCatalog::MenuLoop(), 0.3f, true);
    // A null handle asks for a new manual source.
    SourceRef manual = audio.PlayManualSound(SoundCatalog::MenuLoop(), nullptr, 0.5f);
    audio.SetVolume(false);
    EXPECT_EQ(quiet->volume(), 0);
    EXPECT_EQ(manual->volume(), 0);
    audio.SetVolume(true);
    EXPECT_EQ(quiet->volume(), 1);  // a sound started lower comes back at full volume
    EXPECT_EQ(manual->volume(), 1);
    EXPECT_TRUE(audio.IsManualSoundPlaying(manual));
    EXPECT_FALSE(audio.StopSound(manual));  // not an effect source
    EXPECT_TRUE(audio.DeleteManualAudioSource(manual));
    EXPECT_FALSE(audio.DeleteManualAudioSource(manual));
    EXPECT_FALSE(audio.PlayManualSound(SoundCatalog::ButtonClick(), quiet, 1));  // not a manual source
}

}  // namespace
}  // namespace duo
