/*
 * Keeps the player's settings and progress as key and value pairs, read from memory and saved to
 * SQLite. A write changes view_ at once, which is what reads look at, and joins open_; when no
 * transaction is left open, the collected writes become one change at the back of pending_. flush
 * commits that queue front to back, and a change that cannot be saved is also kept beside the
 * store through kept_, for a later start. The caller must call service regularly, since it retries
 * the saving or the opening and supplies the clock that notice measures by.
 */
#include "engine/core/PreferenceStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "PendingChanges.h"
#include "PreferenceFile.h"
#include "engine/core/Log.h"
#include "platform/StoredFiles.h"

namespace engine {

namespace {
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
// The number of the last kept pending change the store took, written with that change.
constexpr const char* kTakenSchema =
    "CREATE TABLE IF NOT EXISTS pending_taken (id INTEGER PRIMARY KEY CHECK (id = 1), number INTEGER NOT NULL)";
constexpr double kRetrySeconds = 0.25;
// A lock that ends within this long passes without a word to the player.
constexpr double kNoticeAfterSeconds = 1.5;
constexpr double kRestoredNoticeSeconds = 10;
// The failure recorded while something that is not a file stands at the store's path.
constexpr int kUnusablePath = -1;

// Returns the extended code, which callers cut down to its low byte when they need the primary
// one. error is written only on failure. SQLite allocates the message, so it has to go back
// through sqlite3_free, which accepts null.
int exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return SQLITE_OK;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return sqlite3_extended_errcode(db);
}

// A whole number of 32 bits, also from a text or a real that reads cleanly as one ("6450", "+7",
// "6450.0", 6450.0), never from "12abc", "", " 5" or 6450.5.
std::optional<int32_t> wholeNumber(const PreferenceStore::StoredValue& value) {
    // The stored number may need 64 bits, so the range is checked before narrowing: 2147483647
    // passes, 2147483648 gives nothing.
    const auto in32 = [](int64_t n) -> std::optional<int32_t> {
        if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
        return static_cast<int32_t>(n);
    };
    if (const auto* number = std::get_if<int64_t>(&value)) return in32(*number);
    if (const auto* real = std::get_if<double>(&value)) {
        // Casting a double too large for int64_t is undefined, so size is limited before the cast.
        // The limit is only a coarse one: 2.5e9 gets through here and is then turned down by in32.
        if (!std::isfinite(*real) || std::trunc(*real) != *real || std::fabs(*real) > 3e9) return std::nullopt;
        return in32(static_cast<int64_t>(*real));
    }
    std::string_view text = std::get<std::string>(value);
    // A fraction is accepted only if it is all zeros, and is then cut off: "6450.0" becomes
    // "6450", while "6450.5" is refused at its 5.
    if (const size_t point = text.find('.'); point != std::string_view::npos) {
        if (text.find_first_not_of('0', point + 1) != std::string_view::npos) return std::nullopt;
        text = text.substr(0, point);
    }
    // std::from_chars takes no leading plus, so one is removed by hand. A second one, as in "++7",
    // is still there at the check below and is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing must have used up the whole text: for "12abc" it stops after 12, so end falls short
    // and nothing is returned. Digits beyond 64 bits come back as an error.
    if (text.empty() || text.front() == '+' || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return in32(number);
}

// Widens an int32_t to the int64_t the view holds for whole numbers, so wholeNumber treats a value
// just written like one read from the database.
PreferenceStore::StoredValue stored(const PreferenceStore::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return int64_t{*number};
    return std::get<std::string>(value);
}

// The rows as one change that writes them all (a value no read can use is left out).
PreferenceStore::Change asChange(const preference_file::Rows& rows) {
    // Text stays text even when it reads as a number. A real such as 6450.0 is queued as the
    // integer 6450, and 6450.5 is dropped.
    PreferenceStore::Change change;
    for (const auto& [key, value] : rows) {
        if (const auto* text = std::get_if<std::string>(&value))
            change.emplace_back(key, *text);
        else if (const auto number = wholeNumber(value))
            change.emplace_back(key, *number);
    }
    return change;
}

// The low byte of an extended SQLite code is its primary code. The system error is looked at too,
// because a full disk can also surface as a plain I/O error.
bool isFull(int code, int systemError) {
    return (code & 0xff) == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT;
}
// Masking matters here as well: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, which is
// SQLITE_BUSY.
bool isLocked(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }
bool isNotWritable(int code, int systemError) {
    return (code & 0xff) == SQLITE_READONLY || (code & 0xff) == SQLITE_CANTOPEN || (code & 0xff) == SQLITE_PERM ||
           systemError == EACCES || systemError == EROFS || systemError == EPERM;
}
}  // namespace

// With no file there is no kept_ and no database. enqueue drops each change, so view_ alone holds
// the values and they end with the object.
PreferenceStore::PreferenceStore() : inMemoryByDesign_(true) {}

// Whether or not the store opens, the object is usable afterwards: without a database the view is
// built from the best rows that can be read, with the waiting changes on top.
PreferenceStore::PreferenceStore(const std::filesystem::path& file)
    : file_(file), kept_(std::make_unique<PendingChanges>(PendingChanges::beside(file))) {
    // What an earlier run could not save comes first, in its order.
    std::string keptError;
    // Queued before tryOpen because settle compares their numbers with the last one the store
    // took, and rebuildView lays them over the saved rows.
    for (PendingChanges::Entry& entry : kept_->load(keptError))
        pending_.push_back({std::move(entry.change), entry.number});
    if (!keptError.empty()) Log::error("preference store: the changes kept for this start are partly unreadable (" + keptError + ")");
    // Counted before opening, since settle may drop or save some of these. What pending_ still
    // holds afterwards is logged as waiting.
    const size_t fromEarlierRuns = pending_.size();
    waited_ = fromEarlierRuns;
    tryOpen();
    if (db_) {
        if (fromEarlierRuns > 0)
            Log::info("preference store: " + std::to_string(fromEarlierRuns) + " changes kept by an earlier run; " +
                      std::to_string(pending_.size()) + " still wait");
        return;
    }
    std::error_code ec;
    std::optional<preference_file::Rows> base;
    std::string error;
    // Something other than a file stands at the path, so there is nothing to read there and the
    // last good copy is the only source of rows.
    if (!unusable_.empty()) {
        base = preference_file::readCopy(preference_file::lastGoodCopy(file_), error);
        Log::error("preference store: " + unusable_ + ", not a saved game: it is left as it is, this run starts from " +
                   (base ? "the last good copy" : "defaults") + ", and nothing is saved until it is taken away");
    } else if (std::filesystem::exists(file_, ec)) {
        base = preference_file::readCopy(file_, error);
        Log::error("preference store " + file_.string() + " cannot be opened for writing (" + failureText_ +
                   "); the file is left as it is: this run starts from " +
                   (base ? "its saved progress" : "defaults") +
                   ", and what changes waits to be saved until the store can be opened");
    } else {
        Log::error("preference store " + file_.string() + " cannot be created (" + failureText_ +
                   "); what changes waits to be saved until it can be");
    }
    // Runs even without a base, so that changes kept by an earlier run can be read although the
    // store is closed.
    rebuildView(base ? *base : preference_file::Rows{});
}

PreferenceStore::~PreferenceStore() {
    if (!pending_.empty()) {
        size_t kept = 0;
        // A number above 0 marks a change that is kept on disk beside the store. One still at 0
        // exists only in memory and ends with this object.
        for (const Pending& pending : pending_) kept += pending.number > 0;
        Log::error("preference store: " + std::to_string(pending_.size()) +
                   " changes could not be saved before the game closed; " + std::to_string(kept) +
                   " of them are kept beside the store and saved at the next start");
    }
    close();
}

// Sorts an attempt into three outcomes. An opened store is settled, unreadable content is moved
// aside and rebuilt, and a store that is merely unavailable (locked, not writable, disk full) is
// left untouched for service to try again. Mixing up the last two would replace a healthy file
// because of a passing lock.
void PreferenceStore::tryOpen() {
    // Looked up anew on each attempt, so once the obstruction is gone the text is empty again and
    // opening goes ahead.
    unusable_ = preference_file::obstruction(file_);
    if (!unusable_.empty()) {
        failed(kUnusablePath, unusable_);
        return;
    }
    std::string error;
    int code = SQLITE_OK;
    switch (open(error, code)) {
    case OpenResult::Opened: settle(); return;
    case OpenResult::Unreadable:
        // The connection is closed first, because recover reads the file on its own and then moves
        // it.
        close();
        recover(error);
        return;
    case OpenResult::Unavailable:
        close();
        failed(code, error);
        return;
    }
}

// On any result but Opened, db_ may still hold a handle, as sqlite3_open_v2 usually supplies one
// even when it fails. The caller must call close then. code is set on every failure.
PreferenceStore::OpenResult PreferenceStore::open(std::string& error, int& code) {
    const auto failedWith = [&](int rc) {
        code = rc;
        if (preference_file::isUnreadable(rc)) return OpenResult::Unreadable;
        // "disk I/O error" alone does not tell a full disk from a broken one.
        systemError_ = db_ ? sqlite3_system_errno(db_) : 0;
        if (systemError_) error += std::string(": ") + std::strerror(systemError_);
        return OpenResult::Unavailable;
    };
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A null handle means SQLite could not even allocate one, so there is no connection to ask
        // for the message or the code.
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        return failedWith(db_ ? sqlite3_extended_errcode(db_) : SQLITE_NOMEM);
    }
    // No wait on another program's lock: what cannot be saved now waits in the queue instead.
    sqlite3_busy_timeout(db_, 0);
    // WAL with full sync: a commit is on disk when it returns, and a torn write is rolled back.
    for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"})
        if (int rc = exec(db_, setup, error); rc != SQLITE_OK) return failedWith(rc);
    // Comes before the schema, so that no table is created in a file whose content fails the
    // check.
    if (int rc = preference_file::checkContent(db_, error); rc != SQLITE_OK) return failedWith(rc);
    // IF NOT EXISTS accepts a prefs table of any shape. Preparing the upsert is what proves that
    // key can serve as the conflict target.
    if (int rc = exec(db_, kSchema, error); rc != SQLITE_OK) return failedWith(rc);
    // A table of that name but another shape (no unique key to write by) is as unreadable as garbage.
    if (sqlite3_prepare_v2(db_,
                           "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &upsert_, nullptr) != SQLITE_OK) {
        error = std::string("the prefs table has another shape: ") + sqlite3_errmsg(db_);
        // Reported as corruption so that the caller rebuilds the store. Retrying would meet the
        // same table each time.
        code = SQLITE_CORRUPT;
        return OpenResult::Unreadable;
    }
    return OpenResult::Opened;
}

// Brings a freshly opened store and the queue together. The rows are read before anything waiting
// is saved, and the later steps depend on that order.
void PreferenceStore::settle() {
    std::string error;
    std::optional<preference_file::Rows> rows = preference_file::readRows(db_, error);
    if (!rows) {
        close();
        recover(error);
        return;
    }
    // pending_taken is created with the first numbered change the store takes, so a failed prepare
    // just means there is no such number and lastTaken_ keeps its value. Finalizing the null
    // statement does nothing.
    sqlite3_stmt* taken = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT number FROM pending_taken", -1, &taken, nullptr) == SQLITE_OK &&
        sqlite3_step(taken) == SQLITE_ROW)
        lastTaken_ = sqlite3_column_int64(taken, 0);
    sqlite3_finalize(taken);
    // Kept changes the store took already (their entries could not be removed then) are not taken twice.
    std::erase_if(pending_, [&](const Pending& p) { return p.number > 0 && p.number <= lastTaken_; });
    // Only a store with rows in it refreshes the good copy. An empty one would overwrite the very
    // copy the other branch restores from.
    if (!rows->empty()) {
        preference_file::keepGoodCopy(db_, file_);
    } else if (!restoreQueued_) {
        // A store that is gone (nothing in it, yet a good copy beside it): the copy comes back.
        std::string copyError;
        // The restored rows go to the front of the queue, so they are written before the changes
        // that wait and cannot override them.
        if (auto good = preference_file::readCopy(preference_file::lastGoodCopy(file_), copyError); good && !good->empty()) {
            restore(asChange(*good), "Your saved game was missing: your progress was restored from its last good copy.");
            Log::error("preference store " + file_.string() + " is empty but its last good copy is not: restored " +
                       std::to_string(good->size()) + " values from it");
        }
    }
    // Must come before flush. A change that flush saves leaves pending_, and since rows was read
    // earlier, its values would then be missing from the view.
    rebuildView(*rows);
    flush();
}

