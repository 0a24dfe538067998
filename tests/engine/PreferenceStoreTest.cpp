#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/PreferenceStore.h"

using engine::PreferenceStore;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

TEST(PreferenceStoreTest, TheSixOperationsWithDefaultsAndKindsThatNeverMix) {
    PreferenceStore store;
    EXPECT_EQ(store.getInt("Coins"), 0);
    EXPECT_EQ(store.getInt("M_Day", 1), 1);
    EXPECT_EQ(store.getString("M_time", "fallback"), "fallback");
    EXPECT_FALSE(store.hasKey("Coins"));

    store.setInt("Coins", 1500);
    store.setString("M_time", "2026-12-23 10:00:00");
    EXPECT_EQ(store.getInt("Coins"), 1500);
    EXPECT_EQ(store.getInt("Coins", 7), 1500);
    EXPECT_TRUE(store.hasKey("Coins"));
    EXPECT_EQ(store.getString("M_time", "x"), "2026-12-23 10:00:00");

    // A text under a number's key reads as the default, and the other way round.
    EXPECT_EQ(store.getInt("M_time", -5), -5);
    EXPECT_EQ(store.getString("Coins", "none"), "none");

    // Keys are case-sensitive; values keep the 32-bit limits and texts their bytes.
    EXPECT_FALSE(store.hasKey("coins"));
    store.setInt("Low", INT32_MIN);
    store.setInt("High", INT32_MAX);
    store.setString("Odd", std::string("a'b\"c; DROP TABLE prefs;\0z", 27));
    EXPECT_EQ(store.getInt("Low"), INT32_MIN);
    EXPECT_EQ(store.getInt("High"), INT32_MAX);
    EXPECT_EQ(store.getString("Odd").size(), 27u);
    store.setInt("Coins", 0);
    EXPECT_EQ(store.getInt("Coins", 9), 0);
}

TEST(PreferenceStoreTest, ValuesPersistAcrossReopening) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        PreferenceStore store(file);
        EXPECT_TRUE(store.persistent());
        store.setInt("UnlockLevels", 12);
        store.setString("M_time", "2026-01-02 03:04:05");
    }
    PreferenceStore again(file);
    EXPECT_EQ(again.getInt("UnlockLevels"), 12);
    EXPECT_EQ(again.getString("M_time"), "2026-01-02 03:04:05");
}

TEST(PreferenceStoreTest, AWriteSurvivesAKillRightAfterItReturns) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    for (int round = 1; round <= 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(file);
            store.setInt("Coins", 1000 * round);
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        PreferenceStore after(file);
        EXPECT_EQ(after.getInt("Coins"), 1000 * round);
    }
}

TEST(PreferenceStoreTest, AnUnreadableFileIsMovedAsideWithOneLogLineAndDefaultsApply) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage", std::string(8192, '\x5a')},
        {"a truncated database header", std::string("SQLite format 3\0", 16) + std::string(50, '\x01')},
        {"a text file", "Coins=1000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        std::ofstream(file, std::ios::binary) << c.bytes;
        LogCapture log;
        PreferenceStore store(file);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("moved it to"), std::string::npos) << log.lines[0];
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(store.getInt("Coins"), 0);
        store.setInt("Coins", 5);
        // The old file is kept beside the new store, byte for byte.
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
                ++kept;
                std::ifstream in(entry.path(), std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), {});
                EXPECT_EQ(bytes, c.bytes);
            }
        }
        EXPECT_EQ(kept, 1);
        EXPECT_EQ(PreferenceStore(file).getInt("Coins"), 5);
    }
}

TEST(PreferenceStoreTest, AFolderThatCannotBeWrittenKeepsTheStateInMemory) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    TempDir dir;
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    PreferenceStore store(dir.path() / "prefs.sqlite");
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.lines.size(), 1u);
    store.setInt("Coins", 3);
    EXPECT_EQ(store.getInt("Coins"), 3);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

TEST(PreferenceStoreTest, ReadAllListsEveryEntryInKeyOrder) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        PreferenceStore store(file);
        store.setInt("b", 2);
        store.setString("a", "one");
    }
    std::string error;
    auto rows = PreferenceStore::readAll(file, error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].first, "a");
    EXPECT_EQ(std::get<std::string>((*rows)[0].second), "one");
    EXPECT_EQ(std::get<int32_t>((*rows)[1].second), 2);
}

}  // namespace
