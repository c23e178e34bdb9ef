/*
 * Puts a hat model on the hero and keeps it there as skins, levels and character bodies change.
 * Shop events attach the active hat; a collected teasing skin is worn temporarily until the level
 * is loaded or restarted. Both paths go through Clear and then AttachRoutine, which loads the
 * prefab, waits for the hat anchor, sets the hair style, builds the copy and starts its highlight.
 * CharacterSet supplies that anchor and moves an existing hat to it.
 */
#include "game/features/skinshop/HeroSkinController.h"

#include "engine/scene/GameObject.h"
#include "framework/animation/Easing.h"
#include "framework/animation/Tweener.h"
#include "game/foundation/events/CharactersEvents.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"
#include "game/foundation/events/SkinTeasingEvents.h"

namespace Game {

HeroSkinController::HeroSkinController(SkinShopModel& shopModel, SkinShopService& skinShopService, HeroSkinSettings& settings)
    : _shopModel(shopModel), _skinShopService(skinShopService), _settings(settings) {
    AddListener(SkinShopEvents::SkinShopLoaded, {this, &HeroSkinController::UpdateHatSkin});
    AddListener(SkinShopEvents::SkinChanged, {this, &HeroSkinController::OnSkinChanged});
    AddListener(SkinTeasingEvents::SkinCollected, {this, &HeroSkinController::OnSkinCollected});
    AddListener(LevelEvents::Loaded, {this, &HeroSkinController::OnLevelReset});
    AddListener(LevelEvents::Restart, {this, &HeroSkinController::OnLevelReset});
    AddListener(CharactersEvents::CharacterSet, {this, &HeroSkinController::OnCharacterSet});
}

// Routines are stopped before the hat is destroyed, so a pending attach cannot add a second hat
// after the clear and a running highlight ends with the hat it belongs to.
void HeroSkinController::Clear() {
    StopAllRoutines();
    if (qv::GameObject* hat = _activeSkin.Get()) hat->Destroy();
    _activeSkin = nullptr;
}

void HeroSkinController::UpdateHatSkin() {
    Clear();
    if (_shopModel.HasActiveSkin(SkinType::Hat)) {
        StartRoutine(AttachRoutine(this, &_shopModel.GetActiveSkinData(SkinType::Hat)));
        return;
    }
    // With no hat on, the full hair style is restored, undoing whatever style the last hat asked
    // for.
    DispatchEvent(CharactersEvents::HairStyleChanged, SkinHairStyle::Full);
}

void HeroSkinController::OnSkinChanged(const SkinType& type) {
    if (type == SkinType::Hat) UpdateHatSkin();
}

void HeroSkinController::OnSkinCollected(const SkinData* const& skin) {
    if (!skin) return;
    // The collected skin is shown without being made active in the shop model. The flag tells the
    // next level reset that the hat on the hero is borrowed and the active one must be put back.
    _hasTeasingSkin = true;
    Clear();
    StartRoutine(AttachRoutine(this, const_cast<SkinData*>(skin)));
    DispatchEvent(GameEvents::HatCollected);
}

void HeroSkinController::OnLevelReset() {
    // Without a borrowed hat the current one stays on across levels, with no reload and no
    // repeated highlight.
    if (!_hasTeasingSkin) return;
    UpdateHatSkin();
    _hasTeasingSkin = false;
}

// A null root is stored too: an existing hat is then left where it is, and a waiting AttachRoutine
// goes on waiting until a real anchor arrives.
void HeroSkinController::OnCharacterSet(qv::GameObject* const& hatRoot) {
    _hatRootTransform = hatRoot;
    qv::GameObject* hat = _activeSkin.Get();
    if (!hat || !hatRoot) return;
    // The local pose is saved before the parent changes and written back after, so the hat sits on
    // the new anchor with the same offset, rotation and scale it had on the old one.
    const qv::Vec3 position = hat->LocalPosition();
    const qv::Quat rotation = hat->LocalRotation();
    const qv::Vec3 scale = hat->LocalScale();
    hat->SetParent(hatRoot);
    hat->SetLocalPosition(position);
    hat->SetLocalRotation(rotation);
    hat->SetLocalScale(scale);
}

qv::Routine HeroSkinController::AttachRoutine(HeroSkinController* self, SkinData* skin) {
    SceneObjectReference* reference = skin->PrefabReference();
    if (reference) co_await reference->LoadAsync();
    // A missing reference and a failed load end the same way: the error is logged and the hair
    // style is left untouched, since no hat will cover it.
    if (!reference || !reference->IsLoaded()) {
        self->LogError("Skin is not loaded: " + (reference ? reference->AssetName() : std::string()));
        co_return;
    }
    // Holding the template in a local shared pointer keeps it alive through the wait for the
    // anchor below.
    std::shared_ptr<Zelmo::Template<qv::GameObject>> prefab = reference->GetInstance();
    if (!prefab || !prefab->Build) co_return;
    // At start the character's body may still be loading: the hat waits for its anchor.
    while (!self->_hatRootTransform.Get()) co_await qv::NextTick();
    qv::GameObject* root = self->_hatRootTransform.Get();
    // The hair style is sent after the load and the wait, right before the hat is built, so the
    // hair does not change while the hero is still bareheaded.
    self->DispatchEvent(CharactersEvents::HairStyleChanged, self->_skinShopService.GetHairStyle(*skin));
    qv::GameObject& copy = prefab->Build(root->GetScene(), root);
    self->_activeSkin = &copy;
    self->_shownSkin = skin;
    copy.AddComponent<HeroHatView>().Name = skin->Name();
    // The highlight outlasts this routine, so it is given handles, which can be checked on each
    // step, in place of raw pointers to renderers that may be destroyed.
    std::vector<qv::Handle<qv::MeshRenderer>> renderers;
    for (qv::MeshRenderer* renderer : copy.GetComponentsInChildren<qv::MeshRenderer>(true)) renderers.emplace_back(renderer);
    self->StartRoutine(HighlightRoutine(self, std::move(renderers)));
}

qv::Routine HeroSkinController::HighlightRoutine(HeroSkinController* self, std::vector<qv::Handle<qv::MeshRenderer>> renderers) {
    const float duration = self->_settings.EquipHighlightDuration;
    auto apply = [self, renderers](float value) {
        for (const qv::Handle<qv::MeshRenderer>& renderer : renderers)
            if (qv::MeshRenderer* r = renderer.Get()) {
                // The renderer's current properties are copied first and written back with one
                // value changed, so its other properties survive the highlight.
                self->_propertyBlock = r->Properties();
                self->_propertyBlock.SetFloat(kHighlightProperty, value);
                r->Properties() = self->_propertyBlock;
            }
    };
    // The value falls from the configured highlight to 0. Quadratic ease-in starts slowly: from a
    // highlight of 1, it is still at 0.75 halfway through. A duration of zero or less skips the
    // tween.
    if (duration > 0)
        co_await Zelmo::Tweener::TweenValue(self->_settings.EquipHighlightValue, 0, duration, &Zelmo::Easing::QuadIn, apply);
    // This final write leaves the highlight at exactly 0, also when no tween ran.
    apply(0);
}

}  // namespace Game
