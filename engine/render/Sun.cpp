/*
 * Lists suns from enabling until disabling or destruction, each removed through its own
 * _liveIndex.
 */
#include "engine/render/Sun.h"

#include "engine/render/LiveList.h"
#include "engine/scene/GameObject.h"

namespace qv {

namespace {
LiveList<Sun>& Registry() {
    static LiveList<Sun> list;
    return list;
}
}  // namespace

Sun::~Sun() { Registry().Remove(_liveIndex); }

Vec3 Sun::Direction() const {
    // A forward too short to normalise gives straight down instead of a division by nearly zero.
    Vec3 d = Owner().Forward();
    float len = glm::length(d);
    return len > 1e-6f ? d / len : Vec3(0, -1, 0);
}

const std::vector<Sun*>& Sun::Live() { return Registry().Items(); }
void Sun::OnEnable() { Registry().Add(this, _liveIndex); }
void Sun::OnDisable() { Registry().Remove(_liveIndex); }

}  // namespace qv
