/*
 * Tests of the settings store against real files: most write or damage settings.json by hand, open
 * a SettingsStore on it, and then check the values, the log lines and which files remain in the
 * folder. Each test gets its own fixture, whose rig supplies the data folder. Loading happens when
 * a store is constructed and writing happens in Save(), so a test proves persistence by opening a
 * second store on the same path. Several tests fork or run a child process, to drop root's rights,
 * to let two savers compete, or to kill a save partway; those children end with _Exit or a signal
 * and never return into the test.
 */
#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/platform/settings_store.hpp"
#include "engine/testing/test_rig.hpp"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Gives the exact bytes, so a test can compare a file with what was written. A file that cannot be
// opened reads as an empty string, not as an error.
std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// `file` is initialised from `rig.dataDir()`, so `rig` has to stay declared before it: members are
// built in the order of declaration.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The files of the data folder other than the settings file and the log.
    std::vector<std::string> OtherFiles() const {
        // Directory order is unspecified, so callers should rely on the number of names, or on
        // front() once they know there is exactly one.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(rig.dataDir()))
            if (entry.path() != file && entry.path().filename() != "duo-arcade.log")
                names.push_back(entry.path().filename().string());
        return names;
    }

    testing::TestRig rig;
    fs::path file = rig.dataDir() / "settings.json";
};

TEST_F(SettingsStoreTest, ValuesRoundTripWithTheirTypes) {
    {
        // The inner scope ends this store before the next one opens, so the values below can only
        // have come from the file.
        SettingsStore store(file);
        store.SetInt("num_juegos", 3);
        store.SetString("idioma", "ES");
        ASSERT_TRUE(store.Save());
    }
    SettingsStore store(file);
    EXPECT_EQ(store.GetInt("num_juegos"), 3);
    EXPECT_EQ(store.GetString("idioma"), "ES");
    // A read with the wrong type also drops the value, as the test of dropped types shows, so the
    // reads with the right type have to come first.
    EXPECT_EQ(store.GetInt("idioma", -1), -1);  // a string is not an int
    EXPECT_EQ(store.GetString("num_juegos", "none"), "none");
    EXPECT_FALSE(store.HasKey("rate_mostrado"));
    store.DeleteKey("idioma");
    EXPECT_FALSE(store.HasKey("idioma"));
}

TEST_F(SettingsStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the store opens the file. The text breaks off inside the second key, after a complete first
    // pair; even that pair must not be salvaged.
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
    // Exactly one copy is kept, with the damaged bytes unchanged, and the store can still be used
    // and saved afterwards.
    EXPECT_EQ(kept, 1);
    store.SetInt("num_juegos", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file).GetInt("num_juegos"), 1);
}

TEST_F(SettingsStoreTest, DeepNestingIsDamagedAndSetAsideWhateverTheDepth) {
    // 100000 levels could exhaust the stack of a parser that recurses once per level, so the limit
    // has to act while reading. Small nesting is no damage: the test of dropped types loads a file
    // three levels deep.
    for (const int depth : {9, 1000, 100000}) {
        SCOPED_TRACE(depth);
        const std::string text = "{\"num_juegos\": 2, \"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
        std::ofstream(file) << text;
        SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("num_juegos"));
        EXPECT_TRUE(Log::Contains("nested deeper than"));
        // The damaged file has been moved, not copied and left: only one other file exists, and it
        // holds the full text.
        ASSERT_EQ(OtherFiles().size(), 1u);
        const fs::path aside = rig.dataDir() / OtherFiles().front();
        EXPECT_EQ(Content(aside), text);
        // Each round starts without the previous copy and without its log lines; otherwise the
        // count of one would fail, and an old message could satisfy the check in a later round.
        fs::remove(aside);
        store.SetInt("num_juegos", 3);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(Content(file), "{\"num_juegos\":3}\n");
        Log::ClearRecent();
    }
}

// Checks the two moments at which a value can be dropped: while loading, for types the store does
// not hold, and while reading, when the caller asks for the other type. 99999999999 counts among
// the first, as it is beyond the 2147483647 of a 32-bit int.
TEST_F(SettingsStoreTest, ValuesOfAnotherTypeAreDroppedWithALineNamingTheKey) {
    std::ofstream(file) << R"({"audio_on": "0", "idioma": 5, "num_juegos": 4, "flag": true, "ratio": 0.5,
                              "huge": 99999999999, "list": [1, [2]], "nested": {"a": {"b": 1}}, "name": "Ana"})";
    SettingsStore store(file);
    for (const char* dropped : {"flag", "ratio", "huge", "list", "nested"}) {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
        EXPECT_TRUE(Log::Contains("Setting '" + std::string(dropped) + "'")) << dropped;
    }
    EXPECT_EQ(store.GetInt("num_juegos"), 4);
    EXPECT_EQ(store.GetString("name"), "Ana");

    // The wrong type for the reader: the default, said aloud, and the value goes.
    EXPECT_EQ(store.GetInt("audio_on", 1), 1);
    EXPECT_TRUE(Log::Contains("Setting 'audio_on' is a text where a whole number is expected"));
    EXPECT_EQ(store.GetString("idioma", "EN"), "EN");
    EXPECT_TRUE(Log::Contains("Setting 'idioma' is a whole number where a text is expected"));
    // What was dropped stays out of the saved file: `audio_on` and `idioma` went with the
    // mismatched reads above. The keys come out sorted, `name` before `num_juegos`, although the
    // input had them the other way round. Dropping values is not damage, so no copy is set aside.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Content(file), "{\"name\":\"Ana\",\"num_juegos\":4}\n");
    EXPECT_TRUE(OtherFiles().empty());
}

