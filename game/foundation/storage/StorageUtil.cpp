#include "game/foundation/storage/StorageUtil.h"

#include "engine/core/Log.h"

namespace Game {

void StorageUtil::SaveText(const std::string& text, std::string_view key) {
    _store.SetString(key, text);
    if (_transactions == 0) Commit(key);
}

void StorageUtil::Commit(std::string_view what) {
    try {
        _store.Save();
    } catch (const qv::PreferencesError& e) {
        // The store keeps the change pending, so the next save that succeeds commits it: nothing is lost.
        qv::Log::Error("Can't save \"{}\": {}", what, e.what());
    }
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
