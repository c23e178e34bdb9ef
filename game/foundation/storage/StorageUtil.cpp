#include "game/foundation/storage/StorageUtil.h"

#include "engine/core/Log.h"

namespace Game {

void StorageUtil::SaveText(const std::string& text, std::string_view key) {
    // The store holds this very text and nothing waits to be written: a commit would write nothing new, and
    // each costs a flush to the phone's storage (each mission saves the board as a level ends).
    if (_transactions == 0 && !_store.HasUnsavedChanges() && _store.GetString(key) == text) return;
    _store.SetString(key, text);
    if (_transactions == 0) Commit(key);
}

void StorageUtil::Commit(std::string_view what) {
    // A refused save (a full disk) is no fault of the game: the store keeps the change pending for the next
    // save that works, and tells its listeners, which tell the player. Logged once, as saving starts failing.
    const bool wasFailing = _store.IsSaveFailing();
    if (!_store.Save() && !wasFailing) qv::Log::Warning("Can't save \"{}\": {}", what, _store.SaveFailure());
}

StorageUtil::Transaction::~Transaction() {
    if (--_storage._transactions == 0) _storage.Commit("a grant of several models");
}

std::unique_ptr<qv::Json> StorageUtil::ParseStored(std::string_view key, LoadOutcome& outcome) {
    outcome = LoadOutcome::Absent;
    std::optional<std::string> text = _store.GetString(key);
    if (!text || text->empty()) return nullptr;
    try {
        return std::make_unique<qv::Json>(qv::Json::Parse(*text));
    } catch (const std::exception& e) {
        ReportUnreadable(key, e.what());
        outcome = LoadOutcome::Unreadable;
        return nullptr;
    }
}

void StorageUtil::ReportUnreadable(std::string_view key, std::string_view reason) {
    qv::Log::Warning("Can't load T from key \"{}\": {}", key, reason);
}

}  // namespace Game
