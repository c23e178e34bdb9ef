/*
 * Keeps the catalogue in step with saved progress by listening to game events. Loading runs first,
 * then the defaults for always-worn bundles are filled in, and SkinShopLoaded is dispatched last,
 * so its listeners find a complete state. Three different events end in the same Save.
 */
#include "game/features/skinshop/SkinShopStateController.h"

#include "game/foundation/core/App.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"
#include "game/foundation/events/SkinShopEvents.h"

namespace Game {

SkinShopStateController::SkinShopStateController(SkinShopModel& model, SkinShopSettings& settings)
    : _model(model), _settings(settings) {
    if (!_model.IsInitialized()) _model.Initialize(_settings.Bundles);
    _model.NewSkinCollected.AddListener({this, &SkinShopStateController::OnNewSkinCollected});
    AddListener(GameEvents::PlayerStateLoaded, {this, &SkinShopStateController::OnPlayerStateLoaded});
    AddListener(SkinShopEvents::SkinUnlocked, {this, &SkinShopStateController::Save});
    // SkinChanged is dispatched with a skin type, which Save does not take, so the callback type
    // without arguments is named here.
    AddListener(SkinShopEvents::SkinChanged, Zelmo::Callback<>{this, &SkinShopStateController::Save});
    AddListener(LevelEvents::Next, {this, &SkinShopStateController::Save});
}

void SkinShopStateController::OnPlayerStateLoaded() {
    // Must precede the loop below, which fills only the gaps the saved state leaves. Without
    // available progress the loop works on the model as it stands.
    if (App::IsProgressAvailable()) _model.LoadState();
    for (const SkinShopBundleSettingsData& bundle : _settings.Bundles) {
        // The empty check protects the lookup of item 0 that follows.
        if (!bundle.IsAlwaysEquipped || bundle.Items.empty()) continue;
        SkinData& first = _model.GetSkinData(bundle.Type, bundle.Rarity, 0);
        // Owned quietly: the plain look is nobody's new hat.
        if (first.IsNotOwned()) _model.SetSkinState(bundle.Type, bundle.Rarity, 0, SkinState::Owned);
        // A type that already wears a hat keeps it, so the player's saved choice wins over the
        // default. If two always-worn bundles share a type, the first one listed supplies the hat.
        if (!_model.HasActiveSkin(bundle.Type)) _model.SetActiveSkin(first);
    }
    DispatchEvent(SkinShopEvents::SkinShopLoaded);
}

void SkinShopStateController::OnNewSkinCollected() { DispatchEvent(SkinShopEvents::NewSkinCollected); }

void SkinShopStateController::Save() {
    if (App::IsProgressAvailable()) _model.SaveState();
}

}  // namespace Game
