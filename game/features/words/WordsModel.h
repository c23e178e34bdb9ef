#pragma once
// The daily word's saved state, one JSON text under "WordsModel": {"CurrentWordIndex":2,"CurrentLetterIndex":1,
// "IsWordCompleted":false,"IsPrizeTaken":false,"RemainingSeconds":50400,"CurrentDateString":"5249..."}.
//
//     WordsModel model(storage, env);     // before the first word: index -1, no start date
//     model.Load();                        // once, when saved progress is in use
//     model.CurrentDate = midnight;        // the timer starts each word
//     model.SetNextWord();                 // the next word, no letters; saved
//
// The start of the word is an instant (UTC): the local midnight of the day it began. The zero date means no
// word has started yet.
//
// Lifetime: one instance for the run of the game, bound by the words feature.
#include "engine/serialization/Json.h"
#include "framework/extensions/DateTime.h"
#include "engine/core/GameEnvironment.h"
#include "game/foundation/storage/StorageUtil.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

/// The saved fields, in their saved order.
struct WordsModelData {
    int32_t CurrentWordIndex = -1;
    int32_t CurrentLetterIndex = 0;
    bool IsWordCompleted = false;
    bool IsPrizeTaken = false;
    int32_t RemainingSeconds = 0;
    std::string CurrentDateString;

    qv::Json ToSaveJson() const;
    static std::unique_ptr<WordsModelData> FromSaveJson(const qv::Json& json);
};

class WordsModel : public WordsModelData {
public:
    static constexpr const char* kKey = "WordsModel";

    WordsModel(StorageUtil& storage, qv::GameEnvironment& environment) : _storage(storage), _environment(environment) {}

    /// Reads the saved text; none or an unreadable one changes nothing. A start date that does not read is
    /// logged and taken as now.
    void Load();
    /// Writes the whole model and commits it, only when saved progress is in use.
    void Save();
    /// The next word of the list with no letter, not completed, prize not taken; saved.
    void SetNextWord();

    /// The start of the current word; zero before the first.
    Zelmo::DateTime CurrentDate;

private:
    StorageUtil& _storage;
    qv::GameEnvironment& _environment;
};

}  // namespace Game
