#pragma once
// The hat on the track: on an eligible level a hat the player does not own stands at the level's hat
// place; running into it puts it on the hero for the rest of the level, and winning that level offers to
// keep it ("SkinTeasing", queued before the win popup). The level after a pick-up has no hat.
//
// States: Disabled (no hat this level), Enabled (a hat is offered), Claimed (picked up in this level),
// Cooldown (the level after a pick-up). Not saved; the offers' counters are, in the catalogue.
//
// Lifetime: created with the root context's controller tree; the view moves under the level's hat place.
#include "engine/routines/Routine.h"
#include "framework/core/Controller.h"
#include "framework/popups/IPopupsManager.h"
#include "game/features/skinteasing/SkinTeasingService.h"
#include "game/features/skinteasing/SkinTeasingView.h"
#include "game/foundation/settings/SkinTeasingSettings.h"
#include "game/gameplay/level/PlaceholderViews.h"

namespace Game {

class SkinTeasingController : public Zelmo::Controller {
public:
    static constexpr const char* kPopup = "SkinTeasing";
    enum class State { Disabled = 0, Enabled = 1, Claimed = 2, Cooldown = 3 };

    SkinTeasingController(SkinTeasingView& view, SkinTeasingSettings& settings, SkinPlaceholderView& skinPlaceholder,
                          SkinTeasingService& service, Zelmo::IPopupsManager& popupsManager);

    State GetState() const { return _state; }
    SkinData* TeasedSkin() const { return _skinData; }
    qv::GameObject* SkinView() const { return _skinView.Get(); }

protected:
    void OnInitialized() override;

private:
    void OnLevelLoaded();
    void OnLevelStarted();
    void OnTriggerEnter();
    void OnPreCompleted();
    void OnClear();
    static qv::Routine CreateRoutine(SkinTeasingController* self, SkinData* skin);
    static qv::Routine HideRoutine(SkinTeasingController* self);

    SkinTeasingView& _view;
    SkinTeasingSettings& _settings;
    SkinPlaceholderView& _skinPlaceholder;
    SkinTeasingService& _service;
    Zelmo::IPopupsManager& _popupsManager;
    State _state = State::Disabled;
    SkinData* _skinData = nullptr;
    qv::Handle<qv::GameObject> _skinView;
};

}  // namespace Game
