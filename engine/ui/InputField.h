#pragma once
// One line of text entry: tap to focus, type, Backspace deletes, Return submits. A blinking caret follows the
// text while focused; a tap elsewhere or a submit drops focus.
//
//     auto& field = go.AddComponent<ui::InputField>(input);
//     field.SetTextComponent(label);          // a Text on a child, drawn and measured for the caret
//     field.SetCharacterLimit(16);
//     field.onSubmit.Subscribe(*this, [this](const std::string& name) { Rename(name); });
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSignal.h"

#include <string>

namespace qv::ui {

class InputField : public Component, public PointerHandler {
public:
    explicit InputField(qv::Input& input) : _input(input) {}

    UiSignal<const std::string&> onValueChanged;
    UiSignal<const std::string&> onSubmit;

    void SetTextComponent(Text* text) { _textView = text; }
    /// The caret: an Image this field moves and blinks (the field sizes it to the text's line).
    void SetCaret(Image* caret) { _caret = caret; }
    const std::string& Value() const { return _value; }
    /// Sets the text, cut to the limit; fires onValueChanged when it changed.
    void SetValue(std::string utf8);
    /// Code points at most; 0 for no limit.
    void SetCharacterLimit(size_t limit) { _limit = limit; }
    bool IsFocused() const { return _focused; }
    void Focus();
    void Blur();

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Update() override;
    void OnDisable() override { Blur(); }

private:
    void Show();
    qv::Input& _input;
    Handle<Text> _textView;
    Handle<Image> _caret;
    std::string _value;
    size_t _limit = 0;
    bool _focused = false;
    bool _focusedThisTick = false;
    float _blink = 0;
};

}  // namespace qv::ui
