#pragma once
// The persistent key-value store of the player's saved state, on SQLite in the data folder.
//
// A change of the player's state (one write, or the writes of one `Transaction`) is whole or not at
// all. Every write is visible at once; when the change ends it is committed in one SQLite transaction
// (WAL, full sync: durable when the call returns). A change that cannot be committed at once (another
// program's lock, a full disk, a store that could not be opened) waits, whole, in a queue of pending
// changes: it is written to a small file beside the store (durable too) and retried between frames, in
// order, without ever waiting on a lock, until it commits, and at the next start if the game is closed
// first. So what the game shows is always committed or pending.
//
// Opening never blocks: whatever stands at the store's path that is not a file (a folder, a pipe, a
// socket, a device, a loop of links) is reported and the store retried while the game runs. A store
// whose content is damaged gives up the rows that can still be read, filled in from the copy of the
// last store that opened cleanly (kept beside it), and the damaged file is moved aside (kept, never
// deleted). A lock or a full disk never moves it. `notice()` says in plain words what the player
// should know about saving.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PendingChanges;

class PreferenceStore {
public:
    using Value = std::variant<int32_t, std::string>;
    // A value as the file holds it, before the 32-bit check that reads apply (a real stays a real, so
    // that a whole number stored as one still reads as that number).
    using StoredValue = std::variant<int64_t, std::string, double>;
    // A store's content by key.
    using Rows = std::map<std::string, StoredValue, std::less<>>;
    // The writes of one change, in the order they were made.
    using Change = std::vector<std::pair<std::string, Value>>;

    // Groups writes into one change: the outermost transaction ends the change (nesting is allowed and
    // joins the outer one).
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PreferenceStore& store_;
    };

    // An in-memory store (tests, or a run that keeps nothing).
    PreferenceStore();
    // Opens or creates `file`, as described above.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Reads a store without writing anything beside it (no journal files, a read-only folder is fine):
    // a store never finished (killed while it was first created) lists nothing. Empty if it cannot.
    static std::optional<std::vector<std::pair<std::string, StoredValue>>> readAll(
        const std::filesystem::path& file, std::string& error);

    // A whole-number read of a text yields the default unless the text reads cleanly as a whole number
    // ("6450", not "12abc"), and a real likewise ("6450.0"); a text read of a number yields the default.
    // A number outside 32 bits yields the default too.
    int32_t getInt(std::string_view key, int32_t defaultValue) const;
    int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    void setInt(std::string_view key, int32_t value);
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    std::string getString(std::string_view key) const { return getString(key, ""); }
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    // Between frames: retries what waits (pending changes, a store that could not be opened), at most
    // every quarter second of `realtime` (seconds), never waiting on a lock.
    void service(double realtime);
    // What the player should be told about saving, in plain words; empty while there is nothing to tell.
    // Progress that cannot be saved is told once it has waited a moment (a short lock passes unseen);
    // what was restored from a damaged store is told for the first seconds of the run.
    std::string notice() const;
    // Changes made but not yet committed to the store.
    size_t pendingChanges() const { return pending_.size(); }

    // Called right before every commit reaches the file (kill tests stop the process there).
    void setBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

    // True while the store's file is open for writing.
    bool persistent() const { return db_ != nullptr; }
    const std::filesystem::path& file() const { return file_; }
    // True for the store's own files (the store, its journals, the pending changes, the last good copy,
    // what was moved aside), which nothing else may write; an in-memory store owns none.
    bool ownsFile(const std::filesystem::path& candidate) const;

private:
    struct Pending {
        Change change;
        int64_t number = 0;  // its entry among the kept pending changes; 0 when it could not be kept
    };
    enum class OpenResult { Opened, Unreadable, Unavailable };

    void tryOpen();
    OpenResult open(std::string& error, int& code);
    // With the store open: its rows become the view under the pending changes, which are then saved.
    void settle();
    // With the store unreadable: what can be read of it, and of its last good copy, comes back.
    void recover(const std::string& why);
    void restore(Change change, std::string words);
    void rebuildView(const Rows& rows);
    void close();
    void begin();
    void end();
    void write(std::string_view key, Value value);
    void enqueue(Change change);
    void flush();
    bool commit(const Pending& pending);
    void keepWaitingChanges();
    void failed(int code, const std::string& error);
    const StoredValue* find(std::string_view key) const;

    std::filesystem::path file_;
    bool inMemoryByDesign_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    Rows view_;  // committed rows, then every pending change on top
    std::deque<Pending> pending_;
    std::unique_ptr<PendingChanges> kept_;
    int64_t lastTaken_ = 0;  // the last kept pending change the store took
    Change open_;
    int transactionDepth_ = 0;
    bool restoreQueued_ = false;
    bool keepFailed_ = false;
    size_t waited_ = 0;  // changes that had to wait since saving last worked

    int failure_ = 0;  // the SQLite code of the last failure to save (or kUnusablePath)
    int systemError_ = 0;
    std::string failureText_;
    std::string unusable_;  // what stands at the store's path instead of a file
    std::string restored_;  // what was restored at the start, told to the player
    double now_ = 0;
    double nextRetry_ = 0;
    double waitingSince_ = -1;
    double restoredUntil_ = -1;
    std::function<void()> beforeCommit_;
};

}  // namespace engine
