#pragma once
// Saves a model as one JSON text under a key of the preferences store, and reads it back.
//
//     Game::StorageUtil storage(preferences);
//     storage.SaveData(playerState, "PlayerState");              // written and committed at once
//     std::unique_ptr<PlayerStateData> saved = storage.LoadData<PlayerStateData>("PlayerState");
//     if (saved) live.CopyFrom(saved.get());                     // nothing: absent, empty or unreadable
//
// A model M takes part by two members: `qv::Json ToSaveJson() const`, which lists its saved members in
// their fixed order, and `static std::unique_ptr<M> FromSaveJson(const qv::Json&)`, which throws
// qv::RecordError naming the member when the text does not fit.
//
// Durability: each SaveData commits that key in one transaction of its own, so a kill at any instant leaves
// the old text or the new one. A disk that refuses the commit (full) is logged with a warning as saving
// starts failing; the change stays pending and goes with the next save that succeeds, and the store's save
// listeners tell the player. Other keys are never touched. An unreadable text is reported with a warning,
// "Can't load T from key \"KEY\": reason", and stays in the store until its owner saves again; owners save a
// fresh model at once so that the key is valid again.
//
// Lifetime: holds the store by reference; the store must outlive it. Main thread only.
#include "engine/preferences/PreferencesStore.h"
#include "engine/serialization/Json.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game {

enum class LoadOutcome { Absent, Loaded, Unreadable };

class StorageUtil {
public:
    explicit StorageUtil(qv::PreferencesStore& store) : _store(store) {}

    template <class M>
    void SaveData(const M& data, std::string_view key) {
        SaveText(data.ToSaveJson().Dump(), key);
    }

    /// Writes the model's text without committing it: the next save of any key commits both in one
    /// transaction, so two changes that belong together (a reward and the record that it was paid) survive a
    /// kill together or not at all.
    template <class M>
    void StageData(const M& data, std::string_view key) {
        _store.SetString(key, data.ToSaveJson().Dump());
    }

    /// A new model read from `key`, or null when the key is absent, empty or unreadable (then logged).
    template <class M>
    std::unique_ptr<M> LoadData(std::string_view key, LoadOutcome* outcome = nullptr) {
        std::unique_ptr<M> loaded;
        LoadOutcome result = LoadOutcome::Absent;
        if (auto json = ParseStored(key, result)) {
            try {
                loaded = M::FromSaveJson(*json);
                result = LoadOutcome::Loaded;
            } catch (const std::exception& e) {
                ReportUnreadable(key, e.what());
                result = LoadOutcome::Unreadable;
            }
        }
        if (outcome) *outcome = result;
        return loaded;
    }

    qv::PreferencesStore& Store() { return _store; }

    /// While one lives, saves through this storage (and whatever else is staged in the store) wait, and the
    /// last one to end commits them in one transaction: several models granted together land whole or not
    /// at all.
    ///
    ///     { StorageUtil::Transaction grant(storage); player.IncreaseGemsCount(...); skins.SaveState(); }
    class Transaction {
    public:
        explicit Transaction(StorageUtil& storage) : _storage(storage) { ++_storage._transactions; }
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        StorageUtil& _storage;
    };
    bool InTransaction() const { return _transactions > 0; }

private:
    /// Commits what is staged; a refused commit stays pending.
    void Commit(std::string_view what);
    int _transactions = 0;
    void SaveText(const std::string& text, std::string_view key);
    /// The parsed text under `key`; empty with `outcome` Absent or Unreadable otherwise.
    std::unique_ptr<qv::Json> ParseStored(std::string_view key, LoadOutcome& outcome);
    static void ReportUnreadable(std::string_view key, std::string_view reason);

    qv::PreferencesStore& _store;
};

}  // namespace Game
