#pragma once
// Look-ups by type in authored lists, shared by the settings that key a list by an enumeration: a type
// listed twice is an error when the file is read, a missing one when it is asked for.
#include "engine/serialization/Record.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::detail {

/// Fails the read, naming `list[i].field`, when two entries share a key.
template <class Item, class Key>
void RequireUniqueKeys(qv::RecordReader& reader, const std::vector<Item>& items, std::string_view list, std::string_view field,
                       Key (*key)(const Item&)) {
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (key(items[i]) == key(items[j]))
                reader.Require(false, std::string(list) + "[" + std::to_string(i) + "]." + std::string(field),
                               "is listed twice (first at [" + std::to_string(j) + "])");
}

/// The entry whose key is `wanted`; throws std::out_of_range naming the settings and the key's name.
template <class Item, class Key>
const Item& FindByKey(const std::vector<Item>& items, Key wanted, Key (*key)(const Item&), std::string_view settings) {
    for (const Item& item : items)
        if (key(item) == wanted) return item;
    throw std::out_of_range(std::string(settings) + ": no entry for " + std::string(qv::EnumName(wanted)));
}

}  // namespace Game::detail
