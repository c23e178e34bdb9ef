/*
 * Checks the helpers for lists, arrays, enums, maps, sets and enumerators, mostly at their edges:
 * empty or missing containers, indexes out of range, values that are absent and seeds that must
 * repeat. A null pointer plays the missing list, and a default span the missing array. The tests
 * share no state beyond the enums declared at the top, except that one adds a log sink and has to
 * remove it again.
 */
#include "engine/core/Log.h"
#include "framework/extensions/ArrayExtension.h"
#include "framework/extensions/DictionaryExtensions.h"
#include "framework/extensions/EnumExtensions.h"
#include "framework/extensions/EnumeratorExt.h"
#include "framework/extensions/HashSetExtensions.h"
#include "framework/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Zelmo;

namespace {

enum class Size3 : int32_t { Small = 0, Medium = 1, Large = 2 };
// The negative value is there for the ordering test, where it sorts after the positive ones.
enum class Signed : int8_t { Minus = -1, Zero = 0, Ten = 10 };
// 200 does not fit a signed byte. Read as signed it would become -56, so this enum shows that the
// underlying type is respected.
enum class Bytes : uint8_t { A = 1, B = 200 };

TEST(ListExtensions, LoopedAccessIsATrueModulus) {
    std::vector<int> list{10, 11, 12};
    struct Case {
        int64_t index;
        int expected;
    } cases[] = {{-3, 10}, {-4, 12}, {-1, 12}, {7, 11}, {0, 10}, {3, 10}, {-300000000001, 12}};
    // The % of C++ keeps the sign of the dividend, so -4 % 3 is -1 and needs 3 added to give index
    // 2, value 12. The last case lies outside the 32-bit range: 300000000000 is a multiple of 3,
    // so the index again leaves -1 and gives 12.
    for (auto c : cases) {
        EXPECT_EQ(ListExtensions::GetLooped(list, c.index), c.expected) << c.index;
        EXPECT_EQ(ArrayExtension::GetLooped(std::span<const int>(list), c.index), c.expected) << c.index;
    }
    // An empty list has no length to divide by, so the result is a default value, not an
    // exception.
    EXPECT_EQ(ListExtensions::GetLooped(std::vector<int>{}, 5), 0);
    EXPECT_EQ(ListExtensions::GetLooped(std::vector<int>{4}, -9), 4);
}

TEST(ListExtensions, SafeAccessAndMissingLists) {
    std::vector<std::string> list{"a", "b"};
    const std::vector<std::string>* missing = nullptr;
    EXPECT_TRUE(ListExtensions::ContainsIndex(list, 1));
    EXPECT_FALSE(ListExtensions::ContainsIndex(list, 2));
    EXPECT_FALSE(ListExtensions::ContainsIndex(missing, 0));
    EXPECT_EQ(ListExtensions::GetLastIndex(missing), -1);
    EXPECT_EQ(ListExtensions::GetLastIndex(list), 1);
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(missing));
    EXPECT_EQ(ListExtensions::SafeGet(list, -1, std::string("?")), "?");
    EXPECT_EQ(ListExtensions::SafeGet(missing, 0, std::string("?")), "?");
    // Index 9 is pulled back to the last index, 1. An empty list has no index to clamp to, so the
    // plain form throws while the safe form returns the fallback.
    EXPECT_EQ(ListExtensions::GetClamped(list, 9), "b");
    EXPECT_EQ(ListExtensions::SafeGetClamped(missing, 9, std::string("?")), "?");
    EXPECT_THROW(ListExtensions::GetClamped(std::vector<int>{}, 0), std::out_of_range);
    EXPECT_THROW(ListExtensions::GetRandom(std::vector<int>{}, 3), std::out_of_range);
    // Index 2 equals the size, the first index that is out of range.
    EXPECT_THROW(ListExtensions::Extract(list, 2), std::out_of_range);
    EXPECT_EQ(ListExtensions::SafeGetRandom(missing, std::string("?"), 1), "?");
}

