#pragma once
// A list of live components of one type with O(1) removal, kept in enable order apart from removals
// (the last entry moves into the freed place). Each component keeps its index in the list.
#include <vector>

namespace qv {

template <class T>
class LiveList {
public:
    void Add(T* item, int& index) {
        if (index >= 0) return;
        index = static_cast<int>(_items.size());
        _items.push_back(item);
        _indices.push_back(&index);
    }
    void Remove(int& index) {
        if (index < 0 || index >= static_cast<int>(_items.size())) return;
        const auto last = _items.size() - 1;
        _items[index] = _items[last];
        _indices[index] = _indices[last];
        *_indices[index] = index;
        _items.pop_back();
        _indices.pop_back();
        index = -1;
    }
    const std::vector<T*>& Items() const { return _items; }

private:
    std::vector<T*> _items;
    std::vector<int*> _indices;
};

}  // namespace qv
