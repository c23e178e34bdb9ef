#pragma once
// The component on every playable character's body: its animator, its renderers, its hair meshes (one per
// SkinHairStyle, objects named "Hair_<Style>") and an object that follows its "HatAnchor" bone, where a hat
// is attached. The running clip's "Footstep" events come out as the Footstep signal.
//
//     CharacterView& body = ...;            // on a copy of a character model
//     body.SetHairMesh(SkinHairStyle::Full);
//     body.Footstep.AddListener({this, &CharactersController::OnFootstep});
//
// Binding happens when the view is created (or on Bind): every hair mesh is hidden, outlines are switched on.
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/signals/Signal.h"
#include "game/foundation/settings/CharacterSkinData.h"

#include <cstdint>
#include <vector>

namespace Game {

class CharacterView : public qv::Component {
public:
    /// Name of the bone (and of the object following it) where a hat sits.
    static constexpr const char* kHatAnchor = "HatAnchor";

    struct HairData {
        SkinHairStyle HairStyle = SkinHairStyle::Cropped;
        qv::Handle<qv::GameObject> HairObject;
    };

    Zelmo::Signal<> Footstep;

    /// Finds the parts under the view's object; runs once, when the view is created.
    void Bind();
    qv::Animator* AnimationPlayer() const { return _animator.Get(); }
    /// Every renderer of the body, hair included.
    std::vector<qv::MeshRenderer*> Renderers() const;
    qv::GameObject* HatRootTransform() const { return _hatRoot.Get(); }
    const std::vector<HairData>& Hair() const { return _hairData; }
    qv::GameObject* ActiveHair() const { return _activeHair.Get(); }

    /// Shows the first hair mesh of `style` and hides the one shown before. A style the body lacks shows
    /// its Cropped hair, so the head is never bald by accident.
    void SetHairMesh(SkinHairStyle style);
    void OnFootstep() { Footstep.Invoke(); }

protected:
    void OnCreate() override { Bind(); }
    void LateUpdate() override;

private:
    bool _bound = false;
    qv::Handle<qv::Animator> _animator;
    std::vector<qv::Handle<qv::MeshRenderer>> _renderers;
    std::vector<HairData> _hairData;
    qv::Handle<qv::GameObject> _activeHair;
    qv::Handle<qv::GameObject> _hatRoot;
    int _hatJoint = -1;
};

}  // namespace Game
