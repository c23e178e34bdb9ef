/*
 * Gathers the parts of a character's body once and then keeps its hat object on the hat bone. Bind
 * fills the handles that the other methods read; after it, SetHairMesh swaps the shown hair and
 * LateUpdate copies the bone's pose. Parts are held by handle and tested on use.
 */
#include "game/features/characters/CharacterView.h"

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

namespace Game {

namespace {
constexpr std::string_view kHairPrefix = "Hair_";
// Pixels at 1080 wide: characters wear the game's outline.
constexpr float kOutline = 3.0f;
}  // namespace

void CharacterView::Bind() {
    // OnCreate and the characters controller both call this; a second pass would list renderers
    // and hair twice and make a second hat object.
    if (_bound) return;
    _bound = true;
    qv::GameObject& root = Owner();
    _animator = root.GetComponentInChildren<qv::Animator>(true);
    for (qv::MeshRenderer* r : root.GetComponentsInChildren<qv::MeshRenderer>(true)) {
        r->SetOutline(true, kOutline);
        _renderers.emplace_back(r);
    }
    std::function<void(qv::GameObject&)> collect = [&](qv::GameObject& object) {
        const std::string& name = object.Name();
        // "Hair_Full" gives "Full", which is looked up in SkinHairStyle; an object whose ending is
        // no style name is left visible and unlisted.
        if (name.starts_with(kHairPrefix))
            if (auto style = qv::EnumFromName<SkinHairStyle>(std::string_view(name).substr(kHairPrefix.size()))) {
                _hairData.push_back({*style, &object});
                object.SetActive(false);
            }
        for (size_t i = 0; i < object.ChildCount(); ++i) collect(object.Child(i));
    };
    collect(root);

    qv::Animator* animator = _animator.Get();
    if (animator) {
        _hatJoint = animator->FindJoint(kHatAnchor);
        animator->clipEvent.Add(this, [this](std::string_view event) {
            if (event == "Footstep") OnFootstep();
        });
    }
    qv::GameObject& hat = root.CreateChild(kHatAnchor);
    _hatRoot = &hat;
    // Places the hat object now, so whoever receives it right after Bind doesn't find it at its
    // starting pose.
    LateUpdate();
}

std::vector<qv::MeshRenderer*> CharacterView::Renderers() const {
    std::vector<qv::MeshRenderer*> out;
    for (auto& handle : _renderers)
        if (qv::MeshRenderer* r = handle.Get()) out.push_back(r);
    return out;
}

void CharacterView::SetHairMesh(SkinHairStyle style) {
    if (qv::GameObject* shown = _activeHair.Get()) shown->SetActive(false);
    _activeHair = nullptr;
    const HairData* pick = nullptr;
    for (const HairData& hair : _hairData)
        if (hair.HairStyle == style) {
            pick = &hair;
            break;
        }
    if (!pick)
        for (const HairData& hair : _hairData)
            if (hair.HairStyle == SkinHairStyle::Cropped) {
                pick = &hair;
                break;
            }
    if (!pick) return;
    if (qv::GameObject* object = pick->HairObject.Get()) {
        object->SetActive(true);
        _activeHair = object;
    }
}

void CharacterView::LateUpdate() {
    qv::Animator* animator = _animator.Get();
    qv::GameObject* hat = _hatRoot.Get();
    // A body without an animator or hat bone keeps its hat object where it was created.
    if (!animator || !hat || _hatJoint < 0) return;
    const qv::Mat4 m = animator->JointWorldMatrix(_hatJoint);
    hat->SetPosition(qv::Vec3(m[3]));
    // Normalizing the three axes strips the bone's scale, since a quaternion can only be taken
    // from a pure rotation.
    const qv::Mat3 basis(glm::normalize(qv::Vec3(m[0])), glm::normalize(qv::Vec3(m[1])), glm::normalize(qv::Vec3(m[2])));
    hat->SetRotation(glm::normalize(glm::quat_cast(basis)));
}

}  // namespace Game