// Runs `body` in a child process that file permissions apply to. Root reads any file whatever its mode, so
// as root the child first becomes the unprivileged user 65534.
template <class Body> void AsUnprivilegedProcess(Body body) {
    // The group goes first, because after setuid the process no longer has the right to change it.
    // Exit code 3 differs from the expected 0, so a failed switch fails the test rather than
    // passing as root.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(3);
    body();
}

TEST_F(SettingsStoreTest, UnreadableFileIsLeftInPlaceAndNeverSavedOver) {
    const std::string text = R"({"idioma": "ES", "num_juegos": 12})";
    std::ofstream(file) << text;
    fs::permissions(file, fs::perms::none);
    fs::permissions(rig.dataDir(), fs::perms::all);  // the child could replace the file if it tried
    // EXPECT_EXIT matches its pattern against the child's stderr, hence the echo of the log. The
    // child exits with 0 only if the key was not loaded and Save() refused; the body must exit by
    // itself, since returning counts as a failure.
    EXPECT_EXIT(AsUnprivilegedProcess([&] {
                    Log::SetEchoToStderr(true);
                    SettingsStore store(file);
                    store.SetInt("num_juegos", 1);
                    std::_Exit(store.HasKey("idioma") || store.Save() ? 1 : 0);
                }),
                ::testing::ExitedWithCode(0), "settings.json cannot be read \\(Permission denied\\); left as it is");
    // Read permission returns only so that the parent can compare the contents with the original
    // text.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(Content(file), text);
    EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(SettingsStoreTest, OnlyARegularFileIsReadAndNothingElseIsReplaced) {
    const auto makeFifo = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); };
    const auto makeFolder = [](const fs::path& path) { fs::create_directory(path); };
    // Both lambdas are wrapped in the same std::function type because the elements of the braced
    // list must all have one type.
    for (const auto& [what, make, type] : {std::tuple{"fifo", std::function<void(const fs::path&)>(makeFifo), fs::file_type::fifo},
                                           std::tuple{"folder", std::function<void(const fs::path&)>(makeFolder), fs::file_type::directory}}) {
        SCOPED_TRACE(what);
        make(file);
        ::alarm(30);  // a start that blocks on the FIFO ends the test program rather than hang it
        SettingsStore store(file);
        ::alarm(0);
        EXPECT_TRUE(Log::Contains("settings.json cannot be read (not a regular file)"));
        store.SetInt("num_juegos", 1);
        EXPECT_FALSE(store.Save());
        // Looks at the entry itself after the refused save: the FIFO or folder must still be
        // there, with its type unchanged.
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        EXPECT_TRUE(OtherFiles().empty());
        fs::remove(file);
        Log::ClearRecent();
    }
}

TEST_F(SettingsStoreTest, TwoProgramsSavingInOneFolderBothSucceedAndTheFileStaysWhole) {
    // The parent gets the child's pid back at once, while the child does its 200 saves and leaves
    // through _Exit, so it never runs the rest of the test as a second copy. The number of
    // failures is its exit status, capped at 100 to fit the 8 bits a status carries.
    const auto saver = [this](const std::string& name) {
        const pid_t child = fork();
        if (child != 0) return child;
        SettingsStore store(file);
        int failures = 0;
        for (int i = 0; i < 200; ++i) {
            store.SetString("owner", name);
            store.SetInt("count", i);
            if (!store.Save()) ++failures;
        }
        std::_Exit(std::min(failures, 100));
    };
    const pid_t first = saver("first");
    const pid_t second = saver("second");
    for (const pid_t child : {first, second}) {
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed saves";
    }
    SettingsStore store(file);
    // Whichever child saves last, that save is its final one, with i = 199, so the count is known
    // although the owner is not.
    EXPECT_EQ(store.GetInt("count"), 199);
    EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(SettingsStoreTest, TemporaryFilesLeftByKilledSavesAreRemovedOnceNoSaveCanOwnThem) {
    const fs::path old = rig.dataDir() / "settings.json.tmp-AbC123";
    const fs::path recent = rig.dataDir() / "settings.json.tmp-XyZ789";
    std::ofstream(old) << "{\"num_";
    std::ofstream(recent) << "{\"num_";
    // Only the age tells the two leftovers apart: one is put two minutes back, the other has just
    // been written.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    SettingsStore store(file);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(recent));  // perhaps another program's save under way
}

TEST_F(SettingsStoreTest, KilledDuringSaveLeavesTheOldOrTheNewFileNeverATornOne) {
    const std::string big(20000, 'x');
    {
        SettingsStore store(file);
        store.SetString("payload", "old" + big);
        ASSERT_TRUE(store.Save());
    }
    for (int attempt = 0; attempt < 20; ++attempt) {
        // The child saves in an endless loop until it is killed. The wait grows from 200 to 5900
        // microseconds over the 20 attempts, so the kill lands at different points of a save, and
        // the 20000-character payload makes each write longer.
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
        // A fresh store reads what the killed child left. Either payload is right, but a mixed,
        // shortened or missing one is not; the next attempt starts from this same file.
        const std::string payload = SettingsStore(file).GetString("payload");
        ASSERT_TRUE(payload == "old" + big || payload == "new" + big) << "torn after attempt " << attempt;
    }
}

}  // namespace
}  // namespace engine
