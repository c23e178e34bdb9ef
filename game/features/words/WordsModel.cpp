/*
 * Carries the word's progress between sessions as one JSON object and moves it on to the next
 * word. The date lives in two forms: Save turns CurrentDate into text before writing, and Load
 * turns the text back into CurrentDate after reading, so code that changes the date sets
 * CurrentDate and not the text.
 */
#include "game/features/words/WordsModel.h"

#include "game/foundation/core/App.h"
#include "game/foundation/storage/SaveJson.h"
#include "game/foundation/utilities/DateTimeUtil.h"

#include <utility>

namespace Game {

namespace {

// These names are the save format. Renaming one means the value in existing saves is no longer
// found.
constexpr std::string_view kWordIndex = "CurrentWordIndex";
constexpr std::string_view kLetterIndex = "CurrentLetterIndex";
constexpr std::string_view kCompleted = "IsWordCompleted";
constexpr std::string_view kPrizeTaken = "IsPrizeTaken";
constexpr std::string_view kRemaining = "RemainingSeconds";
constexpr std::string_view kDate = "CurrentDateString";

}  // namespace

qv::Json WordsModelData::ToSaveJson() const {
    qv::Json::ObjectType members;
    members.emplace_back(std::string(kWordIndex), CurrentWordIndex);
    members.emplace_back(std::string(kLetterIndex), CurrentLetterIndex);
    members.emplace_back(std::string(kCompleted), IsWordCompleted);
    members.emplace_back(std::string(kPrizeTaken), IsPrizeTaken);
    members.emplace_back(std::string(kRemaining), RemainingSeconds);
    members.emplace_back(std::string(kDate), CurrentDateString);
    return qv::Json(std::move(members));
}

std::unique_ptr<WordsModelData> WordsModelData::FromSaveJson(const qv::Json& json) {
    const qv::Json& object = SaveJson::RequireObject(json, "WordsModel");
    auto data = std::make_unique<WordsModelData>();
    SaveJson::Read(object, kWordIndex, data->CurrentWordIndex);
    SaveJson::Read(object, kLetterIndex, data->CurrentLetterIndex);
    SaveJson::Read(object, kCompleted, data->IsWordCompleted);
    SaveJson::Read(object, kPrizeTaken, data->IsPrizeTaken);
    SaveJson::Read(object, kRemaining, data->RemainingSeconds);
    SaveJson::Read(object, kDate, data->CurrentDateString);
    return data;
}

void WordsModel::Load() {
    LoadOutcome outcome = LoadOutcome::Absent;
    std::unique_ptr<WordsModelData> stored = _storage.LoadData<WordsModelData>(kKey, &outcome);
    // An unreadable text gives way to the fresh model at once, so the key reads cleanly from the next start.
    if (outcome == LoadOutcome::Unreadable) Save();
    // With nothing usable stored, the model keeps the values it was created with.
    if (!stored) return;
    // Replaces the saved data only; the storage and the environment remain the model's own.
    static_cast<WordsModelData&>(*this) = *stored;
    // An edited save cannot put the next letter before the word's start.
    if (CurrentLetterIndex < 0) CurrentLetterIndex = 0;
    // An empty text means no date was stored, and gives a default date instead of being parsed.
    CurrentDate = CurrentDateString.empty() ? Zelmo::DateTime{} : DateTimeUtil::ToDateTime(CurrentDateString, _environment.clock);
}

void WordsModel::Save() {
    if (!App::IsProgressAvailable()) return;
    CurrentDateString = DateTimeUtil::ToBinaryString(CurrentDate);
    _storage.SaveData(static_cast<const WordsModelData&>(*this), kKey);
}

// The word index just counts up and is not held to any list's length here. The date and the
// remaining seconds stay as they were, so starting the new word's time is up to the caller.
void WordsModel::SetNextWord() {
    ++CurrentWordIndex;
    CurrentLetterIndex = 0;
    IsWordCompleted = false;
    IsPrizeTaken = false;
    Save();
}

}  // namespace Game
