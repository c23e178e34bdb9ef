#pragma once
// An authored colour gradient over 0..1: keys of a time and an RGBA colour (each channel 0..1), blended
// linearly; before the first key and after the last the end colours hold. No keys evaluate to white.
//
//     "Gradient": {"Keys": [{"Time": 0, "Color": [0.9, 0.2, 0.2, 1]}, {"Time": 1, "Color": [0.3, 0.9, 0.3, 1]}]}
#include "engine/math/Math.h"
#include "engine/serialization/Record.h"

#include <string>
#include <vector>

namespace Game {

struct ColorGradientKey {
    float Time = 0;
    qv::Vec4 Color{1};
    QV_FIELDS(ColorGradientKey, Time, Color);
};

struct ColorGradientData {
    std::vector<ColorGradientKey> Keys;
    QV_FIELDS(ColorGradientData, Keys);

    qv::Vec4 Evaluate(float t) const {
        if (Keys.empty()) return qv::Vec4(1);
        if (!(t > Keys.front().Time)) return Keys.front().Color;
        for (size_t i = 1; i < Keys.size(); ++i)
            if (t <= Keys[i].Time) {
                const float span = Keys[i].Time - Keys[i - 1].Time;
                const float k = span > 0 ? (t - Keys[i - 1].Time) / span : 1;
                return Keys[i - 1].Color + (Keys[i].Color - Keys[i - 1].Color) * k;
            }
        return Keys.back().Color;
    }

    void Check(qv::RecordReader& reader) const {
        for (size_t i = 1; i < Keys.size(); ++i)
            reader.Require(Keys[i].Time >= Keys[i - 1].Time, "Keys[" + std::to_string(i) + "].Time", "keys must ascend by time");
    }
};

}  // namespace Game