TEST(ListExtensions, EditingOperations) {
    std::vector<int> list{1, 2, 3};
    ListExtensions::AddFirst(list, 0);
    EXPECT_EQ(list, (std::vector<int>{0, 1, 2, 3}));
    // The list shrinks step by step: Pop takes 3, Shift takes 0, Extract takes 1, and SafeRemove
    // takes the 2 that is left. The second SafeRemove finds nothing and says so, and Pop and Shift
    // on the now empty list return 0 instead of failing.
    EXPECT_EQ(ListExtensions::Pop(list), 3);
    EXPECT_EQ(ListExtensions::Shift(list), 0);
    EXPECT_EQ(ListExtensions::Extract(list, 0), 1);
    EXPECT_TRUE(ListExtensions::SafeRemove(list, 2));
    EXPECT_FALSE(ListExtensions::SafeRemove(list, 2));
    EXPECT_EQ(ListExtensions::Pop(list), 0);
    EXPECT_EQ(ListExtensions::Shift(list), 0);
    EXPECT_EQ(ListExtensions::ElementsToString(std::vector<int>{1, 2}), "List<int> : 1, 2");
    // The span views a temporary vector. That works only because the temporary lives until the end
    // of the full expression, so the span must not be kept.
    EXPECT_EQ(ArrayExtension::ElementsToString(std::span<const int>(std::vector<int>{3})), "int[] : 3");
}

// Logs its id when disposed and, if it has an owner, empties the owner's list from within the
// call. The log pointer must be set, while the owner may be null. The list holds plain pointers,
// so clearing it destroys no object.
struct Disposable {
    std::vector<Disposable*>* owner;
    std::vector<int>* log;
    int id;
    void Dispose() {
        log->push_back(id);
        if (owner) owner->clear();  // a dispose that changes the list
    }
};

TEST(ListExtensions, SafeDisposeAndClearSurvivesAListChangedByADispose) {
    std::vector<int> log;
    std::vector<Disposable*> list;
    Disposable a{&list, &log, 1}, b{&list, &log, 2};
    list = {&a, &b};
    // The first Dispose already empties the list. A loop straight over it would lose the second
    // entry, so an id of 2 in the log proves that both were reached.
    ListExtensions::SafeDisposeAndClear(list);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.empty());
}

TEST(ListExtensions, SeededPicksAndShufflesRepeat) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int first = ListExtensions::GetRandom(list, 5);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ListExtensions::GetRandom(list, 5), first);
    std::span<const int> array(list);
    // Seed 0 counts as a seed like any other and must also give the same pick on each call.
    int arrayFirst = ArrayExtension::GetRandom(array, 0);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ArrayExtension::GetRandom(array, 0), arrayFirst);

    std::vector<int> a = list, b = list;
    ListExtensions::Shuffle(a, 42);
    ListExtensions::Shuffle(b, 42);
    EXPECT_EQ(a, b);
    // Holds because seed 42 does not happen to leave this list in its old order. A different
    // shuffle algorithm could need another seed here.
    EXPECT_NE(a, list);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), list.begin()));
    std::vector<int> one{7};
    EXPECT_EQ(ListExtensions::Shuffle(one, 3), std::vector<int>{7});
}

