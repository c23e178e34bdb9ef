#pragma once
// The start-up screen of a test build: the tester picks the build's mode (advertisements, saved progress and
// the developer tools follow from it) and may wipe all saved progress first.
//
//     co_await popup.ShowAsync();   // shown until a mode button is pressed
//
// The mode can be chosen once a run: the popup has an effect only when it closes before the start-up fixes
// the mode, and a mode button pressed after that fails with "App flags is already initialized!". Nothing in
// the game opens it; it waits hidden in the scenes of the builds that have developer tools.
#include "engine/preferences/PreferencesStore.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "game/foundation/components/TextButton.h"
#include "game/foundation/core/App.h"

#include <string_view>

namespace Game {

class DevPopup : public qv::Component {
public:
    static constexpr std::string_view PlayerStateKey = "PlayerState";

    struct Parts {
        TextButton* Development = nullptr;
        TextButton* DevelopmentNoAds = nullptr;
        TextButton* PreProduction = nullptr;
        TextButton* Production = nullptr;
        TextButton* ClearProgress = nullptr;
    };
    void SetParts(const Parts& parts);
    /// The store whose keys the clear-progress button deletes; none disables the button.
    void SetStore(qv::PreferencesStore* store) { _store = store; }

    /// Shows the popup; ends once it has closed.
    qv::Routine ShowAsync();
    bool IsClosed() const { return _isClosed; }

    void ChooseMode(App::Mode mode);
    void ClearProgress();
    /// The clear-progress button is enabled exactly while a player state is saved.
    void Refresh();

protected:
    void OnCreate() override;

private:
    qv::Handle<TextButton> _buttonDevelopment, _buttonDevelopmentNoAds, _buttonPreProduction, _buttonProduction,
        _buttonClearProgress;
    qv::PreferencesStore* _store = nullptr;
    bool _isClosed = false;
};

}  // namespace Game
