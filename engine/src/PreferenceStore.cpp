#include "engine/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Reads every row once, which fails on a file whose pages are not a database.
bool checkReadable(sqlite3* db, std::string& error) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    int rc;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (!text || std::string_view(text) != "ok") {
            ok = false;
            error = text ? text : "integrity check failed";
        }
    }
    if (rc != SQLITE_DONE && ok) {
        ok = false;
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    return ok;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the unreadable file (and its journal files) aside under a name that does not exist yet.
std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::filesystem::path target = file.string() + ".corrupt-" + timestamp();
    for (int n = 1; std::filesystem::exists(target); ++n)
        target = file.string() + ".corrupt-" + timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
    }
    return target;
}
}  // namespace

PreferenceStore::PreferenceStore() { openInMemory(); }

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
    std::string error;
    if (open(file, error)) return;
    close();
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        const std::filesystem::path aside = moveAside(file);
        std::string retryError;
        if (open(file, retryError)) {
            Log::info("preference store " + file.string() + " could not be read (" + error + "); moved it to " +
                      aside.string() + " and started from defaults");
            return;
        }
        close();
        error = retryError;
    }
    Log::info("preference store " + file.string() + " could not be opened (" + error +
              "); this run keeps its saved state in memory only");
    openInMemory();
}

PreferenceStore::~PreferenceStore() { close(); }

bool PreferenceStore::open(const std::filesystem::path& file, std::string& error) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with full sync: a commit is on disk when it returns, and a torn write is rolled back.
    if (!exec(db_, "PRAGMA journal_mode=WAL", error) || !exec(db_, "PRAGMA synchronous=FULL", error) ||
        !checkReadable(db_, error) || !exec(db_, kSchema, error))
        return false;
    // A table of that name but another shape is as unreadable as garbage.
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs LIMIT 1", -1, &probe, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    sqlite3_finalize(probe);
    persistent_ = true;
    prepareStatements();
    return true;
}

void PreferenceStore::openInMemory() {
    persistent_ = false;
    sqlite3_open(":memory:", &db_);
    std::string error;
    exec(db_, kSchema, error);
    prepareStatements();
}

void PreferenceStore::prepareStatements() {
    sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &select_, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                       -1, &upsert_, nullptr);
}

void PreferenceStore::close() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

std::optional<PreferenceStore::Value> PreferenceStore::read(std::string_view key) const {
    sqlite3_reset(select_);
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::optional<Value> value;
    if (sqlite3_step(select_) == SQLITE_ROW) {
        if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
            value = static_cast<int32_t>(sqlite3_column_int64(select_, 0));
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
            value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
        }
    }
    sqlite3_reset(select_);
    return value;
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
    if (sqlite3_step(upsert_) != SQLITE_DONE)
        Log::info("preference store: could not save " + std::string(key) + " (" + sqlite3_errmsg(db_) + ")");
    sqlite3_reset(upsert_);
}

int32_t PreferenceStore::getInt(std::string_view key, int32_t defaultValue) const {
    auto value = read(key);
    if (value)
        if (const auto* number = std::get_if<int32_t>(&*value)) return *number;
    return defaultValue;
}

void PreferenceStore::setInt(std::string_view key, int32_t value) { write(key, value); }

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto value = read(key);
    if (value)
        if (auto* text = std::get_if<std::string>(&*value)) return std::move(*text);
    return std::string(defaultValue);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

bool PreferenceStore::hasKey(std::string_view key) const { return read(key).has_value(); }

std::optional<std::vector<std::pair<std::string, PreferenceStore::Value>>> PreferenceStore::readAll(
    const std::filesystem::path& file, std::string& error) {
    sqlite3* db = nullptr;
    std::optional<std::vector<std::pair<std::string, Value>>> rows;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &all, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        sqlite3_close(db);
        return rows;
    }
    rows.emplace();
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)));
        if (sqlite3_column_type(all, 1) == SQLITE_INTEGER)
            rows->emplace_back(std::move(key), static_cast<int32_t>(sqlite3_column_int64(all, 1)));
        else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
            rows->emplace_back(std::move(key), std::string(text ? text : ""));
        }
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        rows.reset();
    }
    sqlite3_finalize(all);
    sqlite3_close(db);
    return rows;
}

}  // namespace engine
