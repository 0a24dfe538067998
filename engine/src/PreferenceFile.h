#pragma once
// What the preference store does with its files beyond reading and writing keys: making sure nothing
// that can block stands at their paths, the open check that tells an unreadable store from one that
// is only out of reach for now, reading the rows of a store (whole, or what a damaged one still gives
// up), the copy of the last store that opened cleanly, moving an unreadable file aside, and reading a
// store without touching anything beside it.

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/PreferenceStore.h"

namespace engine::preference_file {

using Rows = PreferenceStore::Rows;

// What stands at the store's path or one of its side files' that is not a file or nothing (a folder,
// a named pipe, a socket, a device, a link that leads nowhere or round in a loop), in words; empty when
// the paths are fine. Nothing is opened to find out, so nothing can block.
std::string obstruction(const std::filesystem::path& file);

// True for the failures that say the file's content is damaged; every other failure (a full disk, a
// lock, a folder that cannot be written) leaves the file as it is.
bool isUnreadable(int sqliteCode);

// The full integrity check, then the one table's keys are each held once (the integrity check alone
// does not see two rows under one key in a table whose unique index lost an entry). Returns the SQLite
// code of the failure, SQLITE_CORRUPT for damaged content, or SQLITE_OK.
int checkContent(sqlite3* db, std::string& error);

// Binds a value to a statement's parameter, a whole number as an integer, a text as a text.
void bindValue(sqlite3_stmt* statement, int parameter, const PreferenceStore::Value& value);

// Every row of the prefs table (none when there is no table yet); empty when it cannot be read.
std::optional<Rows> readRows(sqlite3* db, std::string& error);

// The rows a damaged store still gives up: read in key order from many starting points, so that one
// damaged page costs only the rows on it.
Rows salvage(const std::filesystem::path& file);

// The copy of the last store that opened cleanly, beside it.
std::filesystem::path lastGoodCopy(const std::filesystem::path& file);
// Replaces that copy with the content of the open store `db` (a whole new file, renamed into place).
void keepGoodCopy(sqlite3* db, const std::filesystem::path& file);

// Moves the unreadable file (and its journal files) aside under a name that does not exist yet.
std::filesystem::path moveAside(const std::filesystem::path& file);

// A copy of the store and its write-ahead log in a private temporary folder, removed with it: opening
// the copy applies the log without writing beside the original (nor waiting on its locks).
class ReadingCopy {
public:
    explicit ReadingCopy(const std::filesystem::path& file, std::string& error);
    ~ReadingCopy();
    ReadingCopy(const ReadingCopy&) = delete;
    ReadingCopy& operator=(const ReadingCopy&) = delete;
    // Empty when the copy could not be made (the error says why).
    const std::filesystem::path& file() const { return copy_; }

private:
    std::filesystem::path folder_;
    std::filesystem::path copy_;
};

// The rows of a store read through a `ReadingCopy`; empty when it cannot be read.
std::optional<Rows> readCopy(const std::filesystem::path& file, std::string& error);

}  // namespace engine::preference_file
