/*
 * Decides whether a SQLite store is damaged, and offers ways to go on without harming the file.
 * isUnreadable sorts error codes and checkContent finds damage in an open database; a damaged file
 * can be renamed out of the way, one that cannot be opened can be loaded into memory, and one that
 * only has to be read can be copied to a temporary folder first.
 */
#include "PreferenceFile.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace engine::preference_file {

namespace {

// SQLite's header says how the file is journalled: 2 = write-ahead log, which an in-memory copy
// cannot use, 1 = the rollback journal.
constexpr size_t kWriteVersionOffset = 18;
constexpr unsigned char kRollbackJournal = 1;

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Runs `sql`, whose rows are messages where "ok" is the one good answer.
int expectOk(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return sqlite3_extended_errcode(db);
    }
    // The first bad row decides the result and the message; later rows, and a later step failure,
    // do not replace them.
    int result = SQLITE_OK;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (result == SQLITE_OK && (!text || std::string_view(text) != "ok")) {
            result = SQLITE_CORRUPT;
            error = text ? text : "integrity check failed";
        }
    }
    if (rc != SQLITE_DONE && result == SQLITE_OK) {
        error = sqlite3_errmsg(db);
        result = sqlite3_extended_errcode(db);
    }
    sqlite3_finalize(check);
    return result;
}

}  // namespace

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff gives 11, SQLITE_CORRUPT.
bool isUnreadable(int sqliteCode) {
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

int checkContent(sqlite3* db, std::string& error) {
    if (int rc = expectOk(db, "PRAGMA integrity_check", error); rc != SQLITE_OK) return rc;
    // The table scan (not the index) sees every row.
    const char* duplicates =
        "SELECT CASE WHEN count(*) = 0 THEN 'ok' ELSE 'the key \"' || max(key) || '\" is held by ' || max(n) || ' rows' END "
        "FROM (SELECT key, count(*) AS n FROM prefs NOT INDEXED GROUP BY key HAVING n > 1)";
    sqlite3_stmt* probe = nullptr;
    // Preparing fails when there is no such table, as in a new store; that counts as good, since
    // there are no keys to check.
    const bool hasTable = sqlite3_prepare_v2(db, "SELECT 1 FROM prefs", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return hasTable ? expectOk(db, duplicates, error) : SQLITE_OK;
}

std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::filesystem::path target = file.string() + ".corrupt-" + timestamp();
    // Timestamps have one-second resolution, so a second move within that second gets -1, the next
    // -2.
    for (int n = 1; std::filesystem::exists(target); ++n)
        target = file.string() + ".corrupt-" + timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        // Side files keep their suffix after the new name, because SQLite looks for the log under
        // the database's name plus -wal.
        const std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
    }
    return target;
}

sqlite3* openImageInMemory(const std::filesystem::path& file) {
    std::error_code ec;
    // A missing log sets ec and an empty one has size 0; both mean the main file is the whole
    // store.
    const auto walSize = std::filesystem::file_size(file.string() + "-wal", ec);
    if (!ec && walSize > 0) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Bytes 18 and 19 are both overwritten below, so at least 20 must have been read.
    if ((!in.eof() && in.fail()) || bytes.size() <= kWriteVersionOffset + 1) return nullptr;
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    {
        bytes[kWriteVersionOffset] = bytes[kWriteVersionOffset + 1] = static_cast<char>(kRollbackJournal);
        auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (!image) {
            sqlite3_close(db);
            return nullptr;
        }
        std::memcpy(image, bytes.data(), bytes.size());
        // With FREEONCLOSE the database owns image from here on, even when this call fails, so no
        // path below frees it by hand.
        const int rc = sqlite3_deserialize(db, "main", image, static_cast<sqlite3_int64>(bytes.size()),
                                           static_cast<sqlite3_int64>(bytes.size()),
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
        std::string error;
        if (rc != SQLITE_OK || checkContent(db, error) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
    }
    return db;
}

ReadingCopy::ReadingCopy(const std::filesystem::path& file, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stunthaul-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = std::string("cannot make a temporary folder: ") + std::strerror(errno);
        return;
    }
    // Set as soon as the folder exists, so the destructor removes it even when a copy below fails.
    folder_ = pattern;
    const std::filesystem::path copy = folder_ / file.filename();
    std::error_code ec;
    std::filesystem::copy_file(file, copy, ec);
    if (!ec && std::filesystem::exists(file.string() + "-wal"))
        std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal", ec);
    if (ec) {
        error = "cannot copy it to read it: " + ec.message();
        return;
    }
    // Set last: file() stays empty after any failure above.
    copy_ = copy;
}

ReadingCopy::~ReadingCopy() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

}  // namespace engine::preference_file
