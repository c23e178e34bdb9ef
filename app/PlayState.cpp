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
    json["squad"] = squad ? List(*squad) : Json();
    json["popup"] = OrNull(popup);
    json["buttons"] = List(buttons);
    json["texts"] = List(texts);
    json["avatars"] = avatars ? List(*avatars) : Json();
    return json;
}

}  // namespace qv
