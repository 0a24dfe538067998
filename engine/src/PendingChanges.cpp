/*
 * Stores each change as the rows of one numbered entry, reads the entries back in order and
 * deletes them up to a given number. The connection is opened by the first call that needs it and
 * then stays open until destruction; only keep creates the file. The calls share highest_: load
 * raises it to what the file holds and keep numbers from it, so load has to come before the first
 * keep of a run.
 */
#include "PendingChanges.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>

#include "PreferenceFile.h"

namespace engine {

namespace {
// The value column has no declared type, so SQLite leaves an integer an integer and a text a text,
// even one made of digits; load depends on this to rebuild the right kind. The CHECK limits the
// second table to one row.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS writes (number INTEGER NOT NULL, position INTEGER NOT NULL, key TEXT NOT NULL, "
    "value, PRIMARY KEY (number, position)) WITHOUT ROWID; "
    // The highest number ever used, kept when its entry is forgotten: numbers are never used twice.
    "CREATE TABLE IF NOT EXISTS highest (id INTEGER PRIMARY KEY CHECK (id = 1), number INTEGER NOT NULL)";

bool run(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}
}  // namespace

PendingChanges::PendingChanges(std::filesystem::path file) : file_(std::move(file)) {}

PendingChanges::~PendingChanges() {
    if (db_) sqlite3_close(db_);
}

std::filesystem::path PendingChanges::beside(const std::filesystem::path& storeFile) {
    return storeFile.string() + "-pending";
}

bool PendingChanges::openFile(bool create, std::string& error) {
    if (db_) return true;
    std::error_code ec;
    // A missing file returns false with the error untouched, which is how a caller of load tells
    // nothing kept from a failure.
    if (!create && !std::filesystem::is_regular_file(file_, ec)) return false;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr) != SQLITE_OK ||
        !run(db_, "PRAGMA synchronous=FULL", error) || !run(db_, kSchema, error)) {
        if (error.empty()) error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // SQLite can hand back a handle even when opening fails, so it is closed here too. With
        // db_ null again, the next call starts afresh.
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

std::vector<PendingChanges::Entry> PendingChanges::load(std::string& error) {
    std::vector<Entry> entries;
    if (!openFile(false, error)) return entries;
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT number, key, value FROM writes ORDER BY number, position", -1, &all,
                           nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return entries;
    }
    sqlite3_stmt* highest = nullptr;
    // This row outlives the entries: after entries 4 and 5 are forgotten it still says 5, so the
    // next change gets 6.
    if (sqlite3_prepare_v2(db_, "SELECT number FROM highest", -1, &highest, nullptr) == SQLITE_OK &&
        sqlite3_step(highest) == SQLITE_ROW)
        highest_ = std::max(highest_, static_cast<int64_t>(sqlite3_column_int64(highest, 0)));
    sqlite3_finalize(highest);
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        const int64_t number = sqlite3_column_int64(all, 0);
        // Rows come sorted by number, so a new number starts a new entry: rows 3, 3, 4 give two
        // entries, the first with two values.
        if (entries.empty() || entries.back().number != number) entries.push_back({number, {}});
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 1)));
        if (sqlite3_column_type(all, 2) == SQLITE_INTEGER)
            entries.back().change.emplace_back(std::move(key), static_cast<int32_t>(sqlite3_column_int64(all, 2)));
        else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
            entries.back().change.emplace_back(
                std::move(key), std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(all, 2))));
        }
        highest_ = std::max(highest_, number);
    }
    // A damaged file gives up what it can: the entries before the damage, whole (a change is kept in
    // one transaction, so its rows are all there or none).
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        // The last entry may have lost its later rows to the damage, and half a change must not be
        // applied.
        if (!entries.empty()) entries.pop_back();
    }
    sqlite3_finalize(all);
    return entries;
}

int64_t PendingChanges::keep(const PreferenceStore::Change& change, int64_t above, std::string& error) {
    // IMMEDIATE takes the write lock at once, so a file locked by another connection fails here,
    // before any row is written.
    if (!openFile(true, error) || !run(db_, "BEGIN IMMEDIATE", error)) return 0;
    // With highest_ at 7, an above of 9 gives 10 and an above of 5 gives 8.
    const int64_t number = std::max(highest_, above) + 1;
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_prepare_v2(db_, "INSERT INTO writes (number, position, key, value) VALUES (?1, ?2, ?3, ?4)", -1,
                                 &insert, nullptr) == SQLITE_OK;
    for (size_t i = 0; ok && i < change.size(); ++i) {
        const auto& [key, value] = change[i];
        sqlite3_bind_int64(insert, 1, number);
        sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(i));
        sqlite3_bind_text(insert, 3, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        preference_file::bindValue(insert, 4, value);
        ok = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    if (ok && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO highest (id, number) VALUES (1, ?1)", -1, &insert,
                                 nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(insert, 1, number);
        ok = sqlite3_step(insert) == SQLITE_DONE;
    } else {
        ok = false;
    }
    if (!ok) error = sqlite3_errmsg(db_);
    sqlite3_finalize(insert);
    if (!ok || !run(db_, "COMMIT", error)) {
        // The rollback gets its own string, so that the error which caused it still reaches the
        // caller.
        std::string ignored;
        run(db_, "ROLLBACK", ignored);
        return 0;
    }
    // Raised only after the commit: a change that could not be kept uses up no number.
    highest_ = number;
    return number;
}

void PendingChanges::forgetUpTo(int64_t number) {
    std::string error;
    if (!openFile(false, error)) return;
    sqlite3_stmt* forget = nullptr;
    // Only the entries go; the highest table is left alone, so numbering carries on from where it
    // was.
    if (sqlite3_prepare_v2(db_, "DELETE FROM writes WHERE number <= ?1", -1, &forget, nullptr) == SQLITE_OK) {
        sqlite3_bind_int64(forget, 1, number);
        sqlite3_step(forget);
    }
    sqlite3_finalize(forget);
}

}  // namespace engine
