/*
 * Checks, copies, reads and salvages the SQLite file that holds the preferences. Paths are
 * examined with stat calls before a copy is made from or to them. Both readCopy and salvage open a
 * ReadingCopy, not the original: readCopy wants all rows or none, while salvage collects what it
 * can around the damage. The functions share no state; what went wrong travels through the error
 * string or an SQLite code.
 */
#include "PreferenceFile.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>
#include <vector>
#include <system_error>

namespace engine::preference_file {

namespace {

// The files beside the store that SQLite or the store itself opens.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal", "-pending", "-pending-journal", "-good", "-good.new"};

// What stands at `path`, in words, when it is neither nothing nor a file.
std::string whatStandsAt(const std::filesystem::path& path) {
    struct stat link{};
    // lstat looks at the link itself, so ENOENT here means an empty path, which is fine. The same
    // error from stat below means that a link exists but its target does not.
    if (lstat(path.c_str(), &link) != 0) return errno == ENOENT ? "" : std::strerror(errno);
    struct stat target{};
    if (stat(path.c_str(), &target) != 0) {
        if (errno == ELOOP) return "a loop of links";
        return errno == ENOENT ? "a link that leads nowhere" : std::strerror(errno);
    }
    if (S_ISREG(target.st_mode)) return "";
    if (S_ISDIR(target.st_mode)) return "a folder";
    if (S_ISFIFO(target.st_mode)) return "a named pipe";
    if (S_ISSOCK(target.st_mode)) return "a socket";
    if (S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode)) return "a device";
    return "not a file";
}

PreferenceStore::StoredValue columnValue(sqlite3_stmt* statement, int column) {
    // The stored type decides, not the expected one: integers keep all 64 bits, and a NULL becomes
    // an empty text. The text is fetched before its byte count, because fetching may convert the
    // value and change its length.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
    }
}

bool hasPrefsTable(sqlite3* db, int& rc) {
    sqlite3_stmt* probe = nullptr;
    // Tells a missing table from an unreadable file: without the table the result is false and rc
    // is SQLITE_OK, while a file that is no database gives false with the failure in rc.
    rc = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_schema WHERE name = 'prefs'", -1, &probe, nullptr);
    const int found = rc == SQLITE_OK ? sqlite3_step(probe) : rc;
    sqlite3_finalize(probe);
    rc = found == SQLITE_ROW || found == SQLITE_DONE ? SQLITE_OK : found;
    return found == SQLITE_ROW;
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format yields 15 characters for a four-digit year, well within the buffer. It is only as
    // fine as a second, so moveAside has to handle names that collide.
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
        // The extended code says more than the primary one; isUnreadable reduces it again.
        return sqlite3_extended_errcode(db);
    }
    int result = SQLITE_OK;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        // The first bad row settles the result and the message; later rows are read but change
        // neither. A failing step counts only when no bad row came before it.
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

std::string obstruction(const std::filesystem::path& file) {
    // The first obstacle found is the one reported: a folder at the log path of a store called
    // prefs.db reads as "prefs.db-wal is a folder".
    if (std::string what = whatStandsAt(file); !what.empty()) return file.filename().string() + " is " + what;
    for (const char* suffix : kSideFiles) {
        const std::filesystem::path side = file.string() + suffix;
        if (std::string what = whatStandsAt(side); !what.empty()) return side.filename().string() + " is " + what;
    }
    return "";
}

bool isUnreadable(int sqliteCode) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

int checkContent(sqlite3* db, std::string& error) {
    if (int rc = expectOk(db, "PRAGMA integrity_check", error); rc != SQLITE_OK) return rc;
    // The table scan (not the index) sees every row.
    const char* duplicates =
        "SELECT CASE WHEN count(*) = 0 THEN 'ok' ELSE 'the key \"' || max(key) || '\" is held by ' || max(n) || ' rows' END "
        "FROM (SELECT key, count(*) AS n FROM prefs NOT INDEXED GROUP BY key HAVING n > 1)";
    // A store that has no prefs table yet passes, since rc is then SQLITE_OK. The duplicate query
    // needs the table, so it runs only when there is one.
    int rc = SQLITE_OK;
    const bool table = hasPrefsTable(db, rc);
    if (rc != SQLITE_OK) error = sqlite3_errmsg(db);
    return table ? expectOk(db, duplicates, error) : rc;
}

