/*
 * Keeps preferences as text in memory and saves them to a SQLite file in batches. The constructor
 * reads the whole table into _values; getters answer from there, and setters change _values at
 * once while queuing the same change in _pending. Save writes the queue in one transaction and
 * empties it only after the commit, so a failed save can be tried again. A full or failing disk is
 * told apart from other errors, because the store can still be used in memory while it cannot
 * write.
 */
#include "engine/preferences/PreferencesStore.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <system_error>

namespace qv {

struct PreferencesStore::Database {
    sqlite3* handle = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;

    // The order matters: sqlite3_close refuses a connection that still has prepared statements.
    // Finalizing a null statement does nothing, so this also works when set-up stopped halfway.
    ~Database() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(remove);
        if (handle) sqlite3_close(handle);
    }
};

namespace {

/// The disk would not take a write: full, or failing. Whatever was under way is rolled back, and a later save
/// may work.
class DiskRefusal : public PreferencesError {
public:
    using PreferencesError::PreferencesError;
};

[[noreturn]] void Throw(sqlite3* db, std::string message) {
    // The low byte is the primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff is 10,
    // SQLITE_IOERR. Unmasked, extended codes would miss the comparison below.
    const int code = db ? sqlite3_extended_errcode(db) & 0xff : SQLITE_NOMEM;
    if (code == SQLITE_FULL || code == SQLITE_IOERR) throw DiskRefusal(std::move(message));
    throw PreferencesError(std::move(message));
}

void Execute(sqlite3* db, const char* sql, const std::filesystem::path& path) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        Throw(db, fmt::format("{}: {} failed: {}", path.string(), sql, text));
    }
}

// The whole text must be a number in range: "12x", " 12", an empty text and, for 32 bits,
// "2147483648" all give nullopt.
template <class I>
std::optional<I> ParseInteger(std::string_view text) {
    I value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

PreferencesStore::PreferencesStore(const std::filesystem::path& folder)
    : _path(folder / kFileName), _db(std::make_unique<Database>()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw PreferencesError(fmt::format("{}: cannot create the folder: {}", folder.string(), error.message()));
    Open();
    if (!TrySetUp()) {
        // A full disk cannot hold the index that WAL readers share beside the file. A connection with the file
        // to itself keeps that index in memory, and reads the save all the same.
        _db = std::make_unique<Database>();
        Open();
        // Must come before TrySetUp: the mode has to be set before the connection first uses WAL.
        Execute(_db->handle, "PRAGMA locking_mode=EXCLUSIVE", _path);
        TrySetUp();  // refused again: the first save tries once more
    }
    ReadAll();
}

void PreferencesStore::Open() {
    if (sqlite3_open_v2(_path.c_str(), &_db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        Fail("open");
    sqlite3_extended_result_codes(_db->handle, 1);
    sqlite3_busy_timeout(_db->handle, 2000);
}

// Can run again on the same connection after a refusal: the table is created only if absent, and a
// statement is prepared only while its pointer is null. Returns false for a disk refusal; other
// errors pass through as exceptions.
bool PreferencesStore::TrySetUp() {
    try {
        Execute(_db->handle, "PRAGMA journal_mode=WAL", _path);
        // In WAL mode, FULL syncs the log at each commit, so that a finished save survives a power
        // cut.
        Execute(_db->handle, "PRAGMA synchronous=FULL", _path);
        Execute(_db->handle, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)", _path);
        if (!_db->upsert &&
            sqlite3_prepare_v2(_db->handle, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)", -1,
                               &_db->upsert, nullptr) != SQLITE_OK)
            Fail("prepare");
        if (!_db->remove &&
            sqlite3_prepare_v2(_db->handle, "DELETE FROM preferences WHERE key = ?1", -1, &_db->remove, nullptr) != SQLITE_OK)
            Fail("prepare");
    } catch (const DiskRefusal& e) {
        _saveFailure = e.what();
        return false;
    }
    _setUp = true;
    return true;
}

void PreferencesStore::ReadAll() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db->handle, "SELECT key, value FROM preferences", -1, &select, nullptr) != SQLITE_OK) {
        // A fresh file on a full disk has no table yet: nothing was saved.
        if (!_setUp) return;
        Fail("prepare");
    }
    int step;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        auto text = [&](int column) {
            // A null column reads as an empty string. The text is fetched before its byte count
            // because sqlite3_column_text may convert the value, and the count must match the
            // converted text.
            auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            return std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(select, column)));
        };
        _values.insert_or_assign(text(0), text(1));
    }
    sqlite3_finalize(select);
    // The loop also ends on an error; only SQLITE_DONE means that the table was read to its end.
    if (step != SQLITE_DONE) Fail("read");
}

PreferencesStore::~PreferencesStore() = default;

void PreferencesStore::Fail(std::string_view action) const {
    sqlite3* db = _db ? _db->handle : nullptr;
    Throw(db, fmt::format("{}: cannot {}: {}", _path.string(), action, db ? sqlite3_errmsg(db) : "out of memory"));
}

