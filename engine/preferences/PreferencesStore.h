#pragma once
// The player's preferences: text, integers and floats by key, kept in `preferences.db` of the save folder
// (SQLite, one table `preferences(key TEXT PRIMARY KEY, value TEXT)`).
//
//     qv::PreferencesStore store(saveFolder);
//     store.SetInt("gems", 120);
//     store.SetString("hat", "Acorn");
//     store.Save();                          // both keys land together, or neither does
//     int gems = store.GetInt("gems", 0);
//
// Lifetime: setters and deletes change the store at once for every reader, and reach the disk at the next
// Save(), in one transaction. The database runs in WAL mode with synchronous=FULL, so a kill at any instant
// loses at most the unsaved changes and the save in flight, and never leaves a value half written.
// Changes not saved when the store is destroyed are lost, as after a crash.
// One store a folder: two stores on one file would each keep their own view.
//
// A full disk: the store opens all the same and reads what was saved (a fresh folder reads as empty). A save
// the disk refuses is rolled back whole, so the file keeps the last save; the changes stay pending, and the
// first save after space returns writes them. Save listeners hear when saving starts failing and when it
// works again.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv {

/// The database cannot be opened or written, or a value has another type than asked for.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PreferencesStore {
public:
    static constexpr std::string_view kFileName = "preferences.db";

    /// Opens (creating when missing) the folder's database and reads every value. Throws PreferencesError.
    explicit PreferencesStore(const std::filesystem::path& folder);
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    /// `fallback` when the key is missing. A value that is not a 32-bit integer (damaged, or edited) reads as
    /// missing too: it is logged with a warning and dropped from the store, so that the next save removes it
    /// and a later start reads the key cleanly.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    /// As GetInt, for 64-bit integers.
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    /// As GetInt, for finite numbers.
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int32_t value);
    void SetLong(std::string_view key, int64_t value);
    /// A non-finite value throws: it could not be read back.
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last save in one transaction, and answers whether they reached the disk.
    /// When the disk refuses them (full, or failing) nothing of them is written, they stay pending, and false
    /// is answered; it does not throw.
    bool Save();
    bool HasUnsavedChanges() const { return _clearAll || !_pending.empty(); }
    /// The last save was refused, and none has worked since.
    bool IsSaveFailing() const { return _saveFailing; }
    /// Why the last refused save failed; empty while saving works.
    const std::string& SaveFailure() const { return _saveFailure; }

    /// Called with true when saving starts failing, and with false at the first save that works after that;
    /// not at every save. Returns an id for RemoveSaveListener. A listener may not add or remove listeners.
    int AddSaveListener(std::function<void(bool failing)> listener);
    void RemoveSaveListener(int id);
    const std::filesystem::path& FilePath() const { return _path; }
    size_t KeyCount() const { return _values.size(); }

private:
    struct Database;

    [[noreturn]] void Fail(std::string_view action) const;
    void Stage(std::string_view key, std::optional<std::string> value);
    /// Logs and drops a value that does not read as `type`.
    void DropUnreadable(std::string_view key, std::string_view type) const;
    void Open();
    /// Journal mode, table and statements; false when the disk refuses them (they are tried again at the next
    /// save), throws PreferencesError for any other failure.
    bool TrySetUp();
    void ReadAll();
    void Write();
    void SetSaveFailing(bool failing, std::string reason);

    std::filesystem::path _path;
    std::unique_ptr<Database> _db;
    // Mutable: a read drops a value that does not read as its type, as if it had never been saved.
    mutable std::map<std::string, std::string, std::less<>> _values;
    // Changes since the last save: a value to write, or empty to delete. _clearAll empties the table first.
    mutable std::map<std::string, std::optional<std::string>, std::less<>> _pending;
    bool _clearAll = false;
    bool _setUp = false;
    bool _saveFailing = false;
    std::string _saveFailure;
    std::map<int, std::function<void(bool)>> _saveListeners;
    int _nextListener = 1;
};

}  // namespace qv
