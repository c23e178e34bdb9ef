#pragma once
// The debug panel: a full-screen overlay of switches, two sliders and rows of buttons that change the running
// game. The view is passive: it forwards what the tester does as signals, and DebugPanelController acts.
//
//     auto& view = root.AddComponent<Game::DebugPanelView>();
//     view.SetParts(parts);                  // built by BuildDebugPanelView (DebugLayout.h)
//     view.ClosePressed().AddListener({this, &DebugPanelController::OnClose});
//     switcherTemplate.Build(scene, &view.SwitchersLayout().Owner());
//
// Shown and hidden by activating its object. At its start the view resets without signals and then forwards
// the caption field's edits, the sliders' values and every button (a row's buttons with their place in it).
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/signals/Signal.h"
#include "game/devtools/DebugSlider.h"
#include "game/foundation/components/SimpleButton.h"
#include "game/foundation/components/TextButton.h"

#include <string>
#include <vector>

namespace Game {

class DebugPanelView : public qv::Component {
public:
    static constexpr const char* DefaultCreativeText = "Can you defeat the enemy?";

    struct Parts {
        qv::ui::InputField* InputField = nullptr;
        qv::ui::RectTransform* MainLayout = nullptr;
        qv::ui::RectTransform* SwitchersLayout = nullptr;
        DebugSlider* HeroSpeedSlider = nullptr;
        DebugSlider* BallsSlider = nullptr;
        std::vector<SimpleButton*> SkyColorButtons;
        std::vector<SimpleButton*> RegularLevelButtons;
        std::vector<SimpleButton*> CreativeLevelButtons;
        std::vector<SimpleButton*> CharactersButtons;
        TextButton* ResetButton = nullptr;
        TextButton* ConsoleButton = nullptr;
        TextButton* CloseButton = nullptr;
    };
    void SetParts(Parts parts);

    qv::ui::RectTransform& SwitchersLayout() const;
    qv::ui::RectTransform* MainLayout() const { return _mainLayout.Get(); }
    DebugSlider* HeroSpeedSlider() const { return _heroSpeedSlider.Get(); }
    DebugSlider* BallsSlider() const { return _ballsSlider.Get(); }
    std::string InputText() const;
    /// Caption text "Can you defeat the enemy?", hero speed 1 and no balls; with events it then raises
    /// SkyColorPressed(0) and both sliders' signals with their raw positions.
    void ResetView(bool withEvents);
    /// Which buttons a row has, for the controller's tints.
    const std::vector<SimpleButton*>& SkyColorButtons() const { return _skyColorButtons; }

    Zelmo::Signal<std::string>& TextChanged() { return _textChanged; }
    Zelmo::Signal<int>& SkyColorPressed() { return _skyColorPressed; }
    Zelmo::Signal<int>& RegularLevelChanged() { return _regularLevelChanged; }
    Zelmo::Signal<int>& CreativeLevelChanged() { return _creativeLevelChanged; }
    Zelmo::Signal<int>& CharacterChanged() { return _characterChanged; }
    Zelmo::Signal<float>& HeroSpeedChanged() { return _heroSpeedChanged; }
    Zelmo::Signal<float>& BallsChanged() { return _ballsChanged; }
    Zelmo::Signal<>& ResetPressed() { return _resetPressed; }
    Zelmo::Signal<>& ConsolePressed() { return _consolePressed; }
    Zelmo::Signal<>& ClosePressed() { return _closePressed; }

    /// Raised when the view's object becomes active, before the tester sees it.
    Zelmo::Signal<>& Activated() { return _activated; }

protected:
    void OnEnable() override { _activated.Invoke(); }
    void Start() override;

private:
    void Forward(const std::vector<SimpleButton*>& buttons, Zelmo::Signal<int>& signal);

    qv::Handle<qv::ui::InputField> _inputField;
    qv::Handle<qv::ui::RectTransform> _mainLayout, _switchersLayout;
    qv::Handle<DebugSlider> _heroSpeedSlider, _ballsSlider;
    std::vector<SimpleButton*> _skyColorButtons, _regularLevelButtons, _creativeLevelButtons, _charactersButtons;
    qv::Handle<TextButton> _resetButton, _consoleButton, _closeButton;
    bool _started = false;

    Zelmo::Signal<std::string> _textChanged;
    Zelmo::Signal<int> _skyColorPressed, _regularLevelChanged, _creativeLevelChanged, _characterChanged;
    Zelmo::Signal<float> _heroSpeedChanged, _ballsChanged;
    Zelmo::Signal<> _resetPressed, _consolePressed, _closePressed, _activated;
};

}  // namespace Game