bool PreferencesStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

std::optional<std::string> PreferencesStore::GetString(std::string_view key) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::string(fallback) : found->second;
}

// The key must be in _values. The queued delete makes the next Save remove the row too. Asking for
// too narrow a type is enough: 3000000000 stored by SetLong and read by GetInt is dropped.
void PreferencesStore::DropUnreadable(std::string_view key, std::string_view type) const {
    auto found = _values.find(key);
    Log::Warning("{}: key '{}' holds '{}', not {}: it reads as missing", _path.string(), key, found->second, type);
    _values.erase(found);
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t fallback) const {
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    if (auto value = ParseInteger<int32_t>(found->second)) return *value;
    DropUnreadable(key, "a 32-bit integer");
    return fallback;
}

int64_t PreferencesStore::GetLong(std::string_view key, int64_t fallback) const {
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    if (auto value = ParseInteger<int64_t>(found->second)) return *value;
    DropUnreadable(key, "a 64-bit integer");
    return fallback;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
    auto found = _values.find(key);
    if (found == _values.end()) return fallback;
    const std::string& text = found->second;
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which SetFloat refuses to store.
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    DropUnreadable(key, "a number");
    return fallback;
}

// An empty optional means delete. The queue has one entry per key, so the last change wins:
// setting a key twice and then deleting it leaves a single delete to write.
void PreferencesStore::Stage(std::string_view key, std::optional<std::string> value) {
    if (value) {
        _values.insert_or_assign(std::string(key), *value);
    } else if (auto found = _values.find(key); found != _values.end()) {
        _values.erase(found);
    }
    _pending.insert_or_assign(std::string(key), std::move(value));
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) { Stage(key, std::string(value)); }
void PreferencesStore::SetInt(std::string_view key, int32_t value) { Stage(key, std::to_string(value)); }
void PreferencesStore::SetLong(std::string_view key, int64_t value) { Stage(key, std::to_string(value)); }

void PreferencesStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value))
        throw PreferencesError(fmt::format("{}: key '{}': cannot store {}", _path.string(), key, value));
    // Shortest text that reads back as the same float.
    Stage(key, fmt::format("{}", value));
}

void PreferencesStore::DeleteKey(std::string_view key) { Stage(key, std::nullopt); }

// Earlier queued changes can go, because Write empties the table first and then applies what was
// staged after this call.
void PreferencesStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearAll = true;
}

bool PreferencesStore::Save() {
    if (!HasUnsavedChanges()) return true;
    try {
        if (!_setUp && !TrySetUp()) throw DiskRefusal(_saveFailure);
        Write();
    } catch (const PreferencesError& e) {
        SetSaveFailing(true, e.what());
        return false;
    }
    // Emptied before the listeners run, so a change made by a listener stays queued for the next
    // save.
    _pending.clear();
    _clearAll = false;
    SetSaveFailing(false, {});
    return true;
}

void PreferencesStore::Write() {
    sqlite3* db = _db->handle;
    // Takes the write lock at once, so a busy database shows up here, outside the try, while there
    // is nothing to roll back.
    Execute(db, "BEGIN IMMEDIATE", _path);
    try {
        if (_clearAll) Execute(db, "DELETE FROM preferences", _path);
        for (const auto& [key, value] : _pending) {
            sqlite3_stmt* statement = value ? _db->upsert : _db->remove;
            // A statement that has been stepped must be reset before it can be bound again.
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (value) sqlite3_bind_text(statement, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
            if (sqlite3_step(statement) != SQLITE_DONE) Fail(fmt::format("write key '{}'", key));
        }
        Execute(db, "COMMIT", _path);
    } catch (...) {
        sqlite3_reset(_db->upsert);
        sqlite3_reset(_db->remove);
        // The result is ignored: SQLite may already have rolled back by itself on a full disk, and
        // an error thrown here would replace the real one.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    sqlite3_reset(_db->upsert);
    sqlite3_reset(_db->remove);
}

// Listeners hear changes of state only: two failed saves and then a good one give one call with
// true and one with false. The stored reason is refreshed each time.
void PreferencesStore::SetSaveFailing(bool failing, std::string reason) {
    const bool changed = failing != _saveFailing;
    _saveFailing = failing;
    _saveFailure = failing ? std::move(reason) : std::string();
    if (!changed) return;
    const auto listeners = _saveListeners;  // a listener may end the store's other listeners' owners
    for (const auto& [id, listener] : listeners) listener(failing);
}

int PreferencesStore::AddSaveListener(std::function<void(bool failing)> listener) {
    // Ids count up and are not reused, so an old id cannot remove a later listener.
    const int id = _nextListener++;
    _saveListeners.emplace(id, std::move(listener));
    return id;
}

void PreferencesStore::RemoveSaveListener(int id) { _saveListeners.erase(id); }

}  // namespace qv