std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::filesystem::path target = file.string() + ".corrupt-" + timestamp();
    // Two moves within one second would get the same name, so -1, -2 and so on are tried until one
    // is free.
    for (int n = 1; std::filesystem::exists(target); ++n)
        target = file.string() + ".corrupt-" + timestamp() + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(file, target, ec);
    // SQLite finds these files by the database's name, so they must follow it: left behind, they
    // would sit beside whatever store is created next at the old path.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, target.string() + suffix, ec);
    }
    return target;
}

void bindValue(sqlite3_stmt* statement, int parameter, const PreferenceStore::Value& value) {
    if (const auto* whole = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int64(statement, parameter, *whole);
        return;
    }
    const std::string& text = std::get<std::string>(value);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string need not live until the
    // statement runs.
    sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::optional<Rows> readRows(sqlite3* db, std::string& error) {
    std::optional<Rows> rows;
    int rc = SQLITE_OK;
    const bool table = hasPrefsTable(db, rc);
    sqlite3_stmt* all = nullptr;
    if (rc != SQLITE_OK ||
        (table && sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &all, nullptr) != SQLITE_OK)) {
        error = sqlite3_errmsg(db);
        return rows;
    }
    rows.emplace();
    // No statement means no table: the result is an empty map, not the empty optional that stands
    // for a failure.
    if (!all) return rows;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW)
        rows->insert_or_assign(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)), columnValue(all, 1));
    // A read that breaks off midway drops the rows it had, so a caller cannot take part of a store
    // for the whole.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        rows.reset();
    }
    sqlite3_finalize(all);
    return rows;
}

Rows salvage(const std::filesystem::path& file) {
    Rows rows;
    std::string error;
    const ReadingCopy copy(file, error);
    sqlite3* db = nullptr;
    // Opened for writing although only reads follow, so that SQLite can apply the copied log.
    if (copy.file().empty() || sqlite3_open_v2(copy.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    // The table itself, row by row up to the damage: a key met twice (a unique index that lost an
    // entry) is doubtful, and left out.
    std::set<std::string, std::less<>> doubtful;
    sqlite3_stmt* from = nullptr;
    // emplace refuses a key that is already there, which is how a double shows. Only this pass can
    // judge that, because the ordered passes below meet the same rows again.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs NOT INDEXED", -1, &from, nullptr) == SQLITE_OK)
        while (sqlite3_step(from) == SQLITE_ROW)
            if (const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(from, 0)))
                if (!rows.emplace(key, columnValue(from, 1)).second) doubtful.insert(key);
    sqlite3_finalize(from);
    from = nullptr;
    // Then in key order, upwards from the first key and downwards from the last: each read goes on
    // until the damage stops it, then starts again a little past it, further each time it lands on the
    // damage again. One damaged leaf page costs only the rows on it.
    for (const bool upwards : {true, false}) {
        const char* sql = upwards ? "SELECT key, value FROM prefs WHERE key >= ?1 ORDER BY key"
                                  : "SELECT key, value FROM prefs WHERE key <= ?1 ORDER BY key DESC";
        if (sqlite3_prepare_v2(db, sql, -1, &from, nullptr) != SQLITE_OK) continue;
        std::string last;
        // The byte 0xff does not occur in UTF-8, so in SQLite's default byte order eight of them
        // sort after any valid text key, and the downward read begins at the last one.
        std::vector<std::string> starts{upwards ? std::string() : std::string(8, '\xff')};
        while (!starts.empty()) {
            const std::string start = starts.front();
            starts.erase(starts.begin());
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            sqlite3_reset(from);
            sqlite3_bind_text(from, 1, start.data(), static_cast<int>(start.size()), SQLITE_TRANSIENT);
            int rc;
            bool moved = false;
            while ((rc = sqlite3_step(from)) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(from, 0));
                if (!key) continue;
                rows.emplace(key, columnValue(from, 1));
                last = key;
                moved = true;
            }
            // Reaching the end finishes this direction. After an error, the loop tries the next
            // start if no row came, or a new list built from the last key if some did.
            if (rc == SQLITE_DONE) break;
            // Past the damage: the last key read, its last character stepped on, then its one before
            // that, and so on (pad123: pad124, pad13, pad2, pae, pb, q).
            if (moved) {
                // The old starts lie behind the last key now. Each new list begins strictly past
                // that key, so the loop cannot go round on the same rows. Keys skipped by a step,
                // such as pad1235 between pad123 and pad124, are left for the pass from the other
                // side.
                starts.clear();
                for (size_t length = last.size(); length > 0; --length) {
                    std::string next = last.substr(0, length);
                    const char c = next.back();
                    // These characters have no usable neighbour in this direction, so the shorter
                    // prefix has to do. Downwards, b9 gives b8 and then a.
                    if (upwards ? c == '\x7f' : c <= ' ') continue;
                    next.back() = static_cast<char>(upwards ? c + 1 : c - 1);
                    starts.push_back(next);
                }
            }
        }
        sqlite3_finalize(from);
        from = nullptr;
    }
    // Done after both ordered passes, which could otherwise put a doubtful key back.
    for (const std::string& key : doubtful) rows.erase(key);
    sqlite3_finalize(from);
    // Closed before the function returns, because the destructor of copy then deletes the folder
    // the database lies in.
    sqlite3_close(db);
    return rows;
}

