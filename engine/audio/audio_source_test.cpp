/*
 * Tests a source from both ends. The timing tests use the silent backend and count frames of the
 * rig's clock against a half-second clip: it must still sound after 14 frames and be over after
 * 15. The others install a RecordingBackend, whose map of sounding playbacks shows what the source
 * sent, even once the source itself is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/audio/audio_setup.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

// Half a second: 15 frames of the rig's virtual clock.
AudioClipRef HalfSecondClip() { return std::make_shared<AudioClip>("half", 1000, std::vector<float>(500, 0.1f)); }

class AudioSourceTest : public ::testing::Test {
protected:
    // The rig comes first because the object and its source are made by the initialisers after it.
    testing::TestRig rig;
    GameObject& object = GameObject::Create("speaker");
    AudioSource& source = AddSource();

    AudioSource& AddSource() {
        auto& s = object.AddComponent<AudioSource>();
        s.clip = HalfSecondClip();
        return s;
    }
};

TEST_F(AudioSourceTest, WithoutABackendTheSilentOneKeepsTime) {
    rig.RunFrames(3);
    EXPECT_FALSE(source.isPlaying());  // a source never plays by itself
    source.Play();
    EXPECT_NE(rig.engine().FindService<AudioBackend>(), nullptr);
    rig.RunFrames(14);
    EXPECT_TRUE(source.isPlaying());
    rig.RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    InstallAudio(rig.engine(), true);
    source.Play();
    rig.RunFrames(10);
    source.Play();
    // 10 + 14 frames would be well past the end of the first playback, so a source still playing
    // here proves that the second Play began again from zero.
    rig.RunFrames(14);
    EXPECT_TRUE(source.isPlaying());
    rig.RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlaying) {
    source.loop = true;
    source.Play();
    // Ten seconds is twenty times the clip's length.
    rig.RunSeconds(10);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeLeft) {
    source.Play();
    rig.RunFrames(6);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    // Far longer than the clip, so a pause that let time run on would end the sound here.
    rig.RunSeconds(3);
    EXPECT_TRUE(source.isPaused());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // Six of the 15 frames were used before the pause, which leaves nine: still sounding after
    // eight, over after one more.
    rig.RunFrames(8);
    EXPECT_TRUE(source.isPlaying());
    rig.RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, TimeScaleZeroNeitherStopsNorHoldsASound) {
    Time::SetTimeScale(0);
    source.Play();
    // The same 14 and 1 frames as at normal time scale: the scale must neither stretch nor cut the
    // sound.
    rig.RunFrames(14);
    EXPECT_TRUE(source.isPlaying());
    rig.RunFrames(1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, DisabledOrInactiveSourceRefusesToPlay) {
    // Starts with no recent messages, so an earlier warning cannot satisfy the checks below.
    Log::ClearRecent();
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(Log::Contains("cannot play while disabled or inactive"));
    // Play checks for a disabled source before it looks at the clip, so the source must be enabled
    // again to reach the second warning.
    source.SetEnabled(true);
    source.clip = nullptr;
    source.Play();
    EXPECT_TRUE(Log::Contains("no clip to play"));
}

// Records what reaches the backend, so a source that is gone can still be seen to have stopped.
class RecordingBackend final : public AudioBackend {
public:
    // Entries never run out by themselves, unlike real sounds: one goes only when Stop is called
    // with its id, so an empty map proves that the source stopped its playback.
    std::map<PlaybackId, float> sounding;  // id, volume

    PlaybackId Play(const AudioClipRef&, float volume, bool) override {
        const PlaybackId id = NextPlaybackId();
        sounding[id] = volume;
        return id;
    }
    void Stop(PlaybackId id) override { sounding.erase(id); }
    void Pause(PlaybackId) override {}
    void Resume(PlaybackId) override {}
    void SetVolume(PlaybackId id, float volume) override {
        if (sounding.count(id)) sounding[id] = volume;
    }
    bool IsActive(PlaybackId id) override { return sounding.count(id) > 0; }
};

TEST_F(AudioSourceTest, EndingTheSourceOrItsObjectEndsTheSound) {
    const std::vector<std::pair<const char*, std::function<void(AudioSource&)>>> endings = {
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object destroyed", [](AudioSource& s) { Destroy(s.gameObject()); }},
        {"source destroyed", [](AudioSource& s) { Destroy(s); }},
    };
    // The cast back is valid because the backend installed on the next line is a RecordingBackend.
    auto& recorder = static_cast<RecordingBackend&>(
        rig.engine().Provide<AudioBackend>(std::make_unique<RecordingBackend>()));
    for (const auto& [what, end] : endings) {
        auto& s = GameObject::Create(what).AddComponent<AudioSource>();
        s.clip = HalfSecondClip();
        s.loop = true;
        s.Play();
        rig.RunFrames(1);
        ASSERT_EQ(recorder.sounding.size(), 1u) << what;
        end(s);
        // A frame runs before the check, so an ending need not take effect within the call itself.
        rig.RunFrames(1);
        EXPECT_TRUE(recorder.sounding.empty()) << what;
    }
}

TEST_F(AudioSourceTest, PlayingAgainEndsTheEarlierSound) {
    auto& recorder = static_cast<RecordingBackend&>(
        rig.engine().Provide<AudioBackend>(std::make_unique<RecordingBackend>()));
    source.loop = true;
    source.Play();
    source.Play();
    // Each Play gets a new id, so without the Stop inside Play two entries would remain.
    EXPECT_EQ(recorder.sounding.size(), 1u);
}

TEST_F(AudioSourceTest, VolumeChangeReachesAPlayingSoundAtOnce) {
    auto& recorder = static_cast<RecordingBackend&>(
        rig.engine().Provide<AudioBackend>(std::make_unique<RecordingBackend>()));
    source.SetVolume(0.5f);
    source.Play();
    ASSERT_EQ(recorder.sounding.size(), 1u);
    // A volume set before Play has no playback to reach; it arrives as Play's argument.
    EXPECT_FLOAT_EQ(recorder.sounding.begin()->second, 0.5f);
    source.SetVolume(0.2f);
    EXPECT_FLOAT_EQ(recorder.sounding.begin()->second, 0.2f);
    source.SetVolume(3);
    EXPECT_FLOAT_EQ(source.volume(), 1);
}

}  // namespace
}  // namespace engine
