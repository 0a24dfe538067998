/*
 * Keeps integer and text values by key in one SQLite table. The constructor tries the file first,
 * moves it aside and starts a new one if it is damaged, then falls back to an in-memory snapshot
 * of it and last to an empty in-memory database; after that, reads and writes go the same way in
 * each case. They share two prepared statements, reset around every use. Transaction objects group
 * writes, nested ones joining the outermost, and only a store on disk runs beforeCommit_ and
 * reports to stored_files. readAll works apart from this, on a temporary copy of a file.
 */
#include "engine/core/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <utility>

#include "PreferenceFile.h"
#include "engine/core/Log.h"
#include "platform/StoredFiles.h"

namespace engine {

namespace {
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// A lock held by another program gets this long per attempt, and a full disk as many chances to clear.
constexpr int kBusyWaitMs = 1000;
constexpr int kOpenAttempts = 3;
constexpr auto kBetweenAttempts = std::chrono::milliseconds(250);

int exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return SQLITE_OK;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return sqlite3_extended_errcode(db);
}
}  // namespace

PreferenceStore::PreferenceStore() { openInMemory(); }

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
    std::string error;
    OpenResult result = OpenResult::Unavailable;
    // Only failures that may pass are tried again: three attempts with two pauses of 250 ms
    // between them. Damage will not clear by waiting, so it leaves the loop at once.
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        result = open(file, error);
        if (result == OpenResult::Opened) return;
        // A failed open can leave a handle or a prepared statement behind, which the next open
        // would overwrite.
        close();
        if (result == OpenResult::Unreadable) break;
        if (attempt < kOpenAttempts) std::this_thread::sleep_for(kBetweenAttempts);
    }
    if (result == OpenResult::Unreadable) {
        const std::filesystem::path aside = preference_file::moveAside(file);
        // Kept apart from error, so that the message on success still gives the reason the old
        // file was moved.
        std::string retryError;
        if (open(file, retryError) == OpenResult::Opened) {
            Log::error("preference store " + file.string() + " is unreadable (" + error + "); moved it to " +
                      aside.string() + " and started from defaults");
            return;
        }
        close();
        error = retryError;
    }
    if (openSnapshot(file)) {
        Log::error("preference store " + file.string() + " cannot be opened for writing (" + error + ", " +
                  std::to_string(kOpenAttempts) +
                  " attempts); the file is left as it is: this run starts from its saved progress, and what "
                  "changes from now on is kept in memory only, until the game closes");
        return;
    }
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    Log::error("preference store " + file.string() + " cannot be opened (" + error + ", " +
              std::to_string(kOpenAttempts) + " attempts); " +
              (existed ? "the file is left as it is, so its saved progress comes back at the next start: this run "
                         "starts from defaults and keeps what changes in memory only"
                       : "this run keeps its saved state in memory only"));
    openInMemory();
}

PreferenceStore::~PreferenceStore() { close(); }

PreferenceStore::OpenResult PreferenceStore::open(const std::filesystem::path& file, std::string& error) {
    // Sorts a failure: damaged content is Unreadable, which makes the constructor move the file;
    // anything else is Unavailable and leaves it in place, with the system's error text added when
    // there is one.
    const auto failed = [&](int code) {
        if (preference_file::isUnreadable(code)) return OpenResult::Unreadable;
        // "disk I/O error" alone does not tell a full disk from a broken one.
        if (const int system = db_ ? sqlite3_system_errno(db_) : 0) error += std::string(": ") + std::strerror(system);
        return OpenResult::Unavailable;
    };
    // SQLITE_OPEN_CREATE lets the constructor's retry start a new file once the damaged one is
    // gone. SQLite reads the content only later, so a file that is no database fails at a
    // statement below, not here.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return db_ ? failed(sqlite3_extended_errcode(db_)) : OpenResult::Unavailable;
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // WAL with full sync: a commit is on disk when it returns, and a torn write is rolled back.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        if (int rc = exec(db_, setup, error); rc != SQLITE_OK) return failed(rc);
    // Content is checked before the schema runs, so no table is created in a damaged database.
    if (int rc = preference_file::checkContent(db_, error); rc != SQLITE_OK) return failed(rc);
    if (int rc = exec(db_, kSchema, error); rc != SQLITE_OK) return failed(rc);
    // A table of that name but another shape (no unique key to write by) is as unreadable as garbage.
    if (!prepareStatements()) {
        error = std::string("the prefs table has another shape: ") + sqlite3_errmsg(db_);
        return OpenResult::Unreadable;
    }
    persistent_ = true;
    return OpenResult::Opened;
}

bool PreferenceStore::openSnapshot(const std::filesystem::path& file) {
    db_ = preference_file::openImageInMemory(file);
    persistent_ = false;
    std::string error;
    if (db_ && exec(db_, kSchema, error) == SQLITE_OK && prepareStatements()) return true;
    close();
    return false;
}

void PreferenceStore::openInMemory() {
    persistent_ = false;
    sqlite3_open(":memory:", &db_);
    std::string error;
    exec(db_, kSchema, error);
    prepareStatements();
}

// SQLite refuses to prepare ON CONFLICT(key) unless key has a unique constraint, so this doubles
// as the check of the table's shape.
bool PreferenceStore::prepareStatements() {
    return sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &select_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK;
}

