#pragma once
// The persistent key-value store of the player's saved state, on SQLite in the data folder.
//
// Every write is one short transaction in WAL mode with full sync, so it is visible at once and
// durable when the call returns: a crash or a kill never loses it and a torn write cannot corrupt the
// store. A store file that cannot be opened or read is moved aside (kept, never deleted), one log line
// says so, and the game starts from defaults.

#include <cstdint>
#include <filesystem>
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

    // An in-memory store (tests, or when the data folder cannot be written).
    PreferenceStore();
    // Opens or creates `file`; falls back as described above.
    explicit PreferenceStore(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens an existing store without writing to it (to inspect a data folder). Empty if it cannot.
    static std::optional<std::vector<std::pair<std::string, Value>>> readAll(const std::filesystem::path& file,
                                                                              std::string& error);

    // A whole-number read of a key that holds a text yields the default, and a text read of a
    // whole number likewise: the kinds never mix.
    int32_t getInt(std::string_view key, int32_t defaultValue) const;
    int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    void setInt(std::string_view key, int32_t value);
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    std::string getString(std::string_view key) const { return getString(key, ""); }
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    bool persistent() const { return persistent_; }
    const std::filesystem::path& file() const { return file_; }

private:
    bool open(const std::filesystem::path& file, std::string& error);
    void openInMemory();
    void prepareStatements();
    void close();
    void write(std::string_view key, const Value& value);
    std::optional<Value> read(std::string_view key) const;

    std::filesystem::path file_;
    bool persistent_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

}  // namespace engine