std::filesystem::path lastGoodCopy(const std::filesystem::path& file) { return file.string() + "-good"; }

void keepGoodCopy(sqlite3* db, const std::filesystem::path& file) {
    const std::filesystem::path target = lastGoodCopy(file);
    const std::filesystem::path fresh = target.string() + ".new";
    std::error_code ec;
    // Checked first because writing to a named pipe or a device here could block.
    if (!whatStandsAt(target).empty() || !whatStandsAt(fresh).empty()) return;
    // VACUUM INTO refuses a target that already has content, such as one left by an interrupted
    // run.
    std::filesystem::remove(fresh, ec);
    sqlite3_stmt* copy = nullptr;
    if (sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &copy, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(copy, 1, fresh.c_str(), -1, SQLITE_TRANSIENT);
        // The old copy is replaced only once the new one is complete. The rename stays within one
        // folder, so a reader finds either the old copy or the new one, and a failed VACUUM leaves
        // the old one in place.
        if (sqlite3_step(copy) == SQLITE_DONE) std::filesystem::rename(fresh, target, ec);
    }
    sqlite3_finalize(copy);
    // Clears a partly written file; after a successful rename there is nothing left to remove.
    std::filesystem::remove(fresh, ec);
}

std::optional<Rows> readCopy(const std::filesystem::path& file, std::string& error) {
    std::optional<Rows> rows;
    const ReadingCopy copy(file, error);
    if (copy.file().empty()) return rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy.file().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        error = db ? sqlite3_errmsg(db) : "out of memory";
    else
        rows = readRows(db, error);
    sqlite3_close(db);
    return rows;
}

ReadingCopy::ReadingCopy(const std::filesystem::path& file, std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "stunthaul-prefs-XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so pattern holds the real folder name
    // afterwards. The folder is open to the current user only.
    if (!mkdtemp(pattern.data())) {
        error = std::string("cannot make a temporary folder: ") + std::strerror(errno);
        return;
    }
    // Set before the steps that can fail, so the destructor removes the folder after a failed copy
    // as well.
    folder_ = pattern;
    const std::filesystem::path copy = folder_ / file.filename();
    std::error_code ec;
    // Copying a pipe or a device would wait on it for good.
    if (const std::string what = obstruction(file); !what.empty()) {
        error = what;
        return;
    }
    std::filesystem::copy_file(file, copy, ec);
    // Recent commits may still be only in the log, so it goes along under the copy's own name,
    // where SQLite looks for it. The -shm file is not needed: SQLite rebuilds it from the log.
    if (!ec && std::filesystem::exists(file.string() + "-wal"))
        std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal", ec);
    if (ec) {
        error = "cannot copy it to read it: " + ec.message();
        return;
    }
    // Set last, so file() stays empty after any of the early returns.
    copy_ = copy;
}

ReadingCopy::~ReadingCopy() {
    // With an error code, remove_all reports a failed removal there instead of throwing from the
    // destructor.
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

}  // namespace engine::preference_file
