#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/platform/settings_store.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    testing::TestRig rig;
    fs::path file = rig.dataDir() / "settings.json";
};

TEST_F(SettingsStoreTest, ValuesRoundTripWithTheirTypes) {
    {
        SettingsStore store(file);
        store.SetInt("num_juegos", 3);
        store.SetString("idioma", "ES");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("num_juegos"), 3);
    EXPECT_EQ(store.GetString("idioma"), "ES");
    EXPECT_EQ(store.GetInt("idioma", -1), -1);  // a string is not an int
    EXPECT_EQ(store.GetString("num_juegos", "none"), "none");
    EXPECT_FALSE(store.HasKey("rate_mostrado"));
    store.DeleteKey("idioma");
    EXPECT_FALSE(store.HasKey("idioma"));
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    std::ofstream(file) << "{\"num_juegos\": 4, \"idi";
    SettingsStore store(file);
    EXPECT_FALSE(store.HasKey("num_juegos"));
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(rig.dataDir()))
        if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
            ++kept;
            std::ifstream in(entry.path());
            std::string content((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(content, "{\"num_juegos\": 4, \"idi");
        }
    EXPECT_EQ(kept, 1);
    store.SetInt("num_juegos", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetInt("num_juegos"), 1);
}

TEST_F(SettingsStoreTest, KilledDuringSaveLeavesTheOldOrTheNewFileNeverATornOne) {
    const std::string big(20000, 'x');
    {
        SettingsStore store(file);
        store.SetString("payload", "old" + big);
        ASSERT_TRUE(store.Save());
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SettingsStore store(file);
            for (int i = 0;; ++i) {
                store.SetString("payload", (i % 2 ? "old" : "new") + big);
                store.Save();
            }
        }
        usleep(static_cast<useconds_t>(200 + attempt * 300));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const std::string payload = SettingsStore(file).GetString("payload");
        ASSERT_TRUE(payload == "old" + big || payload == "new" + big) << "torn after attempt " << attempt;
    }
}

}  // namespace
}  // namespace engine
