#pragma once
// The persistent key-value store of the player's saved state, on SQLite in the data folder.
//
// Every write is visible at once. Outside a transaction it is one short transaction in WAL mode with
// full sync, durable when the call returns; the writes of one `Transaction` (a change of the player's
// state that spans keys) commit together when it ends, so a kill keeps all of them or none.
//
// Opening runs the full integrity check and refuses a table with two rows under one key. Only a file
// that is really unreadable is moved aside (kept, never deleted) and replaced by an empty store. A store
// that cannot be opened for a while (a full disk, another program's lock) is retried and then left
// untouched: the run keeps its state in memory, starting from the saved progress where the file can
// still be read. One log line says which of these happened.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    using Value = std::variant<int32_t, std::string>;
    // A value as the file holds it, before the 32-bit check that reads apply.
    using StoredValue = std::variant<int64_t, std::string>;

    // Groups writes into one commit: the outermost transaction commits when it ends (nesting is
    // allowed and joins the outer one).
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        PreferenceStore& store_;
    };

    // An in-memory store (tests, or when the data folder cannot be written).
    PreferenceStore();
    // Opens or creates `file`; falls back as described above.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Reads a store without writing anything beside it (no journal files, a read-only folder is fine):
    // a store never finished (killed while it was first created) lists nothing. Empty if it cannot.
    static std::optional<std::vector<std::pair<std::string, StoredValue>>> readAll(
        const std::filesystem::path& file, std::string& error);

    // A whole-number read of a key that holds a text yields the default, and a text read of a
    // whole number likewise: the kinds never mix. A number outside 32 bits yields the default too.
    int32_t getInt(std::string_view key, int32_t defaultValue) const;
    int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    void setInt(std::string_view key, int32_t value);
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    std::string getString(std::string_view key) const { return getString(key, ""); }
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    // Called right before every commit reaches the file (kill tests stop the process there).
    void setBeforeCommit(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

    bool persistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class OpenResult { Opened, Unreadable, Unavailable };

    OpenResult open(const std::filesystem::path& file, std::string& error);
    void openInMemory();
    bool openSnapshot(const std::filesystem::path& file);
    bool prepareStatements();
    void close();
    void begin();
    void commit();
    void write(std::string_view key, const Value& value);
    std::optional<Value> read(std::string_view key, bool& found) const;

    std::filesystem::path file_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    int transactionDepth_ = 0;
    bool transactionOpen_ = false;
    std::function<void()> beforeCommit_;
};

}  // namespace engine