TEST(ArrayExtension, NewArraysAndTheirErrors) {
    std::vector<int> two{1, 2};
    std::span<const int> array(two);
    EXPECT_EQ(ArrayExtension::Append(array, 3), (std::vector<int>{1, 2, 3}));
    // The new slot gets a default value, 0 for int. An index equal to the length is still allowed
    // and puts the slot at the end; index 3 below is the first one refused.
    EXPECT_EQ(ArrayExtension::InsertAt(array, 2), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(ArrayExtension::InsertAt(array, 0), (std::vector<int>{0, 1, 2}));
    std::vector<std::string> errors;
    // The sink keeps a reference to the local errors vector, so it has to be removed before that
    // vector goes out of scope.
    int sink = qv::Log::AddSink([&](qv::LogLevel level, std::string_view m) {
        if (level == qv::LogLevel::Error) errors.emplace_back(m);
    });
    EXPECT_EQ(ArrayExtension::InsertAt(array, 3), two);
    EXPECT_EQ(ArrayExtension::InsertAt(array, -1), two);
    qv::Log::RemoveSink(sink);
    EXPECT_EQ(errors, (std::vector<std::string>{"Index exceeds array length. Array is not modified",
                                                "Index is less than zero. Array is not modified"}));
    EXPECT_EQ(ArrayExtension::Concat(array, array), (std::vector<int>{1, 2, 1, 2}));
    // A default span has a null data pointer and is refused as a missing array.
    EXPECT_THROW(ArrayExtension::Concat(std::span<const int>(), array), std::invalid_argument);
    EXPECT_EQ(ArrayExtension::FindLastIndex(array, [](int v) { return v > 0; }), 1);
    EXPECT_EQ(ArrayExtension::FindLastIndex(array, [](int v) { return v > 5; }), -1);
    std::vector<int> target{0, 0, 0};
    ArrayExtension::CopyFrom(std::span<int>(target), array);
    // Only as many elements as the source has are overwritten, so the third keeps its 0.
    EXPECT_EQ(target, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(ArrayExtension::SafeGetRandom(std::span<const int>(target).subspan(2), 9), 0);
}

TEST(EnumExtensions, StepsWrapAndOrderNegativesLast) {
    EXPECT_EQ(EnumExtensions::NextEnum(Size3::Large), Size3::Small);
    EXPECT_EQ(EnumExtensions::PrevEnum(Size3::Small), Size3::Large);
    EXPECT_EQ(EnumExtensions::NextEnum(Size3::Small), Size3::Medium);
    // 9 is not a declared value. A not-found index of -1 would suit the forward step, since -1 + 1
    // = 0, but one step back gives -2, which wraps to Medium and not to the expected Large.
    EXPECT_EQ(EnumExtensions::NextEnum(static_cast<Size3>(9)), Size3::Small);
    EXPECT_EQ(EnumExtensions::PrevEnum(static_cast<Size3>(9)), Size3::Large);
    // The order is that of the unsigned bit patterns: as a byte -1 is 255, so it follows 0 and 10.
    EXPECT_EQ(EnumExtensions::GetEnumList<Signed>(), (std::vector<Signed>{Signed::Zero, Signed::Ten, Signed::Minus}));
    EXPECT_EQ(EnumExtensions::GetEnumList<Bytes>(), (std::vector<Bytes>{Bytes::A, Bytes::B}));
}

TEST(SetAndDictionaryExtensions, SafeAddKeepsAndSafeRemoveIgnores) {
    std::map<std::string, int> map{{"a", 1}};
    // The key exists, so its value stays 1 and the 2 is dropped.
    DictionaryExtensions::SafeAdd(map, std::string("a"), 2);
    DictionaryExtensions::SafeAdd(map, std::string("b"), 3);
    DictionaryExtensions::SafeRemove(map, std::string("z"));
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
    std::unordered_set<int> set{1};
    HashSetExtensions::SafeAdd(set, 1);
    HashSetExtensions::SafeRemove(set, 2);
    HashSetExtensions::SafeRemove(set, 1);
    EXPECT_TRUE(set.empty());
}

TEST(EnumeratorExt, StepsToTheEndOrLoops) {
    std::vector<int> v{1, 2};
    Enumerator e(v);
    EXPECT_EQ(EnumeratorExt::GetNextValue(e), 1);
    EXPECT_EQ(EnumeratorExt::GetNextValue(e), 2);
    // Past the end the result is a default 0, which a caller cannot tell from a stored 0.
    EXPECT_EQ(EnumeratorExt::GetNextValue(e), 0);
    // A fresh enumerator is needed, since the first one has already run to its end.
    Enumerator loop(v);
    std::vector<int> got;
    for (int k = 0; k < 5; ++k) got.push_back(EnumeratorExt::GetNextValueLooped(loop));
    EXPECT_EQ(got, (std::vector<int>{1, 2, 1, 2, 1}));
}

}  // namespace
