#pragma once
// What the preference store does with its file beyond reading and writing keys: the open check that
// tells an unreadable store from one that is only out of reach for now, moving an unreadable file
// aside, and reading a store without touching anything beside it.

#include <filesystem>
#include <string>

struct sqlite3;

namespace engine::preference_file {

// True for the failures that say the file's content is damaged; every other failure (a full disk, a
// lock, a folder that cannot be written) leaves the file as it is.
bool isUnreadable(int sqliteCode);

// The full integrity check, then the one table's keys are each held once (the integrity check alone
// does not see two rows under one key in a table whose unique index lost an entry). Returns the SQLite
// code of the failure, SQLITE_CORRUPT for damaged content, or SQLITE_OK.
int checkContent(sqlite3* db, std::string& error);

// Moves the unreadable file (and its journal files) aside under a name that does not exist yet.
std::filesystem::path moveAside(const std::filesystem::path& file);

// Opens an in-memory copy of the file's main database image, for a run that cannot use the file
// itself. Fails (nullptr) when the file also holds committed changes in its write-ahead log, which
// only the file's own open applies, or when the copy fails its integrity check.
sqlite3* openImageInMemory(const std::filesystem::path& file);

// A copy of the store and its write-ahead log in a private temporary folder, removed with it: opening
// the copy applies the log without writing beside the original.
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

}  // namespace engine::preference_file
