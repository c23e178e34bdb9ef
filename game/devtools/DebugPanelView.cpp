/*
 * Relays what the tester does on the panel's widgets as the view's own signals, and puts the
 * caption field and sliders back to their defaults. SetParts has to come before Start, which
 * subscribes once to the widgets it finds and passes over null ones. After that a widget's change
 * runs through a small lambda into the matching signal.
 */
#include "game/devtools/DebugPanelView.h"

#include <stdexcept>

namespace Game {

void DebugPanelView::SetParts(Parts parts) {
    _inputField = parts.InputField;
    _mainLayout = parts.MainLayout;
    _switchersLayout = parts.SwitchersLayout;
    _heroSpeedSlider = parts.HeroSpeedSlider;
    _ballsSlider = parts.BallsSlider;
    _skyColorButtons = std::move(parts.SkyColorButtons);
    _regularLevelButtons = std::move(parts.RegularLevelButtons);
    _creativeLevelButtons = std::move(parts.CreativeLevelButtons);
    _charactersButtons = std::move(parts.CharactersButtons);
    _resetButton = parts.ResetButton;
    _consoleButton = parts.ConsoleButton;
    _closeButton = parts.CloseButton;
}

qv::ui::RectTransform& DebugPanelView::SwitchersLayout() const {
    auto* layout = _switchersLayout.Get();
    // The switches cannot be built without a parent, so a missing layout is an error here, while
    // other missing parts are simply skipped.
    if (!layout) throw std::logic_error("DebugPanelView: no switchers layout");
    return *layout;
}

std::string DebugPanelView::InputText() const {
    const auto* field = _inputField.Get();
    return field ? field->Value() : std::string();
}

void DebugPanelView::ResetView(bool withEvents) {
    if (auto* field = _inputField.Get()) field->SetValue(DefaultCreativeText);
    if (auto* speed = _heroSpeedSlider.Get()) speed->SetValue(1);
    if (auto* balls = _ballsSlider.Get()) balls->SetValue(0);
    if (!withEvents) return;
    // A slider whose knob moved above has already reported its rounded value through ValueChanged.
    // The calls from here on reach listeners even when nothing moved, and send the sliders' raw
    // positions, 0..1.
    _skyColorPressed.Invoke(0);
    if (auto* speed = _heroSpeedSlider.Get()) _heroSpeedChanged.Invoke(speed->Value());
    if (auto* balls = _ballsSlider.Get()) _ballsChanged.Invoke(balls->Value());
}

void DebugPanelView::Start() {
    // A second pass would subscribe again and raise each signal twice for one action.
    if (_started) return;
    _started = true;
    // Done before the subscriptions below, so that writing the defaults raises none of the view's
    // signals.
    ResetView(false);
    if (auto* field = _inputField.Get())
        field->onValueChanged.Subscribe(*this, [this](const std::string& text) { _textChanged.Invoke(text); });
    if (auto* speed = _heroSpeedSlider.Get())
        speed->ValueChanged().AddListener(Zelmo::Callback<float>{this, [this](float v) { _heroSpeedChanged.Invoke(v); }});
    if (auto* balls = _ballsSlider.Get())
        balls->ValueChanged().AddListener(Zelmo::Callback<float>{this, [this](float v) { _ballsChanged.Invoke(v); }});
    if (auto* reset = _resetButton.Get()) reset->Clicked().AddListener(Zelmo::Callback<>{this, [this] { _resetPressed.Invoke(); }});
    if (auto* console = _consoleButton.Get())
        console->Clicked().AddListener(Zelmo::Callback<>{this, [this] { _consolePressed.Invoke(); }});
    if (auto* close = _closeButton.Get()) close->Clicked().AddListener(Zelmo::Callback<>{this, [this] { _closePressed.Invoke(); }});
    Forward(_skyColorButtons, _skyColorPressed);
    Forward(_regularLevelButtons, _regularLevelChanged);
    Forward(_creativeLevelButtons, _creativeLevelChanged);
    Forward(_charactersButtons, _characterChanged);
}

void DebugPanelView::Forward(const std::vector<SimpleButton*>& buttons, Zelmo::Signal<int>& signal) {
    for (size_t i = 0; i < buttons.size(); ++i) {
        // A gap keeps its place: with a null at 1, the button at 2 still sends 2.
        if (!buttons[i]) continue;
        const int index = static_cast<int>(i);
        Zelmo::Signal<int>* target = &signal;
        buttons[i]->Clicked().AddListener(Zelmo::Callback<>{this, [target, index] { target->Invoke(index); }});
    }
}

}  // namespace Game
