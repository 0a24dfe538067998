#pragma once
// Changes of saved state that the store could not take yet, kept in a small SQLite file beside it
// (the store's name + "-pending") so that a game closed while they wait still saves them at its next
// start. Each change is kept under a number that only grows; the store records, in the same
// transaction as a change it takes, the number of that change, so a change is never applied twice,
// even when its entry here could not be removed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"

struct sqlite3;

namespace engine {

class PendingChanges {
public:
    struct Entry {
        int64_t number = 0;
        PreferenceStore::Change change;
    };

    explicit PendingChanges(std::filesystem::path file);
    ~PendingChanges();
    PendingChanges(const PendingChanges&) = delete;
    PendingChanges& operator=(const PendingChanges&) = delete;

    static std::filesystem::path beside(const std::filesystem::path& storeFile);

    // The entries kept by earlier runs, oldest first; none when there is no file (nothing is created).
    std::vector<Entry> load(std::string& error);
    // Keeps `change` under a new number above `above` and every number used before; durable when it
    // returns. 0 when it cannot be kept (the error says why).
    int64_t keep(const PreferenceStore::Change& change, int64_t above, std::string& error);
    // Forgets the entries up to `number` (the store has them).
    void forgetUpTo(int64_t number);

private:
    bool openFile(bool create, std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    int64_t highest_ = 0;
};

}  // namespace engine
