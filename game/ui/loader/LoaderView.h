#pragma once
// The loading overlay: a dimmed screen with a turning ring, shown while assets load or a purchase waits.
// It takes every press while visible, so nothing behind it can be pressed twice.
//
//     LoaderView& loader = BuildLoaderView(scene, &canvas.Owner());   // hidden until someone shows it
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/foundation/components/HidableObject.h"

namespace Game {

class LoaderView final : public HidableObject {
public:
    /// Degrees a second the ring turns.
    static constexpr float kTurnSpeed = 270;

    void SetRing(qv::GameObject* ring) { _ring = ring; }

protected:
    void Update() override;

private:
    qv::Handle<qv::GameObject> _ring;
    float _angle = 0;
};

LoaderView& BuildLoaderView(qv::Scene& scene, qv::GameObject* parent, qv::ui::SpriteLibrary& sprites);

}  // namespace Game