// Statements go first, since sqlite3_close refuses a database that still has some. Clearing the
// pointers lets this run again, after a failed open or in the destructor.
void PreferenceStore::close() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// found tells whether the row exists, the result whether it is usable: 3000000000 is above
// 2147483647, so it gives found without a value, and getInt then returns its default while hasKey
// says true.
std::optional<PreferenceStore::Value> PreferenceStore::read(std::string_view key, bool& found) const {
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> value;
    found = sqlite3_step(select_) == SQLITE_ROW;
    if (found) {
        if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
            // A number outside 32 bits is as hostile as a text under a number's key: no usable value.
            const sqlite3_int64 number = sqlite3_column_int64(select_, 0);
            if (number >= INT32_MIN && number <= INT32_MAX) value = static_cast<int32_t>(number);
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
            // The length is asked for after the text, so it counts the bytes of the UTF-8 form
            // just returned; a NULL becomes an empty string.
            value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
        }
    }
    // Ends the read, which would otherwise stay open and could hold back the log's checkpoint.
    sqlite3_reset(select_);
    return value;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) { store_.begin(); }
// Commits also when an exception unwinds the scope.
PreferenceStore::Transaction::~Transaction() { store_.commit(); }

void PreferenceStore::begin() {
    if (transactionDepth_++ > 0) return;
    std::string error;
    // IMMEDIATE takes the write lock now, so a lock held elsewhere shows up here and not at the
    // first write.
    transactionOpen_ = exec(db_, "BEGIN IMMEDIATE", error) == SQLITE_OK;
    // The writes then commit one by one, which is still better than not saving them.
    if (!transactionOpen_) Log::info("preference store: could not start a transaction (" + error + ")");
}

void PreferenceStore::commit() {
    // With two nested transactions the inner one takes the depth from 2 to 1 and returns; the
    // outer reaches 0 and commits, unless its BEGIN had failed.
    if (--transactionDepth_ > 0 || !std::exchange(transactionOpen_, false)) return;
    if (persistent_ && beforeCommit_) beforeCommit_();
    std::string error;
    if (exec(db_, "COMMIT", error) == SQLITE_OK) {
        if (persistent_) stored_files::committed();
        return;
    }
    Log::error("preference store: could not save a change (" + error + "); none of its values were kept");
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    exec(db_, "ROLLBACK", error);
}

void PreferenceStore::write(std::string_view key, const Value& value) {
    sqlite3_reset(upsert_);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* number = std::get_if<int32_t>(&value))
        sqlite3_bind_int64(upsert_, 2, *number);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    // One statement outside any transaction is its own transaction: committed (and synced) here.
    if (transactionDepth_ == 0 && persistent_ && beforeCommit_) beforeCommit_();
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        Log::error("preference store: could not save " + std::string(key) + " (" + sqlite3_errmsg(db_) + ")");
    else if (transactionDepth_ == 0 && persistent_)
        stored_files::committed();
    sqlite3_reset(upsert_);
}

int32_t PreferenceStore::getInt(std::string_view key, int32_t defaultValue) const {
    bool found = false;
    auto value = read(key, found);
    // A stored value of the other type gives the default, without an error.
    if (value)
        if (const auto* number = std::get_if<int32_t>(&*value)) return *number;
    return defaultValue;
}

void PreferenceStore::setInt(std::string_view key, int32_t value) { write(key, value); }

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    bool found = false;
    auto value = read(key, found);
    if (value)
        if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
    return std::string(defaultValue);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

bool PreferenceStore::hasKey(std::string_view key) const {
    bool found = false;
    read(key, found);
    return found;
}

// An empty optional means failure, with the reason in error; an empty list means a readable store
// with no rows or no table yet. Numbers keep their full 64 bits here, unlike in read.
std::optional<std::vector<std::pair<std::string, PreferenceStore::StoredValue>>> PreferenceStore::readAll(
    const std::filesystem::path& file, std::string& error) {
    std::optional<std::vector<std::pair<std::string, StoredValue>>> rows;
    const preference_file::ReadingCopy copy(file, error);
    if (copy.file().empty()) return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return rows;
    }
    // A store killed while it was first created has no table yet: it holds nothing.
    sqlite3_stmt* all = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", -1, &all, nullptr);
    const int found = rc == SQLITE_OK ? sqlite3_step(all) : rc;
    sqlite3_finalize(all);
    all = nullptr;
    // found holds either the step's result or the prepare error. SQLITE_DONE means no table, which
    // leaves all null for the test below.
    if ((found != SQLITE_ROW && found != SQLITE_DONE) ||
        (found == SQLITE_ROW &&
         sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &all, nullptr) != SQLITE_OK)) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    rows.emplace();
    if (!all) {
        sqlite3_close(db);
        return rows;
    }
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)));
        if (sqlite3_column_type(all, 1) == SQLITE_INTEGER)
            rows->emplace_back(std::move(key), static_cast<int64_t>(sqlite3_column_int64(all, 1)));
        else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
            rows->emplace_back(std::move(key), std::string(text ? text : ""));
        }
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        // A list cut short by an error is dropped, so a caller cannot take part of a store for the
        // whole.
        rows.reset();
    }
    sqlite3_finalize(all);
    sqlite3_close(db);
    return rows;
}

}  // namespace engine
