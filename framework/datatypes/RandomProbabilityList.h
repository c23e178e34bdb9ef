#pragma once
// A list of values with weights, drawn by the shared generator in proportion to their weights.
//
//     Zelmo::RandomProbabilityList<MonsterType> list;
//     list.Add(MonsterType::A, 1);
//     list.Add(MonsterType::B, 3);        // three times as likely
//     MonsterType t = list.GetRandomValue();
//
// Weights are non-negative and need not add up to 1; a weight of 0 is never drawn.
#include "engine/math/Random.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Zelmo {

template <class T>
class RandomProbabilityList {
public:
    struct ListItem {
        T value;
        float probability;            // this item's weight
        float cumulativeProbability;  // the weights of this item and all before it
    };

    /// The sum of all weights; 0 when empty.
    float CumulativeProbability = 0;

    void Add(T value, float probability) {
        CumulativeProbability += probability;
        _values.push_back(ListItem{std::move(value), probability, CumulativeProbability});
    }

    void Clear() {
        _values.clear();
        CumulativeProbability = 0;
    }

    /// The first item whose cumulative weight is above `probability`, else the last. Throws when empty.
    const T& GetValue(float probability) const {
        if (_values.empty()) throw std::out_of_range("[RandomProbabilityList] GetValue on an empty list");
        for (const auto& item : _values)
            if (item.cumulativeProbability > probability) return item.value;
        return _values.back().value;
    }

    /// A draw in [0, CumulativeProbability] from the shared generator.
    const T& GetRandomValue() const { return GetValue(qv::SharedRandom().Range(0.0f, CumulativeProbability)); }
    /// Re-seeds the shared generator with `seed`, then draws.
    const T& GetRandomValue(int seed) const {
        qv::SharedRandom().Seed(static_cast<uint64_t>(static_cast<int64_t>(seed)));
        return GetRandomValue();
    }

    /// Every item equal to `value` gets the new weight; the cumulative weights are then recalculated.
    void SetProbability(const T& value, int probability) {
        for (auto& item : _values)
            if (item.value == value) item.probability = static_cast<float>(probability);
        RecalculateCumulativeProbability();
    }

    void RecalculateCumulativeProbability() {
        float sum = 0;
        for (auto& item : _values) {
            sum += item.probability;
            item.cumulativeProbability = sum;
        }
        CumulativeProbability = sum;
    }

    /// The weight of the first item equal to `value`; throws when there is none.
    float GetProbability(const T& value) const {
        for (const auto& item : _values)
            if (item.value == value) return item.probability;
        throw std::out_of_range("[RandomProbabilityList] GetProbability: the value is not in the list");
    }

    /// The value of item i; throws when i is out of range.
    const T& operator[](size_t i) const {
        if (i >= _values.size())
            throw std::out_of_range("[RandomProbabilityList] index " + std::to_string(i) + " of " +
                                    std::to_string(_values.size()));
        return _values[i].value;
    }
    size_t Count() const { return _values.size(); }
    const std::vector<ListItem>& Items() const { return _values; }

private:
    std::vector<ListItem> _values;
};

}  // namespace Zelmo