// Rebuilds from two sources: what can still be read from the damaged file, and the last good copy
// for keys the file no longer yields. The result is queued as a change and not written directly,
// so it survives in pending_ if the new store cannot be opened.
void PreferenceStore::recover(const std::string& why) {
    // Has to happen before moveAside, as it reads the file at its usual path.
    const preference_file::Rows salvaged = preference_file::salvage(file_);
    std::string error;
    std::optional<preference_file::Rows> good = preference_file::readCopy(preference_file::lastGoodCopy(file_), error);
    preference_file::Rows merged = good ? *good : preference_file::Rows{};
    // Counts what only the copy supplies. With 10 keys in the copy and 7 salvaged, 6 of them in
    // both, it drops from 10 to 4 and merged ends with 11 keys.
    size_t fromCopy = merged.size();
    for (const auto& [key, value] : salvaged) {
        if (merged.contains(key)) --fromCopy;
        // The salvaged value wins over the copy's, which may be from an earlier save.
        merged.insert_or_assign(key, value);
    }
    const std::filesystem::path aside = preference_file::moveAside(file_);
    std::string words = salvaged.empty() && fromCopy == 0
                            ? "Your saved game was damaged and nothing of it could be read: the game starts afresh."
                            : "Your saved game was damaged: " + std::to_string(salvaged.size()) +
                                  " saved values were read back from it" +
                                  (fromCopy ? " and " + std::to_string(fromCopy) + " more from its last good copy" : "") +
                                  ".";
    Log::error("preference store " + file_.string() + " is unreadable (" + why + "); moved it to " + aside.string() +
               "; restored " + std::to_string(salvaged.size()) + " values from it and " + std::to_string(fromCopy) +
               " from the last good copy");
    restore(asChange(merged), std::move(words));
    std::string openError;
    int code = SQLITE_OK;
    // Calls open and not tryOpen, so a second failure cannot lead back into recover. It is
    // recorded and left to service.
    if (open(openError, code) == OpenResult::Opened) {
        // No rows are passed, because the merged values already stand at the front of pending_ and
        // reach the view from there.
        rebuildView({});
        flush();
        return;
    }
    close();
    failed(code, openError);
    rebuildView({});
}

