/*
 * Turns the debug panel's signals into changes of the game model, the caption settings and the
 * render quality, then brings them into play through events such as a level load, a restart or a
 * flash. The constructor builds the switches, each tied to a DebugVariable, and then subscribes to
 * the view and to the level events. Switch and level-jump values are written before their events
 * go out, so that listeners find them in place. Reset runs the switch handlers with false and lets
 * the view raise its signals, which come back into the handlers here.
 */
#include "game/devtools/DebugPanelController.h"

#include "engine/render/RenderQuality.h"
#include "game/devtools/DebugColorButton.h"
#include "game/foundation/components/Switcher.h"
#include "game/foundation/events/GameEvents.h"
#include "game/foundation/events/LevelEvents.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Game {

DebugPanelController::DebugPanelController(DebugPanelView& view, DebugConsoleView& console, DebugSettings& settings,
                                           CreativeTextView& caption, CreativeTextSettings& captionSettings, GameModel& model,
                                           IVibrationManager& vibration, CharactersModel& characters)
    : _view(view),
      _console(console),
      _settings(settings),
      _caption(caption),
      _captionSettings(captionSettings),
      _model(model),
      _vibration(vibration),
      _characters(characters) {
    // The last argument sets only how a switch looks at first: the model, the caption settings and
    // the render quality keep their own starting values until a switch is used.
    CreateSwitch("Hide Interface:", DebugVariable::HideInterface, false);
    CreateSwitch("Fablets Mode:", DebugVariable::FabletsMode, false);
    CreateSwitch("Aggressive Enemies:", DebugVariable::AggressiveEnemies, false);
    CreateSwitch("Creative Text:", DebugVariable::CreativeText, false);
    CreateSwitch("High Quality:", DebugVariable::Quality, true);
    CreateSwitch("Shadows Enabled:", DebugVariable::Shadows, true);

    AddListener(GameEvents::SettingsClicked, {this, &DebugPanelController::OnSettingsClicked});
    AddListener(LevelEvents::Loaded, {this, &DebugPanelController::OnLevelLoaded});
    _view.TextChanged().AddListener({this, &DebugPanelController::OnText});
    _view.SkyColorPressed().AddListener({this, &DebugPanelController::OnSkyColor});
    _view.RegularLevelChanged().AddListener({this, &DebugPanelController::OnRegularLevel});
    _view.CreativeLevelChanged().AddListener({this, &DebugPanelController::OnCreativeLevel});
    _view.CharacterChanged().AddListener({this, &DebugPanelController::OnCharacter});
    _view.HeroSpeedChanged().AddListener({this, &DebugPanelController::OnHeroSpeed});
    _view.BallsChanged().AddListener({this, &DebugPanelController::OnBalls});
    _view.ResetPressed().AddListener({this, &DebugPanelController::OnReset});
    _view.ConsolePressed().AddListener({this, &DebugPanelController::OnConsole});
    _view.ClosePressed().AddListener({this, &DebugPanelController::OnClose});
    TintSky();
}

void DebugPanelController::CreateSwitch(const std::string& label, DebugVariable variable, bool initial) {
    if (!_settings.SwitcherTemplate) throw std::logic_error("DebugSettings: SwitcherTemplate builds nothing");
    qv::GameObject& layout = _view.SwitchersLayout().Owner();
    Switcher& created = _settings.SwitcherTemplate.Build(layout.GetScene(), &layout);
    // Named by its variable, so that a tester's script finds each switch ("HideInterface/Track").
    if (qv::GameObject* row = created.Owner().Parent(); row && row != &layout) row->SetName(std::string(qv::EnumName(variable)));
    created.SetText(label);
    created.SetValue(initial);
    // Attached after SetValue, so that the initial value cannot reach OnSwitch and restart a level
    // while the panel is being built. The variable is captured by value, as the parameter is gone
    // when the switch fires.
    created.Changed().AddListener(Zelmo::Callback<bool>{this, [this, variable](bool value) { OnSwitch(variable, value); }});
    _switchers.push_back({&created, variable});
}

