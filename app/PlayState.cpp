/*
 * Writes a PlayState as one JSON object. A core group of keys is always present, with null for an
 * optional that is empty, while the others are added only under a condition, so a reader must
 * allow for missing keys.
 */
#include "app/PlayState.h"

namespace qv {
namespace {

template <class T>
Json OrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

Json List(const std::vector<std::string>& items) {
    Json::ArrayType array;
    for (const auto& item : items) array.emplace_back(item);
    return Json(std::move(array));
}

}  // namespace

Json PlayState::ToJson() const {
    Json json = Json::Object();
    json["level"] = OrNull(level);
    json["levelType"] = OrNull(levelType);
    json["levelState"] = OrNull(levelState);
    json["gems"] = OrNull(gems);
    // An unknown squad is null, while a squad known to be empty is an empty array.
    json["squad"] = squad ? List(*squad) : Json();
    json["popup"] = OrNull(popup);
    json["buttons"] = List(buttons);
    json["texts"] = List(texts);
    json["hat"] = OrNull(hat);
    // What only some level types have is reported only where it is.
    if (duel) json["duel"] = *duel;
    if (companionSize) json["companionSize"] = *companionSize;
    if (companionGrowth) json["companionGrowth"] = *companionGrowth;
    if (avatars) json["avatars"] = List(*avatars);
    // Developer keys land at the top level beside the rest, so they must not reuse another key's
    // name.
    for (const auto& [key, value] : developer) json[key] = value;
    if (BadgesUnlocked) json["BadgesUnlocked"] = *BadgesUnlocked;
    // The daily word is reported wherever the game has it, null until its first word begins.
    if (wordLetters) {
        // The letter count alone decides: with wordLetters 0 and no word, the output holds "word"
        // as null and "wordLetters" as 0.
        json["word"] = OrNull(word);
        json["wordLetters"] = *wordLetters;
    }
    if (!saved.empty()) json["saved"] = List(saved);
    if (tournament) json["tournament"] = *tournament;
    if (tournamentPlace) json["tournamentPlace"] = *tournamentPlace;
    if (tournamentStars) json["tournamentStars"] = *tournamentStars;
    if (tournamentBots) json["tournamentBots"] = *tournamentBots;
    if (dailyGiftsChain) json["dailyGiftsChain"] = *dailyGiftsChain;
    if (powerLevel) json["powerLevel"] = *powerLevel;
    if (hatsOwned) json["hatsOwned"] = *hatsOwned;
    if (hatsOnSale) json["hatsOnSale"] = *hatsOnSale;
    if (shopPage) json["shopPage"] = *shopPage;
    return json;
}

}  // namespace qv
