#pragma once
// Tells the player, once, that their progress is not being saved: when the preferences store starts
// refusing saves (the phone's storage is full), the save notice shows for a few seconds of real time. It
// shows again only after a save has worked in between, so a long outage is told once, not at every save.
// The game plays on: every change stays pending and the first save that works writes it.
//
// Lifetime: listens to the store from construction to destruction; the store outlives the controller.
#include "engine/preferences/PreferencesStore.h"
#include "framework/core/Controller.h"
#include "game/ui/hud/SaveNoticeView.h"

namespace Game {

class SaveNoticeController : public Zelmo::Controller {
public:
    /// Seconds of real time the notice stays up.
    static constexpr float ShowSeconds = 5;

    SaveNoticeController(SaveNoticeView& view, qv::PreferencesStore& store);
    ~SaveNoticeController() override;

    /// How many times the notice was shown.
    int TimesShown() const { return _timesShown; }

private:
    void OnSaveFailing(bool failing);
    static qv::Routine ShowForAWhile(SaveNoticeController* self);

    SaveNoticeView& _view;
    qv::PreferencesStore& _store;
    int _listener = 0;
    int _timesShown = 0;
};

}  // namespace Game