void DebugPanelController::OnSwitch(DebugVariable variable, bool value) {
    switch (variable) {
    case DebugVariable::FabletsMode:
        _model.IsFabletsMode = value;
        DispatchEvent(LevelEvents::Load);
        break;
    case DebugVariable::HideInterface: _model.IsEnabledUI = !value; break;
    case DebugVariable::CreativeText: _captionSettings.IsEnabled = value; break;
    case DebugVariable::AggressiveEnemies: _model.IsAggressiveEnemies = value; break;
    case DebugVariable::Shadows:
        qv::RenderQuality::SetShadows(value ? qv::ShadowQuality::HardOnly : qv::ShadowQuality::Disable);
        break;
    case DebugVariable::Quality: qv::RenderQuality::SetMaximumShaderLevel(value ? 300 : 200); break;
    default: break;
    }
    // Restart follows the write because listeners read the new value then: FpsCounterController
    // looks at IsEnabledUI on this event.
    Haptic();
    DispatchEvent(LevelEvents::Restart);
    DispatchEvent(GameEvents::Flash);
}

void DebugPanelController::OnSettingsClicked() {
    _view.Owner().SetActive(true);
    DispatchEvent(GameEvents::DebugPanelShown);
}

void DebugPanelController::OnLevelLoaded() {
    // A level shows its own sky: a preset chosen on the panel lasts until the next load.
    _skyPreset = -1;
    // With the preset at -1 no button's place matches, so every swatch is toggled off.
    TintSky();
}

void DebugPanelController::OnSkyColor(int index) {
    DispatchEvent(GameEvents::EnvironmentPresetChanged, index);
    _skyPreset = index;
    TintSky();
    Haptic();
}

void DebugPanelController::TintSky() {
    const auto& buttons = _view.SkyColorButtons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            if (auto* swatch = buttons[i]->Owner().GetComponent<DebugColorButton>()) swatch->SetToggle(static_cast<int>(i) == _skyPreset);
}

// Speeds below 1 are lifted to 1. A view reset also sends the knob's raw position, 0..1, which
// therefore ends up as 1.
void DebugPanelController::OnHeroSpeed(float value) { _model.HeroSpeedMultiplier = std::max(value, 1.0f); }

void DebugPanelController::OnBalls(float value) {
    // Halves to even: 2.5 eggs are 2, 3.5 are 4.
    const float rounded = std::nearbyint(value);
    // A negative value, or one that is not a number, fails the comparison and gives 0; 3.5 gives 4
    // in both the level and the counter.
    _model.BallLevel = rounded >= 0 ? static_cast<int32_t>(rounded) : 0;
    _model.EggsCounter = _model.BallLevel;
    DispatchEvent(GameEvents::UpdateBallsBalance);
}

void DebugPanelController::JumpTo(LevelType type, int index) {
    // All three fields must be set before Load goes out. The index counts from 0, as the button's
    // place in its row does, so the first button jumps to level index 0.
    _model.SetDebugLevel(index);
    _model.LevelType = type;
    _model.IsLevelJump = true;
    Haptic();
    DispatchEvent(LevelEvents::Load);
    DispatchEvent(GameEvents::Flash);
}

void DebugPanelController::OnText(std::string text) {
    _captionSettings.Text = text;
    _caption.SetText(text);
}

void DebugPanelController::OnConsole() {
    _console.Show();
    Haptic();
}

void DebugPanelController::OnClose() {
    _view.Owner().SetActive(false);
    Haptic();
}

void DebugPanelController::OnReset() {
    // Each switch runs its handler, so "High Quality:" and "Shadows Enabled:" end up off although they start on.
    const std::vector<SwitchRow> rows = _switchers;
    // The loop walks a copy, so a handler that changed _switchers could not invalidate it.
    for (const SwitchRow& row : rows) {
        row.Switch->SetValue(false);
        // Invoked explicitly so that OnSwitch also runs for a switch that was already off.
        // HideInterface with false, for example, sets IsEnabledUI to true.
        row.Switch->Changed().Invoke(false);
    }
    // Raises the view's signals into OnSkyColor(0), OnHeroSpeed and OnBalls, so a reset chooses
    // sky preset 0 rather than -1; the next Loaded clears it again.
    _view.ResetView(true);
    Haptic();
}

}  // namespace Game
