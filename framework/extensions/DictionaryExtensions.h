#pragma once
// Adds and removes on maps: SafeAdd keeps an existing value, SafeRemove ignores an absent key.
#include <map>
#include <unordered_map>

namespace Zelmo::DictionaryExtensions {

template <class Map, class K, class V>
    requires requires(Map m, K k, V v) { m.try_emplace(k, v); }
void SafeAdd(Map& dictionary, K&& key, V&& value) {
    dictionary.try_emplace(std::forward<K>(key), std::forward<V>(value));
}

template <class Map, class K>
    requires requires(Map m, K k) { m.erase(k); }
void SafeRemove(Map& dictionary, const K& key) { dictionary.erase(key); }

}  // namespace Zelmo::DictionaryExtensions
