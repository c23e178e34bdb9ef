#pragma once
// A resettable walk over a range, and the two ways the game steps one: to the end, or round and round
// (the sound player cycles through its sources this way).
//
//     Zelmo::Enumerator sources(_sources);
//     AudioSource* next = Zelmo::EnumeratorExt::GetNextValueLooped(sources);
//
// The enumerator refers to the range; the range must outlive it and keep its size while it is walked.
#include <iterator>
#include <type_traits>

namespace Zelmo {

template <class Range>
class Enumerator {
public:
    using Value = std::remove_cvref_t<decltype(*std::begin(std::declval<Range&>()))>;

    explicit Enumerator(Range& range) : _range(&range) {}
    /// Steps to the next element; false at the end.
    bool MoveNext() {
        _index = _started ? _index + 1 : 0;
        _started = true;
        return _index < static_cast<size_t>(std::size(*_range));
    }
    void Reset() {
        _started = false;
        _index = 0;
    }
    /// The current element; the default before the first step and after the end.
    Value Current() const {
        if (!_started || _index >= static_cast<size_t>(std::size(*_range))) return Value{};
        return *(std::begin(*_range) + static_cast<std::ptrdiff_t>(_index));
    }

private:
    Range* _range;
    size_t _index = 0;
    bool _started = false;
};

namespace EnumeratorExt {

/// Advances; the new element, or the default at the end.
template <class Range>
auto GetNextValue(Enumerator<Range>& enumerator) {
    return enumerator.MoveNext() ? enumerator.Current() : typename Enumerator<Range>::Value{};
}

/// Advances; at the end it resets and advances once more.
template <class Range>
auto GetNextValueLooped(Enumerator<Range>& enumerator) {
    if (!enumerator.MoveNext()) {
        enumerator.Reset();
        enumerator.MoveNext();
    }
    return enumerator.Current();
}

}  // namespace EnumeratorExt
}  // namespace Zelmo
