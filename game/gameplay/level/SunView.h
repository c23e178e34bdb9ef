#pragma once
// The sun: an outer object that turns with the hero's heading, and an inner light that carries the
// elevation. Passive; SunController drives it.
//
//     SunView& sun = BuildSunView(scene, nullptr);   // outer "Sun", inner "Light" with the scene's qv::Sun
//     sun.SetLocalRotation(settings.DefaultRotation.ToQuat());
//
// Lifetime: lives as long as the main scene.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Game {

class SunView : public qv::Component {
public:
    /// The light whose local rotation sets the elevation; the view's own object until one is given.
    void SetInnerTransform(qv::GameObject& inner) { _inner = &inner; }
    qv::GameObject& InnerTransform() const { return _inner ? *_inner : Owner(); }
    void SetLocalRotation(qv::Quat rotation) { InnerTransform().SetLocalRotation(rotation); }

protected:
    /// The heading is a local yaw on top of the world's axes.
    void OnCreate() override { Owner().SetRotation(qv::IdentityQuat()); }

private:
    qv::GameObject* _inner = nullptr;
};

/// The outer object, with its inner light as a child.
SunView& BuildSunView(qv::Scene& scene, qv::GameObject* parent);

}  // namespace Game
