/*
 * These tests drive the SDL mixer backend through a real Open on SDL's dummy driver, following
 * each playback by the id that Play returns. The fixture opens a fresh backend per test and skips
 * the test when none can be had, so the bodies use the pointer unchecked. The last test takes the
 * other path, where no device opens and InstallAudio must fall back to the silent backend.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_setup.hpp"
#include "engine/audio/sdl_mixer_backend.hpp"
#include "engine/audio/silent_audio_backend.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/log.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {

AudioClipRef Beep(float seconds) { return Synth("beep").Add(Voice::Tone(Wave::Sine, 660, seconds)).Build(); }

// SDL's "dummy" driver opens a device that plays to nowhere, so no sound card is needed.
class SdlMixerBackendTest : public ::testing::Test {
protected:
    // The environment variable is process-wide and the last test sets another value, so it is set
    // again here, before Open brings up SDL audio. The log is cleared first so that the skip
    // message quotes a line logged by this Open.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::ClearRecent();
        backend = SdlMixerBackend::Open();
        if (!backend) {
            const std::vector<std::string> lines = Log::Recent();
            GTEST_SKIP() << "SDL's dummy audio driver cannot open here: " << (lines.empty() ? "" : lines.back());
        }
    }

    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, PlaysPausesAndStopsAClip) {
    const PlaybackId id = backend->Play(Beep(0.5f), 0.8f, true);
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(backend->IsActive(id));
    backend->Pause(id);
    EXPECT_TRUE(backend->IsActive(id));  // paused is not over
    backend->Resume(id);
    backend->SetVolume(id, 0.3f);
    backend->Stop(id);
    EXPECT_FALSE(backend->IsActive(id));
}

TEST_F(SdlMixerBackendTest, OneShotEndsByItself) {
    const PlaybackId id = backend->Play(Beep(0.05f), 1, false);
    // The deadline turns a playback that never ends into a failed expectation instead of a hung
    // test run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->IsActive(id) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(backend->IsActive(id));
}

TEST_F(SdlMixerBackendTest, ChannelsGrowWithTheSoundsAndClipsConvertOnce) {
    const AudioClipRef clip = Beep(0.5f);
    std::vector<PlaybackId> ids;
    // Looping keeps all twenty playbacks alive until they are checked, however slow the machine
    // is.
    for (int i = 0; i < 20; ++i) ids.push_back(backend->Play(clip, 0.1f, true));
    for (PlaybackId id : ids) EXPECT_TRUE(backend->IsActive(id));
    EXPECT_EQ(backend->cachedClipCount(), 1u);
    backend->Stop(ids[3]);
    EXPECT_FALSE(backend->IsActive(ids[3]));
    EXPECT_TRUE(backend->IsActive(ids[4]));  // a neighbour's channel is left alone
    // This is a second, different clip, which takes the cached count from 1 to 2.
    const PlaybackId reused = backend->Play(Beep(0.2f), 1, true);
    EXPECT_TRUE(backend->IsActive(reused));
    EXPECT_FALSE(backend->IsActive(ids[3]));  // a stopped id never comes back with its channel
    EXPECT_EQ(backend->cachedClipCount(), 2u);
}

TEST(AudioSetupTest, WithoutASoundDeviceTheGameRunsSilentAfterOneLogLine) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::TestRig rig;
    Log::ClearRecent();
    AudioBackend& backend = InstallAudio(rig.engine(), false);
    EXPECT_NE(dynamic_cast<SilentAudioBackend*>(&backend), nullptr);
    // Clearing the log after the rig is built leaves only the lines of InstallAudio to be counted.
    EXPECT_EQ(Log::Recent().size(), 1u);
    EXPECT_TRUE(Log::Contains("runs silent"));
    EXPECT_EQ(&CurrentAudioBackend(), &backend);
}

}  // namespace
}  // namespace engine