// Goes in front because these values are older than any change that waits, and the later change
// must win. The flag is set even for an empty change and stops settle from queueing the good copy
// again when a reopened store is still empty.
void PreferenceStore::restore(Change change, std::string words) {
    restoreQueued_ = true;
    restored_ = std::move(words);
    if (!change.empty()) pending_.push_front({std::move(change), 0});
}

// The view is the saved rows overlaid with the waiting changes in queue order: a row of 5 with
// waiting writes of 7 and then 9 for the same key reads as 9.
void PreferenceStore::rebuildView(const preference_file::Rows& rows) {
    view_.clear();
    for (const auto& [key, value] : rows) view_.emplace(key, value);
    for (const Pending& pending : pending_)
        for (const auto& [key, value] : pending.change) view_.insert_or_assign(key, stored(value));
}

// The statement is finalized first, since sqlite3_close refuses to close a connection that still
// has one. Both pointers become null, so a second call does nothing and a null db_ tells the other
// methods that the store is closed.
void PreferenceStore::close() {
    sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// The pointer leads into view_, so it must not be held across a write or a rebuild. Null means
// there is no such key.
const PreferenceStore::StoredValue* PreferenceStore::find(std::string_view key) const {
    const auto it = view_.find(key);
    return it == view_.end() ? nullptr : &it->second;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(store) { store_.begin(); }
// There is no rollback: leaving the scope, also by an exception, queues whatever was written so
// far.
PreferenceStore::Transaction::~Transaction() { store_.end(); }

void PreferenceStore::begin() { ++transactionDepth_; }

// Only the outermost end queues the change. With two nested transactions the inner one takes the
// depth from 2 to 1 and returns, so the writes of both are saved together or not at all.
void PreferenceStore::end() {
    if (--transactionDepth_ > 0 || open_.empty()) return;
    enqueue(std::exchange(open_, {}));
}

void PreferenceStore::write(std::string_view key, Value value) {
    // Updated before anything is saved, so a read inside a transaction, or while the disk is full,
    // already sees the new value.
    view_.insert_or_assign(std::string(key), stored(value));
    // Writing a key twice in one transaction keeps both writes in order, and the later one wins
    // when they are committed.
    open_.emplace_back(std::string(key), std::move(value));
    if (transactionDepth_ == 0) enqueue(std::exchange(open_, {}));
}

void PreferenceStore::enqueue(Change change) {
    if (inMemoryByDesign_) return;
    // The names are gathered now because the change is moved into the queue below. Only a change
    // that has to wait is logged.
    std::string keys;
    for (const auto& write : change) keys += " " + write.first;
    pending_.push_back({std::move(change), 0});
    flush();
    if (pending_.empty()) return;
    ++waited_;
    // flush has done this already if a commit failed, but it does nothing while the store is
    // closed. Changes that have a number are skipped, so the repeat is harmless.
    keepWaitingChanges();
    Log::info("preference store: a change waits:" + keys);
}

// Stops at the first change that fails, so a later change never reaches the store ahead of an
// earlier one.
void PreferenceStore::flush() {
    while (db_ && !pending_.empty()) {
        if (!commit(pending_.front())) {
            keepWaitingChanges();
            return;
        }
        const int64_t number = pending_.front().number;
        pending_.pop_front();
        if (number > 0) {
            lastTaken_ = number;
            // Forgotten only after the commit. If the game ends between the two, the number stored
            // with the change lets the next start recognise the leftover entry and drop it.
            kept_->forgetUpTo(number);
        }
    }
    // Reached with an open store only when the queue is empty, so this is the end of an outage. A
    // waitingSince_ below 0 means nothing has been failing, and an ordinary save passes without a
    // log line.
    if (db_ && waitingSince_ >= 0) {
        Log::info("preference store: saving works again; " + std::to_string(waited_) +
                  " changes that waited are in the store");
        waited_ = 0;
        waitingSince_ = -1;
        failure_ = systemError_ = 0;
        keepFailed_ = false;
    }
}

// Writes one change in one transaction, so either all of its values are stored or none. On failure
// the cause is recorded through failed and the caller keeps the change.
bool PreferenceStore::commit(const Pending& pending) {
    std::string error;
    // IMMEDIATE takes the write lock right away, so a lock held by another program shows up here,
    // before any row is written.
    int rc = exec(db_, "BEGIN IMMEDIATE", error);
    if (rc == SQLITE_OK) {
        for (const auto& [key, value] : pending.change) {
            // A statement that has been stepped must be reset before it accepts new bindings.
            sqlite3_reset(upsert_);
            sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            preference_file::bindValue(upsert_, 2, value);
            if (sqlite3_step(upsert_) != SQLITE_DONE) {
                error = sqlite3_errmsg(db_);
                rc = sqlite3_extended_errcode(db_);
                break;
            }
        }
        // Also reached after a failed step, so the statement is no longer active when the
        // transaction is committed or rolled back.
        sqlite3_reset(upsert_);
        // Written in the same transaction as the values, so the two cannot disagree. After change
        // 7 is stored, a leftover entry 7 is dropped at the next start and an entry 8 is still
        // taken.
        if (rc == SQLITE_OK && pending.number > 0) {
            const std::string taken = std::string(kTakenSchema) + "; INSERT OR REPLACE INTO pending_taken VALUES (1, " +
                                      std::to_string(pending.number) + ")";
            rc = exec(db_, taken.c_str(), error);
        }
        if (rc == SQLITE_OK) {
            if (beforeCommit_) beforeCommit_();
            rc = exec(db_, "COMMIT", error);
        }
        if (rc != SQLITE_OK) {
            // Read before the rollback, which runs on the same connection and could replace it.
            systemError_ = sqlite3_system_errno(db_);
            // SQLite may have rolled back by itself, in which case ROLLBACK fails. The first error
            // is the one worth reporting, so this one goes unused.
            std::string ignored;
            exec(db_, "ROLLBACK", ignored);
        }
    } else {
        systemError_ = sqlite3_system_errno(db_);
    }
    if (rc != SQLITE_OK) {
        if (systemError_) error += std::string(": ") + std::strerror(systemError_);
        failed(rc, error);
        return false;
    }
    stored_files::committed();
    return true;
}

// Gives each waiting change that still has number 0 a place beside the store. The number it gets
// later tells flush which entries to forget.
void PreferenceStore::keepWaitingChanges() {
    for (Pending& pending : pending_) {
        if (pending.number > 0) continue;
        std::string error;
        pending.number = kept_->keep(pending.change, lastTaken_, error);
        if (pending.number == 0) {
            // Logged once per outage, as flush clears the flag when saving works again. The
            // remaining changes stay at 0 and are tried at the next call.
            if (!std::exchange(keepFailed_, true))
                Log::error("preference store: a change that waits cannot be kept beside the store either (" + error +
                           "); it is lost if the game closes before it is saved");
            return;
        }
        stored_files::committed();
    }
}

// The latest cause always replaces the last one, so notice follows a lock that turns into a full
// disk. The start of the outage is set only by its first failure, which is also the only one
// logged.
void PreferenceStore::failed(int code, const std::string& error) {
    failure_ = code;
    failureText_ = error;
    if (waitingSince_ >= 0) return;
    waitingSince_ = now_;
    // The first failure of a run's start is told by the start's own line.
    if (db_ || !pending_.empty())
        Log::error("preference store: a change waits to be saved (" + error + "); it is kept and retried");
}

void PreferenceStore::service(double realtime) {
    // Set before anything else, because failed stamps the start of an outage with it and notice
    // measures from it.
    now_ = realtime;
    // The message's time starts at the first service call, not at construction, so a slow start
    // does not use it up.
    if (!restored_.empty() && restoredUntil_ < 0) restoredUntil_ = realtime + kRestoredNoticeSeconds;
    // A closed store is retried even with nothing waiting. After an attempt at 10.0 the next one
    // comes no earlier than 10.25.
    if (inMemoryByDesign_ || (db_ && pending_.empty()) || realtime < nextRetry_) return;
    nextRetry_ = realtime + kRetrySeconds;
    if (!db_) {
        tryOpen();
        if (db_) Log::info("preference store " + file_.string() + " opened after all");
    } else {
        flush();
    }
}

std::string PreferenceStore::notice() const {
    // Takes precedence over any saving trouble. If service first runs at 3.0, the message shows
    // until 13.0, and a negative restoredUntil_ means the time has not started yet.
    if (!restored_.empty() && (restoredUntil_ < 0 || now_ < restoredUntil_)) return restored_;
    // An outage that began at 20.0 is first mentioned at 21.5, and not at all if it ends before
    // that.
    if (inMemoryByDesign_ || waitingSince_ < 0 || now_ - waitingSince_ < kNoticeAfterSeconds) return "";
    if (failure_ == kUnusablePath)
        return "Your progress cannot be saved: something else stands where the saved game belongs (" + unusable_ + ").";
    // Asked before the check for a folder that cannot be written, so a full disk is named as such
    // even when SQLite reports that it cannot open a file.
    if (isFull(failure_, systemError_))
        return "Your progress cannot be saved: the device's storage is full. Free some space and it is saved then.";
    if (isLocked(failure_))
        return "Your progress is not saved yet: another program is using the saved game. It is saved as soon as it lets go.";
    if (isNotWritable(failure_, systemError_))
        return "Your progress cannot be saved: the folder of the saved game cannot be written.";
    return "Your progress cannot be saved right now. The game keeps trying.";
}

// Also reads text that is cleanly a whole number. A missing key and a value that cannot be read as
// one both give the default.
int32_t PreferenceStore::getInt(std::string_view key, int32_t defaultValue) const {
    const StoredValue* value = find(key);
    if (!value) return defaultValue;
    return wholeNumber(*value).value_or(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, int32_t value) { write(key, value); }

// Does not convert the other way: a key that holds a number gives the default, not its digits.
std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const StoredValue* value = find(key);
    if (const auto* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
    return std::string(defaultValue);
}

void PreferenceStore::setString(std::string_view key, std::string_view value) { write(key, std::string(value)); }

// True for a value of any kind, so getInt may still return its default for a key that exists.
bool PreferenceStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

// Matches by prefix within the store's folder, to include the files SQLite puts beside it: for a
// store named prefs.db, prefs.db-wal belongs to it, and so does any other name that begins with
// prefs.db.
bool PreferenceStore::ownsFile(const std::filesystem::path& candidate) const {
    if (file_.empty()) return false;
    std::error_code ec;
    // Both sides are made absolute and canonical, so a relative path or a linked folder compares
    // equal to the same place written differently.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(file_, ec).parent_path(), ec);
    const std::filesystem::path target = std::filesystem::weakly_canonical(std::filesystem::absolute(candidate, ec), ec);
    return target.parent_path() == folder && target.filename().string().starts_with(file_.filename().string());
}

std::optional<std::vector<std::pair<std::string, PreferenceStore::StoredValue>>> PreferenceStore::readAll(
    const std::filesystem::path& file, std::string& error) {
    std::optional<std::vector<std::pair<std::string, StoredValue>>> rows;
    // Works from the given file alone and touches no store's view or queue. No result means the
    // file could not be read, which differs from an empty list.
    if (auto read = preference_file::readCopy(file, error)) rows.emplace(read->begin(), read->end());
    return rows;
}

}  // namespace engine
