#pragma once
// An authored keyframe curve: Hermite segments between keys with in and out slopes.
//
//     Zelmo::AnimationCurve pop({{0, 0, 0, 4}, {0.6f, 1.15f}, {1, 1}});
//     float s = pop.Evaluate(0.3f);
//
// Outside the keys the curve holds the first or last value. An empty curve evaluates to 0 and is the
// "no curve" of the value tweens. Keys are sorted by time on construction (stably, so equal times keep their
// authored order, which makes a step).
#include "engine/serialization/Record.h"

#include <algorithm>
#include <vector>

namespace Zelmo {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key, value per second
    float outTangent = 0;  // slope leaving the key
    QV_FIELDS(Keyframe, time, value, inTangent, outTangent);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    bool Empty() const { return _keys.empty(); }
    const std::vector<Keyframe>& Keys() const { return _keys; }
    QV_FIELDS(AnimationCurve, _keys);
    void Check(qv::RecordReader& reader) const {
        bool ascending = std::is_sorted(_keys.begin(), _keys.end(),
                                        [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        reader.Require(ascending, "_keys", "must ascend by time");
    }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Zelmo
