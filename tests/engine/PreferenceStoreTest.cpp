/*
 * Checks a key-value store kept in an SQLite file by bringing the file into a given state, opening
 * a store on it and comparing what the store, its log lines and the disk then say. A second store
 * or readAll() on the same path shows what was really saved, apart from what the first store holds
 * in memory. Crashes and foreign locks come from forked child processes, which share only files
 * and pipes with the test. States the store would not write itself are planted with raw SQL or raw
 * bytes. Most tests work in a temporary folder of their own, so no file passes from one to
 * another.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "EngineFixture.h"
#include "TempDir.h"
#include "engine/core/PreferenceStore.h"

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
    // A mismatch of kinds is not converted: 1500 does not come back as the text "1500".
    EXPECT_EQ(store.getString("Coins", "none"), "none");

    // Keys are case-sensitive; values keep the 32-bit limits and texts their bytes.
    EXPECT_FALSE(store.hasKey("coins"));
    store.setInt("Low", INT32_MIN);
    store.setInt("High", INT32_MAX);
    // The explicit length keeps the text from ending at its embedded NUL: 24 characters up to the
    // last semicolon, the NUL, the z and the literal's own terminator make 27.
    store.setString("Odd", std::string("a'b\"c; DROP TABLE prefs;\0z", 27));
    EXPECT_EQ(store.getInt("Low"), INT32_MIN);
    EXPECT_EQ(store.getInt("High"), INT32_MAX);
    EXPECT_EQ(store.getString("Odd").size(), 27u);
    // A stored zero is a value, not a missing key, so the default 9 must not appear.
    store.setInt("Coins", 0);
    EXPECT_EQ(store.getInt("Coins", 9), 0);
}

TEST(PreferenceStoreTest, ValuesPersistAcrossReopening) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        // The inner block destroys this store before the file is opened again, so the values below
        // come from disk.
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
        // Each round opens the file that the previous killed child left behind, and writes a new
        // amount (1000, 2000, 3000), so a lost write would show as the older number.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(file);
            store.setInt("Coins", 1000 * round);
            // SIGKILL cannot be caught, so no destructor runs and only what setInt() had already
            // handed to the file can survive. The _exit() keeps the child from running on into the
            // parent's part of the test.
            raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that ended in any other way would prove nothing about a kill.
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
    // The second case has the right 16-byte signature but only 66 bytes in all, less than SQLite's
    // 100-byte header. Its explicit length includes the signature's closing NUL.
    const Case cases[] = {
        {"garbage", std::string(8192, '\x5a')},
        {"a truncated database header", std::string("SQLite format 3\0", 16) + std::string(50, '\x01')},
        {"a text file", "Coins=1000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the store opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        // Must be listening before the store is built, since the move is logged by the
        // constructor.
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
        // Opened while the first store is still alive, so the 5 is read from the new file and not
        // from that store's memory.
        EXPECT_EQ(PreferenceStore(file).getInt("Coins"), 5);
    }
}

TEST(PreferenceStoreTest, AFolderThatCannotBeWrittenKeepsTheStateInMemory) {
    // Permission bits do not stop root, so the store would be persistent and the test would fail
    // for no reason.
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    TempDir dir;
    // Without the write bit the folder can be entered and listed, but no file can be created in
    // it.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    PreferenceStore store(dir.path() / "prefs.sqlite");
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(log.lines.size(), 1u);
    store.setInt("Coins", 3);
    EXPECT_EQ(store.getInt("Coins"), 3);
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
}

// Runs `body` in a child process that it ends with SIGKILL, and waits for that death.
template <typename Body>
void killedChild(Body body) {
    // The child works on a copy of the parent's memory, so a body can report back only through
    // files. The ASSERT macros need a function that returns void, and a failed one leaves only
    // this helper.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Stores and transactions local to the body are destroyed before the kill below. A body
        // that must die with them still open has to raise the signal itself.
        body();
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// Writes the raw SQL into the file as another program (or a damaged disk) would.
void rawSql(const std::filesystem::path& file, const std::string& sql) {
    // Each call uses a connection of its own and closes it, so the next call reads the schema
    // afresh from the file. The two-row test depends on this.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "") << sql;
    sqlite3_free(message);
    sqlite3_close(db);
}

TEST(PreferenceStoreTest, AKillKeepsAllOfATransactionOrNoneOfIt) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    // The temporary store saves 100 and closes before the fork, so no open SQLite connection is
    // carried into the child.
    PreferenceStore(file).setInt("Coins", 100);
    // Killed inside the change, even with a nested one ended: nothing of it reaches the file.
    killedChild([&] {
        PreferenceStore store(file);
        PreferenceStore::Transaction change(store);
        {
            // Ending the inner transaction must not commit: its write stays part of the outer one
            // and is lost with it.
            PreferenceStore::Transaction nested(store);
            store.setInt("UnlockLevels", 4);
        }
        store.setInt("Coins", 1100);
        EXPECT_EQ(store.getInt("Coins"), 1100) << "visible at once";
        // Raised here, while the outer transaction is still open, because returning from the body
        // would end it and save the change.
        raise(SIGKILL);
    });
    {
        PreferenceStore after(file);
        EXPECT_EQ(after.getInt("Coins"), 100);
        EXPECT_FALSE(after.hasKey("UnlockLevels"));
    }
    // Killed right after it ends: all of it is there.
    killedChild([&] {
        PreferenceStore store(file);
        // Declared after the store and so destroyed first: the transaction ends while its store
        // still exists, and only then comes the kill.
        PreferenceStore::Transaction change(store);
        store.setInt("UnlockLevels", 4);
        store.setInt("Coins", 1100);
    });
    PreferenceStore after(file);
    EXPECT_EQ(after.getInt("Coins"), 1100);
    EXPECT_EQ(after.getInt("UnlockLevels"), 4);
}

TEST(PreferenceStoreTest, TheHookRunsBeforeEveryCommitOnceATransaction) {
    TempDir dir;
    PreferenceStore store(dir.path() / "prefs.sqlite");
    std::vector<int32_t> seenOnDisk;
    // The hook reads the file through readAll(), not through the store, and so sees the state
    // before the commit. It notes -1 if there is no row yet or the read fails.
    store.setBeforeCommit([&] {
        std::string error;
        auto rows = PreferenceStore::readAll(store.file(), error);
        seenOnDisk.push_back(rows && !rows->empty() ? static_cast<int32_t>(std::get<int64_t>(rows->back().second)) : -1);
    });
    store.setInt("a", 1);
    {
        // Two writes in one transaction call the hook once. With the single write before it that
        // makes two calls, which see -1 and then 1; the 2 is overwritten before any commit.
        PreferenceStore::Transaction change(store);
        store.setInt("a", 2);
        store.setInt("a", 3);
    }
    // Each time, the file still holds the value before the commit.
    EXPECT_EQ(seenOnDisk, (std::vector<int32_t>{-1, 1}));
    EXPECT_EQ(store.getInt("a"), 3);
}

// What another build or a hand-edited store left under a number's key: a whole number in any stored
// form reads as that number, anything else (or a number outside 32 bits) as the default.
TEST(PreferenceStoreTest, StoredValuesReadAsWhatTheyMean) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    PreferenceStore(file).setInt("Coins", 1);
    struct Case {
        const char* stored;
        std::optional<int32_t> reads;
    };
    // The first column is SQL source: '6450' with quotes stores a text, 6450.0 a real number.
    // Empty braces mean the default is expected, as for 2147483648, one above the largest 32-bit
    // value, and for '1e3', which is not accepted as a whole number.
    const Case cases[] = {
        {"'6450'", 6450}, {"'-12'", -12}, {"'+7'", 7}, {"6450.0", 6450}, {"'6450.00'", 6450}, {"-2147483648.0", INT32_MIN},
        {"'12abc'", {}}, {"''", {}}, {"' 5'", {}}, {"'5 '", {}}, {"6450.5", {}}, {"'1e3'", {}}, {"'.'", {}},
        {"'++1'", {}}, {"2147483648", {}}, {"-2147483649", {}}, {"'2147483648'", {}}, {"4611686018427387904", {}},
        {"-9223372036854775808", {}}, {"1e300", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        rawSql(file, std::string("UPDATE prefs SET value = ") + c.stored + " WHERE key = 'Coins'");
        PreferenceStore store(file);
        // 9 is not among the expected numbers, so it can only be the default. The key still counts
        // as present even when its value cannot be read as a number.
        EXPECT_EQ(store.getInt("Coins", 9), c.reads.value_or(9));
        EXPECT_TRUE(store.hasKey("Coins"));
    }
}

TEST(PreferenceStoreTest, TwoRowsUnderOneKeyAreRefusedWithOneLine) {
    // A unique index that lost an entry: the quick check passes it, and reads and writes would part.
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    // Editing sqlite_master changes only the index's description, from unique to plain; the index
    // itself stays as it was.
    rawSql(file, "PRAGMA journal_mode=WAL; CREATE TABLE prefs (key TEXT NOT NULL, value); "
                 "CREATE UNIQUE INDEX prefs_key ON prefs(key); INSERT INTO prefs VALUES('Coins', 100); "
                 "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE INDEX prefs_key ON prefs(key)' "
                 "WHERE name='prefs_key';");
    // This new connection reads the index as a plain one and so accepts a second 'Coins' row. The
    // call after it declares the index unique again, with both rows in place.
    rawSql(file, "INSERT INTO prefs VALUES('Coins', 5000);");
    rawSql(file, "PRAGMA writable_schema=ON; UPDATE sqlite_master SET sql='CREATE UNIQUE INDEX prefs_key ON "
                 "prefs(key)' WHERE name='prefs_key';");
    LogCapture log;
    PreferenceStore store(file);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("moved it to"), std::string::npos) << log.lines[0];
    EXPECT_TRUE(store.persistent());
    store.setInt("Coins", 40);
    EXPECT_EQ(PreferenceStore(file).getInt("Coins"), 40);
}

// Another program holding the store's lock, from a child process, until `release()`.
class LockHolder {
public:
    LockHolder(const std::filesystem::path& file, const char* sql) {
        int ready[2];
        // Both pipes must exist before the fork so that the two processes share them: one reports
        // that the lock's SQL has run, the other tells the child to let go.
        if (pipe(ready) != 0 || pipe(release_) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) _exit(1);
            char done = 0;
            // The child sleeps here with its transaction open until release() sends a byte; the
            // COMMIT then ends the lock.
            if (read(release_[0], &done, 1) < 0) _exit(1);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        char go = 0;
        // The constructor returns only after the child has run its SQL, so the test does not race
        // against the lock.
        if (read(ready[0], &go, 1) != 1) std::abort();
        close(ready[0]);
        close(ready[1]);
    }
    ~LockHolder() { release(); }
    void release() {
        // A second call does nothing, so the destructor may follow an explicit release().
        if (pid_ <= 0) return;
        const char done = 1;
        if (write(release_[1], &done, 1) != 1) kill(pid_, SIGKILL);
        // Waiting for the child's end means that its lock is gone when this returns; the system
        // also drops the file locks of a killed process.
        waitpid(pid_, nullptr, 0);
        close(release_[0]);
        close(release_[1]);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int release_[2] = {-1, -1};
};

TEST(PreferenceStoreTest, AChangeUnderALockWaitsWholeAndIsSavedWhenTheLockEndsOrAtTheNextStart) {
    struct Case {
        const char* what;
        const char* lock;
        // Whether the lock is taken before the run's store opens or just after it, and whether the
        // store closes while the lock is still held.
        bool lockedAtStart;
        bool closedFirst;
    };
    const Case cases[] = {
        {"a writer's lock, let go while the game runs", "BEGIN IMMEDIATE; SELECT 1 FROM prefs;", false, false},
        {"a writer's lock that outlasts the game", "BEGIN IMMEDIATE; SELECT 1 FROM prefs;", false, true},
        {"an exclusive lock from before the start, let go while the game runs",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM prefs;", true, false},
        {"an exclusive lock from before the start that outlasts the game",
         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM prefs;", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        {
            PreferenceStore store(file);
            PreferenceStore::Transaction earlier(store);
            store.setInt("Coins", 5000);
            store.setInt("carspref2", 0);
        }
        // Optional, because the lock is taken at one of two moments: here, or once the store below
        // has opened.
        std::optional<LockHolder> holder;
        if (c.lockedAtStart) holder.emplace(file, c.lock);
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.getInt("Coins"), 5000) << "the run starts from the saved progress";
            if (!holder) holder.emplace(file, c.lock);
            {
                // A purchase: the truck and its price are one change.
                PreferenceStore::Transaction purchase(store);
                store.setInt("Coins", store.getInt("Coins") - 3000);
                store.setInt("carspref3", 0);
            }
            store.setInt("SelectedCar", 2);
            EXPECT_EQ(store.getInt("Coins"), 2000) << "what the game shows is the change made";
            // The purchase sets two keys but waits as one change; the selected truck is the other.
            EXPECT_EQ(store.pendingChanges(), 2u);
            double now = 0;
            // The time is passed in by hand, so three seconds go by without any real waiting. The
            // notice must be empty after the first second and present by the third.
            for (; now < 1.0; now += 0.1) store.service(now);
            EXPECT_EQ(store.notice(), "") << "a short lock passes without a word";
            for (; now < 3.0; now += 0.1) store.service(now);
            EXPECT_NE(store.notice().find("another program"), std::string::npos) << store.notice();
            std::string error;
            auto onDisk = PreferenceStore::readAll(file, error);
            ASSERT_TRUE(onDisk) << error;
            EXPECT_EQ(PreferenceStore::Rows(onDisk->begin(), onDisk->end()).count("carspref3"), 0u)
                << "nothing of the change reaches the store while it is locked";
            if (!c.closedFirst) {
                holder->release();
                for (; now < 4.0; now += 0.1) store.service(now);
                EXPECT_EQ(store.pendingChanges(), 0u);
                EXPECT_EQ(store.notice(), "");
            }
        }
        // Where the lock outlasts the game, it ends only here, after the store is gone. The next
        // start must then find and apply the waiting changes.
        holder.reset();
        PreferenceStore after(file);
        EXPECT_EQ(after.getInt("Coins"), 2000);
        // The default 1 differs from the stored 0, so a missing truck would be noticed.
        EXPECT_EQ(after.getInt("carspref3", 1), 0);
        EXPECT_EQ(after.getInt("SelectedCar"), 2);
        EXPECT_EQ(after.pendingChanges(), 0u);
        int moved = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            moved += entry.path().filename().string().find("corrupt") != std::string::npos;
        EXPECT_EQ(moved, 0) << "a lock never moves the store aside";
        // Started once more, nothing is applied twice.
        PreferenceStore again(file);
        // Applying the old purchase again would put the coins back to 2000, whereas the last read
        // expects 2001.
        again.setInt("Coins", again.getInt("Coins") + 1);
        EXPECT_EQ(PreferenceStore(file).getInt("Coins"), 2001);
    }
}

TEST(PreferenceStoreTest, ReadAllLeavesNothingBesideTheFileAndReadsStoresNeverFinished) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        size_t rows;
    };
    const Case cases[] = {
        // Killed with its last change only in the write-ahead log.
        {"killed after a write", [](const std::filesystem::path& file) {
             killedChild([&] { PreferenceStore(file).setInt("Coins", 7); });
         }, 1},
        {"empty: killed before its first page", [](const std::filesystem::path& file) {
             std::ofstream{file};
         }, 0},
        {"a database without the table yet", [](const std::filesystem::path& file) {
             rawSql(file, "PRAGMA journal_mode=WAL;");
         }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        c.make(file);
        std::set<std::string> before;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) before.insert(entry.path().filename());
        // In a folder without write permission a reader cannot create helper files; the names are
        // also compared before and after.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        std::string error;
        auto rows = PreferenceStore::readAll(file, error);
        // Write permission comes back before the first ASSERT, which could otherwise leave the
        // test with the folder still closed.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        ASSERT_TRUE(rows) << error;
        // An empty file and a missing table count as a store with no rows, not as an error.
        EXPECT_EQ(rows->size(), c.rows);
        std::set<std::string> after;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) after.insert(entry.path().filename());
        EXPECT_EQ(after, before);
    }
}

TEST(PreferenceStoreTest, ReadAllListsEveryEntryInKeyOrder) {
    TempDir dir;
    const auto file = dir.path() / "prefs.sqlite";
    {
        PreferenceStore store(file);
        // Written as b, then a, so a list in order of writing would fail the checks below.
        store.setInt("b", 2);
        store.setString("a", "one");
    }
    std::string error;
    auto rows = PreferenceStore::readAll(file, error);
    ASSERT_TRUE(rows) << error;
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].first, "a");
    EXPECT_EQ(std::get<std::string>((*rows)[0].second), "one");
    EXPECT_EQ(std::get<int64_t>((*rows)[1].second), 2);
}

}  // namespace
