#pragma once
// Puts the worn hat on the hero's character and keeps it there: loads the hat, copies it onto the
// character's hat anchor, asks for the hair style that fits under it, and makes the new hat flash. A hat
// picked up on the track is worn for the rest of that level instead, and the worn one comes back at the next
// level load or restart. A character switch carries the hat over to the new body.
//
//     DispatchEvent(SkinShopEvents::SkinChanged, SkinType::Hat);      // the hero is dressed again
//
// Only the last request is attached: a new one stops a load still waiting. A hat that cannot load is logged
// and leaves the character bare, with the hair as it was.
//
// Lifetime: created with the root context's controller tree; the hat copy lives under the character's anchor.
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "game/features/skinshop/SkinShopModel.h"
#include "game/features/skinshop/SkinShopService.h"
#include "game/foundation/assets/IAssetsLoader.h"
#include "game/foundation/settings/HeroSkinSettings.h"

#include <string>
#include <vector>

namespace Game {

/// Marks the hat copy on a character with the hat's name.
class HeroHatView : public qv::Component {
public:
    std::string Name;
};

class HeroSkinController : public Zelmo::Controller {
public:
    static constexpr const char* kHighlightProperty = "_Highlight";

    HeroSkinController(SkinShopModel& shopModel, SkinShopService& skinShopService, HeroSkinSettings& settings);

    /// The hat copy on the character now, or null.
    qv::GameObject* ActiveSkin() const { return _activeSkin.Get(); }
    /// The hat whose copy is on the character now (the worn one, or the one picked up on the track), or null.
    const SkinData* ShownSkin() const { return _activeSkin.Get() ? _shownSkin : nullptr; }
    bool HasTeasingSkin() const { return _hasTeasingSkin; }

    void UpdateHatSkin();

private:
    void OnSkinChanged(const SkinType& type);
    void OnSkinCollected(const SkinData* const& skin);
    void OnLevelReset();
    void OnCharacterSet(qv::GameObject* const& hatRoot);
    void Clear();
    static qv::Routine AttachRoutine(HeroSkinController* self, SkinData* skin);
    static qv::Routine HighlightRoutine(HeroSkinController* self, std::vector<qv::Handle<qv::MeshRenderer>> renderers);

    SkinShopModel& _shopModel;
    SkinShopService& _skinShopService;
    HeroSkinSettings& _settings;
    /// Made once and reused by every highlight: the renderer's values with "_Highlight" set.
    qv::MaterialPropertyBlock _propertyBlock;
    qv::Handle<qv::GameObject> _activeSkin;
    qv::Handle<qv::GameObject> _hatRootTransform;
    bool _hasTeasingSkin = false;
    const SkinData* _shownSkin = nullptr;
};

}  // namespace Game
